#include "foundation/Moeda.h"

#include <QVariant>
#include <algorithm>

#include "foundation/NumeroDecimal.h"

namespace {

qint64 Soma(qint64 a, qint64 b) {
  qint64 r = 0;
  if (__builtin_add_overflow(a, b, &r)) throw EEstouroDeMoeda();
  return r;
}

qint64 Subtrai(qint64 a, qint64 b) {
  qint64 r = 0;
  if (__builtin_sub_overflow(a, b, &r)) throw EEstouroDeMoeda();
  return r;
}

qint64 Multiplica(qint64 a, qint64 b) {
  qint64 r = 0;
  if (__builtin_mul_overflow(a, b, &r)) throw EEstouroDeMoeda();
  return r;
}

Moeda DoDecimal(const TNumeroDecimal& numero) {
  const auto bruto = numero.ArredondadoMetadeLongeDoZero(Moeda::kCasas).EmEscala(Moeda::kCasas);
  if (!bruto) throw EEstouroDeMoeda();
  return Moeda::DeDezMilesimos(*bruto);
}

// A Moeda in a QVariant converts like a double does: to a number, and to text
// with "." as decimal point, never through the machine's locale.
const bool kRegistrada = [] {
  QMetaType::registerConverter<Moeda, double>([](const Moeda& m) { return m.ParaDouble(); });
  QMetaType::registerConverter<Moeda, QString>(
      [](const Moeda& m) { return m.TextoSemZerosAMais(QLatin1Char('.')); });
  return true;
}();

}  // namespace

Moeda Moeda::DeInteiro(qint64 unidades) { return Moeda(Multiplica(unidades, kEscala)); }

Moeda Moeda::DeCentavos(qint64 centavos) { return Moeda(Multiplica(centavos, kEscala / 100)); }

std::optional<Moeda> Moeda::DeTexto(QStringView texto) {
  QString normalizado = texto.trimmed().toString();
  normalizado.replace(QLatin1Char(','), QLatin1Char('.'));
  // Exponents are for doubles; a typed amount is plain digits.
  if (normalizado.contains(QLatin1Char('e'), Qt::CaseInsensitive)) return std::nullopt;
  const auto numero = TNumeroDecimal::DeTexto(normalizado);
  if (!numero) return std::nullopt;
  try {
    return DoDecimal(*numero);
  } catch (const EEstouroDeMoeda&) {
    return std::nullopt;
  }
}

Moeda Moeda::DeDouble(double valor) {
  const auto numero = TNumeroDecimal::DeDouble(valor);
  if (!numero) throw EEstouroDeMoeda();
  return DoDecimal(*numero);
}

Moeda Moeda::DeDecimalMetadeLongeDoZero(const TNumeroDecimal& valor, int casas) {
  return DoDecimal(valor.ArredondadoMetadeLongeDoZero(std::min(casas, kCasas)));
}

Moeda Moeda::DeDecimalMetadeParaPar(const TNumeroDecimal& valor) {
  return DoDecimal(valor.ArredondadoMetadeParaPar(kCasas));
}

Moeda Moeda::DeDecimalQuatroCasasETruncadoEmDuas(const TNumeroDecimal& valor) {
  return DoDecimal(valor.ArredondadoMetadeLongeDoZero(kCasas).TruncadoEm(2));
}

Moeda Moeda::DeDoubleMetadeParaPar(double valor) {
  const auto numero = TNumeroDecimal::DeDouble(valor);
  if (!numero) throw EEstouroDeMoeda();
  return DeDecimalMetadeParaPar(*numero);
}

TNumeroDecimal Moeda::Decimal() const { return TNumeroDecimal::DeEscala(m_valor, -kCasas); }

TNumeroDecimal Moeda::ProdutoExato(const TNumeroDecimal& fator) const { return Decimal() * fator; }

TNumeroDecimal Moeda::PercentualExato(const TNumeroDecimal& percentual) const {
  return Decimal() * percentual * TNumeroDecimal::DeEscala(1, -2);
}

double Moeda::ParaDouble() const noexcept { return TNumeroDecimal::DeEscala(m_valor, -kCasas).ParaDouble(); }

Moeda Moeda::ArredondadoMetadeLongeDoZero(int casas) const {
  if (casas >= kCasas) return *this;
  if (casas < -14) casas = -14;
  return DoDecimal(TNumeroDecimal::DeEscala(m_valor, -kCasas).ArredondadoMetadeLongeDoZero(casas));
}

Moeda Moeda::TruncadoEm(int casas) const {
  if (casas >= kCasas) return *this;
  if (casas < -14) casas = -14;
  return DoDecimal(TNumeroDecimal::DeEscala(m_valor, -kCasas).TruncadoEm(casas));
}

QString Moeda::Texto(int casas, QChar separadorDecimal) const {
  return TNumeroDecimal::DeEscala(m_valor, -kCasas).TextoFixo(casas, separadorDecimal);
}

QString Moeda::TextoSemZerosAMais(QChar separadorDecimal) const {
  return TNumeroDecimal::DeEscala(m_valor, -kCasas).TextoGeral(separadorDecimal, 19);
}

Moeda Moeda::operator-() const { return Moeda(Subtrai(0, m_valor)); }

Moeda& Moeda::operator+=(const Moeda& outra) {
  m_valor = Soma(m_valor, outra.m_valor);
  return *this;
}

Moeda& Moeda::operator-=(const Moeda& outra) {
  m_valor = Subtrai(m_valor, outra.m_valor);
  return *this;
}

Moeda operator*(const Moeda& a, qint64 fator) { return Moeda(Multiplica(a.m_valor, fator)); }
