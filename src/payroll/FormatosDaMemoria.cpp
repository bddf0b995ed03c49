#include "payroll/FormatosDaMemoria.h"

#include <QVariant>
#include <iterator>

#include "foundation/FormatoPorPadrao.h"
#include "foundation/Numeros.h"

namespace {

QString Brasileiro(const TNumeroDecimal& valor, QStringView padrao) {
  return FormataPorPadrao(valor, padrao, QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace

QString TextoM2(const TNumeroDecimal& valor) { return Brasileiro(valor, u"#,##0.00"); }
QString TextoM2(const Moeda& valor) {
  // Straight from the ten-thousandths, as "#,##0.00" writes them: a memo
  // writes a few dozen amounts for every worker, and the pattern's way went
  // through an exact decimal and two texts for each.
  const qint64 dezMilesimos = valor.DezMilesimos();
  const bool negativo = dezMilesimos < 0;
  const quint64 absoluto = negativo ? 0 - static_cast<quint64>(dezMilesimos) : static_cast<quint64>(dezMilesimos);
  quint64 centavos = (absoluto + 50) / 100;  // halves away from zero
  const bool comSinal = negativo && centavos != 0;  // what rounds to zero shows no sign
  char texto[40];
  char* c = std::end(texto);
  *--c = static_cast<char>('0' + centavos % 10);
  centavos /= 10;
  *--c = static_cast<char>('0' + centavos % 10);
  centavos /= 10;
  *--c = ',';
  int digitos = 0;
  do {
    if (digitos > 0 && digitos % 3 == 0) *--c = '.';
    *--c = static_cast<char>('0' + centavos % 10);
    centavos /= 10;
    ++digitos;
  } while (centavos != 0);
  if (comSinal) *--c = '-';
  return QString::fromLatin1(c, std::end(texto) - c);
}
QString TextoM6(const TNumeroDecimal& valor) { return Brasileiro(valor, u"#,##0.000000"); }
QString TextoMP(const TNumeroDecimal& valor) { return Brasileiro(valor, u"#,##0.00%"); }
QString TextoMQ(const TNumeroDecimal& valor) { return Brasileiro(valor, u"###0.00"); }
QString TextoDaCarga(int carga) { return FormataNumero(carga, 4, 0).trimmed(); }
