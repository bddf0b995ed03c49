#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// The desk calculator's arithmetic and paper tape, without its window. One
// state serves every calculator window of the program, and the tape, the
// display and the status lines are remembered between runs.
class TCalculadora {
 public:
  static constexpr int kLargura = 19;  // the input and the values are kept in this many characters

  // What a key asks of the window besides the new state.
  enum class TPedido { Nada, CopiaEFecha };

  // The state as a freshly shown window has it; the tape stays.
  void Reinicia();
  // A key: a digit, ",", ".", "+", "-", "*", "/", "=", "%", "C" or " ".
  // For a blank the text to copy goes to `copia`.
  TPedido Tecla(QChar tecla, QString* copia = nullptr);
  // Takes back the last typed character.
  void Apaga();

  const QString& Entrada() const { return m_entrada; }
  const QString& ValorDeTrabalho() const { return m_trabalho; }
  const QString& ValorAcumulado() const { return m_acumulado; }
  QChar Operador() const { return m_operador; }
  QChar UltimaTecla() const { return m_ultimaTecla; }
  const QStringList& Fita() const { return m_fita; }
  // The number behind the display, six decimals; what the display shows is
  // TextoDoMostrador.
  const QString& Mostrador() const { return m_mostrador; }
  void DefineMostrador(const QString& texto) { m_mostrador = texto; }
  QString TextoDoMostrador() const;

  QString RotuloOperacao() const;
  QString RotuloTopoDaPilha() const;
  QString RotuloFimDaPilha() const;

  // Keeps the tape, the display and the status lines in the remembered values
  // (section "Tovan"), and reads them back.
  void Guarda() const;
  void Restaura();

 private:
  static double Numero(const QString& texto);
  static QString NaForma(double valor);  // "%19.6f" with a decimal comma
  bool TemEntrada() const { return !m_entrada.trimmed().isEmpty(); }
  double ValorDaEntrada() const { return Numero(m_entrada); }
  void Opera(QChar tecla);
  void Resultado(QChar tecla);

  QString m_entrada = QString(kLargura, QLatin1Char(' '));
  QString m_trabalho = NaForma(0);
  QString m_acumulado = NaForma(0);
  QChar m_operador = QLatin1Char('+');
  QChar m_ultimaTecla = QLatin1Char('+');
  QStringList m_fita;
  QString m_mostrador = QStringLiteral(",000000");
};

// The program's one calculator state.
TCalculadora& EstadoDaCalculadora();
