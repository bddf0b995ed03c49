#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <QMetaType>
#include <optional>
#include <string>

// An exact decimal kept as its digits: the common ground where doubles, money,
// integers and typed texts are rounded and written without binary error and
// without the machine's locale.
class TNumeroDecimal {
 public:
  TNumeroDecimal() = default;  // zero

  static TNumeroDecimal DeInteiro(qint64 valor);
  // valor x 10^expoente
  static TNumeroDecimal DeEscala(qint64 valor, int expoente);
  // The double as shown with 15 significant digits; nothing for infinities and NaN.
  static std::optional<TNumeroDecimal> DeDouble(double valor);
  // Optional sign, digits, an optional "." with digits, an optional exponent
  // (e or E, optional sign, digits). On failure `posicaoDoErro` gets the 1-based
  // position of the first character that does not fit.
  static std::optional<TNumeroDecimal> DeTexto(QStringView texto, int* posicaoDoErro = nullptr);

  bool EhZero() const { return m_digitos.empty(); }
  bool EhNegativo() const { return m_negativo; }
  TNumeroDecimal Absoluto() const;

  // Halves away from zero, in decimal: 1.005 -> 1.01, -1.005 -> -1.01.
  // Negative `casas` round to tens, hundreds...
  TNumeroDecimal ArredondadoMetadeLongeDoZero(int casas) const;
  TNumeroDecimal TruncadoEm(int casas) const;
  // Halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4, 2.51 -> 3 (to 0 places).
  TNumeroDecimal ArredondadoMetadeParaPar(int casas) const;

  // Exact: no digit is lost, whatever the sizes.
  friend TNumeroDecimal operator*(const TNumeroDecimal& a, const TNumeroDecimal& b);
  // The quotient to `casas` decimals, by the rule in the name. A zero divisor
  // throws std::domain_error.
  TNumeroDecimal DivididoMetadeLongeDoZero(const TNumeroDecimal& divisor, int casas) const;
  TNumeroDecimal DivididoMetadeParaPar(const TNumeroDecimal& divisor, int casas) const;

  friend bool operator==(const TNumeroDecimal&, const TNumeroDecimal&) = default;

  // Exactly `casas` decimals after rounding half away from zero.
  QString TextoFixo(int casas, QChar separadorDecimal) const;
  // No trailing zeros; scientific ("1,5E20", "1E-6") when the integer part has
  // more than `digitosInteiros` digits or the value is below 0.00001.
  QString TextoGeral(QChar separadorDecimal, int digitosInteiros = 15) const;

  double ParaDouble() const;
  // The value times 10^casas when it is a whole number that fits 64 bits.
  std::optional<qint64> EmEscala(int casas) const;

 private:
  void Normaliza();
  enum class Regra { MetadeLongeDoZero, MetadeParaPar };
  TNumeroDecimal Arredondado(int casas, Regra regra) const;
  TNumeroDecimal Dividido(const TNumeroDecimal& divisor, int casas, Regra regra) const;
  // Position of the most significant digit: 0 for units, 1 for tens, -1 for tenths.
  int OrdemDoPrimeiroDigito() const { return m_expoente + static_cast<int>(m_digitos.size()) - 1; }

  bool m_negativo = false;
  std::string m_digitos;  // no leading or trailing zeros; empty is zero
  int m_expoente = 0;     // value = m_digitos x 10^m_expoente
};

// Carried in a QVariant by the readers that hand back exact decimals.
Q_DECLARE_METATYPE(TNumeroDecimal)
