#include "payroll/NumeroNaMemoria.h"

#include "foundation/FormatoPorPadrao.h"
#include "payroll/FormatosDaMemoria.h"

namespace {

// Rounded first, so a tiny negative value never shows as "-0,00".
TNumeroDecimal SemZeroNegativo(const TNumeroDecimal& valor, int casas) {
  const TNumeroDecimal arredondado = valor.ArredondadoMetadeLongeDoZero(casas);
  return arredondado.EhZero() ? TNumeroDecimal() : arredondado;
}

}  // namespace

QString MemoriaM2(const TNumeroDecimal& valor) { return TextoM2(SemZeroNegativo(valor, 2)); }

// Money rounds to its cents without a sign left on zero, as the decimal's way does.
QString MemoriaM2(const Moeda& valor) { return TextoM2(valor); }

QString MemoriaM4(const Moeda& valor) {
  return FormataPorPadrao(SemZeroNegativo(valor.Decimal(), 4), u"#,##0.0000", QLatin1Char('.'), QLatin1Char(','));
}

QString MemoriaM6(const TNumeroDecimal& valor) { return TextoM6(SemZeroNegativo(valor, 6)); }

QString MemoriaInteiro(qint64 valor) {
  return FormataPorPadrao(TNumeroDecimal::DeInteiro(valor), u"#,##0", QLatin1Char('.'), QLatin1Char(','));
}
