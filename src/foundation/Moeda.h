#pragma once

#include <QChar>
#include <QMetaType>
#include <QString>
#include <QStringView>
#include <compare>
#include <optional>
#include <stdexcept>

class TNumeroDecimal;

// Money: an exact fixed point of four decimals on 64 bits (ten-thousandths of
// a unit). Arithmetic that would leave the range throws instead of wrapping, and
// every rounding says its rule in its name, so no caller rounds by accident.
class Moeda {
 public:
  static constexpr int kCasas = 4;
  static constexpr qint64 kEscala = 10000;

  constexpr Moeda() noexcept = default;

  static constexpr Moeda DeDezMilesimos(qint64 dezMilesimos) noexcept { return Moeda(dezMilesimos); }
  static Moeda DeInteiro(qint64 unidades);
  static Moeda DeCentavos(qint64 centavos);
  // Decimal text: optional sign, digits, "." or "," as decimal separator, no
  // grouping. Decimals beyond the fourth are rounded half away from zero.
  // Nothing when the text is not such a number or does not fit.
  static std::optional<Moeda> DeTexto(QStringView texto);
  // The decimal the double shows with 15 significant digits, rounded half away
  // from zero to four decimals: 1.005 is 1.0050, not 1.00499999...
  static Moeda DeDouble(double valor);

  // Where a calculation leaves money as an exact decimal, it comes back into
  // money by the rule of that calculation, named here:
  // to `casas` decimals (at most four), halves away from zero;
  static Moeda DeDecimalMetadeLongeDoZero(const TNumeroDecimal& valor, int casas);
  // to the nearest ten-thousandth, halves to the even neighbour;
  static Moeda DeDecimalMetadeParaPar(const TNumeroDecimal& valor);
  // to four decimals halves away from zero, then the last two cut off
  // (the social security contribution: 10.234999 -> 10.2350 -> 10.23);
  static Moeda DeDecimalQuatroCasasETruncadoEmDuas(const TNumeroDecimal& valor);
  // and a double of the formula evaluator, through the decimal it shows with
  // 15 significant digits, to the nearest ten-thousandth, halves to even.
  static Moeda DeDoubleMetadeParaPar(double valor);

  // The exact value, and exact products with a factor or a rate in percent:
  // no digit is lost until a named rule brings the result back into money.
  TNumeroDecimal Decimal() const;
  TNumeroDecimal ProdutoExato(const TNumeroDecimal& fator) const;
  TNumeroDecimal PercentualExato(const TNumeroDecimal& percentual) const;

  constexpr qint64 DezMilesimos() const noexcept { return m_valor; }
  double ParaDouble() const noexcept;

  // Halves go away from zero: 1.005 -> 1.01, -1.005 -> -1.01. `casas` from
  // -14 to 4; four or more keeps the value.
  Moeda ArredondadoMetadeLongeDoZero(int casas) const;
  // Drops the digits past `casas` (towards zero): 1.239 -> 1.23, -1.239 -> -1.23.
  Moeda TruncadoEm(int casas) const;

  // Exactly `casas` decimals, rounded half away from zero when fewer than four; no grouping.
  QString Texto(int casas, QChar separadorDecimal) const;
  // All significant decimals and no more: 1234.5 -> "1234,5" with a comma.
  QString TextoSemZerosAMais(QChar separadorDecimal) const;

  constexpr bool EhZero() const noexcept { return m_valor == 0; }
  constexpr bool EhNegativo() const noexcept { return m_valor < 0; }

  Moeda operator-() const;
  Moeda& operator+=(const Moeda& outra);
  Moeda& operator-=(const Moeda& outra);
  friend Moeda operator+(Moeda a, const Moeda& b) { return a += b; }
  friend Moeda operator-(Moeda a, const Moeda& b) { return a -= b; }
  friend Moeda operator*(const Moeda& a, qint64 fator);
  friend Moeda operator*(qint64 fator, const Moeda& a) { return a * fator; }

  friend constexpr bool operator==(const Moeda&, const Moeda&) noexcept = default;
  friend constexpr std::strong_ordering operator<=>(const Moeda&, const Moeda&) noexcept = default;

 private:
  constexpr explicit Moeda(qint64 valor) noexcept : m_valor(valor) {}
  qint64 m_valor = 0;
};

// Thrown when a money value leaves the 64-bit range.
class EEstouroDeMoeda : public std::overflow_error {
 public:
  EEstouroDeMoeda() : std::overflow_error("valor monetário fora do limite") {}
};

Q_DECLARE_METATYPE(Moeda)
