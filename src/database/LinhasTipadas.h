#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <vector>

// The rows of a select kept as the engine hands them over: per cell an
// integer (the stored integer of a NUMERIC, a date's day, a time's
// milliseconds), a double or the bytes of a text, and whether it is Null.
// A printout reads tens of thousands of cells and prints a few of them: none
// becomes a QVariant before it is asked for.
class TLinhasTipadas {
 public:
  enum class TTipo : unsigned char { Texto, Inteiro, InteiroLongo, Escalado, Duplo, Data, Hora, Momento, Logico };
  struct TColunaTipada {
    QString Nome;     // as the statement spelled it (an alias keeps its case)
    TTipo Tipo = TTipo::Texto;
    int Escala = 0;   // decimals of a scaled number
    int Largura = 0;  // characters of a text column, 0 when unbounded
  };

  explicit TLinhasTipadas(std::vector<TColunaTipada> colunas = {});

  const std::vector<TColunaTipada>& Colunas() const { return m_colunas; }
  int Quantidade() const { return m_quantidade; }

  bool Nula(int linha, int coluna) const {
    const size_t celula = Celula(linha, coluna);
    return (m_blocos[celula / kCelulasPorBloco].Nulas[(celula % kCelulasPorBloco) / 8] >> (celula % 8)) & 1u;
  }
  // An integer, a scaled number's stored integer (1234 for 12.34 of two
  // decimals), a date's Julian day, a time's milliseconds of the day, a
  // moment's milliseconds since the Julian day 0, a boolean's 0 or 1.
  qint64 Numero(int linha, int coluna) const {
    const size_t celula = Celula(linha, coluna);
    return m_blocos[celula / kCelulasPorBloco].Celulas[celula % kCelulasPorBloco];
  }
  double Duplo(int linha, int coluna) const;
  QString Texto(int linha, int coluna) const;
  // The cell as a dataset keeps it: a scaled number as its exact decimal text,
  // a text cut to its column's characters, dates and times as Qt's; Null as an
  // invalid value.
  QVariant Valor(int linha, int coluna) const;

  // Filled a row at a time, its cells in column order.
  void NovaLinha();
  void PoeNula();
  void PoeNumero(qint64 numero);
  void PoeDuplo(double numero);
  // UTF-8 bytes; a column with a width keeps only its first characters (a
  // CHAR comes padded with blanks to four bytes a character).
  void PoeTexto(const char* bytes, int tamanho);

 private:
  // The cells and the texts are kept in blocks of a fixed size, not in one
  // buffer grown by doubling: a printout of ten thousand workers reads
  // millions of cells, and a doubled buffer holds up to twice them, three
  // times while it is copied into the next. Only the first block grows, so
  // that a few rows take a few bytes.
  static constexpr size_t kCelulasPorBloco = size_t(1) << 16;
  static constexpr qsizetype kBytesPorBlocoDeTextos = qsizetype(1) << 20;  // a text is at most 64 KiB
  struct TBloco {
    std::vector<qint64> Celulas;  // a text: its place in the texts (high half) and its length
    std::vector<unsigned char> Nulas;  // a bit a cell
  };

  size_t Celula(int linha, int coluna) const { return size_t(linha) * m_colunas.size() + size_t(coluna); }
  void Poe(qint64 numero, bool nula);

  std::vector<TColunaTipada> m_colunas;
  int m_quantidade = 0;
  size_t m_celulas = 0;
  std::vector<TBloco> m_blocos;
  std::vector<QByteArray> m_textos;  // a text never crosses two blocks
};

// Exact decimal text of a stored integer with `casas` decimals ("-0.50",
// "12.3400"), as a NUMERIC is given as text.
QString TextoDecimalExato(qint64 inteiro, int casas);
