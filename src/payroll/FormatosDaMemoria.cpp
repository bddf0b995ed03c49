#include "payroll/FormatosDaMemoria.h"

#include <QVariant>

#include "foundation/FormatoPorPadrao.h"
#include "foundation/Numeros.h"

namespace {

QString Brasileiro(const TNumeroDecimal& valor, QStringView padrao) {
  return FormataPorPadrao(valor, padrao, QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace

QString TextoM2(const TNumeroDecimal& valor) { return Brasileiro(valor, u"#,##0.00"); }
QString TextoM2(const Moeda& valor) { return TextoM2(valor.Decimal()); }
QString TextoM6(const TNumeroDecimal& valor) { return Brasileiro(valor, u"#,##0.000000"); }
QString TextoMP(const TNumeroDecimal& valor) { return Brasileiro(valor, u"#,##0.00%"); }
QString TextoMQ(const TNumeroDecimal& valor) { return Brasileiro(valor, u"###0.00"); }
QString TextoDaCarga(int carga) { return FormataNumero(carga, 4, 0).trimmed(); }
