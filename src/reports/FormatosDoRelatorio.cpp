#include "reports/FormatosDoRelatorio.h"

#include <QDate>
#include <QDateTime>
#include <optional>

#include "foundation/DataZero.h"
#include "foundation/Moeda.h"
#include "foundation/NumeroDecimal.h"
#include "payroll/prExpr.h"

namespace {

bool EhFormatoDeData(const QString& formato) {
  for (const QChar c : formato)
    if (QStringLiteral("dmayDMAY").contains(c)) return true;
  return false;
}

std::optional<TNumeroDecimal> NumeroDe(const QVariant& valor) {
  if (valor.isNull() || !valor.isValid()) return std::nullopt;
  if (valor.canConvert<Moeda>() && valor.userType() == qMetaTypeId<Moeda>()) return valor.value<Moeda>().Decimal();
  if (valor.userType() == qMetaTypeId<TNumeroDecimal>()) return valor.value<TNumeroDecimal>();
  switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return TNumeroDecimal::DeInteiro(valor.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: return TNumeroDecimal::DeDouble(valor.toDouble());
    case QMetaType::QString: return TNumeroDecimal::DeTexto(valor.toString().trimmed());
    default: return std::nullopt;
  }
}

QString Agrupado(const QString& numero) {
  // "-1234567,89" -> "-1.234.567,89"
  const int virgula = numero.indexOf(QLatin1Char(','));
  const int fimInteiro = virgula < 0 ? numero.size() : virgula;
  const int inicio = numero.startsWith(QLatin1Char('-')) ? 1 : 0;
  QString resultado = numero;
  for (int i = fimInteiro - 3; i > inicio; i -= 3) resultado.insert(i, QLatin1Char('.'));
  return resultado;
}

QDate DataDe(const QVariant& valor) {
  if (valor.typeId() == QMetaType::QDate) return valor.toDate();
  if (valor.typeId() == QMetaType::QDateTime) return valor.toDateTime().date();
  return QDate();
}

QString FormataData(const QDate& data, QString formato) {
  if (!data.isValid() || EhDataZero(data)) return QString();
  formato.replace(QLatin1Char('a'), QLatin1Char('y')).replace(QLatin1Char('A'), QLatin1Char('y'));
  formato.replace(QLatin1Char('Y'), QLatin1Char('y')).replace(QLatin1Char('m'), QLatin1Char('M'));
  formato.replace(QLatin1Char('D'), QLatin1Char('d'));
  return data.toString(formato);
}

}  // namespace

bool FormatoValido(const QString& formato, QString* motivo) {
  if (formato.trimmed().isEmpty()) return true;
  if (EhFormatoDeData(formato)) {
    for (const QChar c : formato)
      if (!QStringLiteral("dmayDMAY/-. ").contains(c)) {
        if (motivo) *motivo = QStringLiteral("formato de data \"%1\": use d, m, a e separadores").arg(formato);
        return false;
      }
    return true;
  }
  int virgulas = 0;
  for (const QChar c : formato) {
    if (c == QLatin1Char(',')) ++virgulas;
    if (!(c.isDigit() || c == QLatin1Char('#') || c == QLatin1Char('.') || c == QLatin1Char(','))) virgulas = 99;
  }
  if (virgulas > 1 || formato.trimmed().isEmpty()) {
    if (motivo) *motivo = QStringLiteral("formato \"%1\" desconhecido: use por exemplo 1.234,56 ou dd/mm/aaaa").arg(formato);
    return false;
  }
  return true;
}

QString TextoSimplesDoValor(const QVariant& valor, int casas) {
  if (!valor.isValid() || valor.isNull()) return QString();
  if (valor.userType() == qMetaTypeId<Moeda>()) {
    const Moeda m = valor.value<Moeda>();
    if (casas >= 0) return m.Texto(casas, QLatin1Char('.'));
    // Money of the database has two decimals; a sum of finer values keeps its own.
    return m.TruncadoEm(2) == m ? m.Texto(2, QLatin1Char('.')) : m.TextoSemZerosAMais(QLatin1Char('.'));
  }
  if (valor.userType() == qMetaTypeId<TNumeroDecimal>()) {
    const TNumeroDecimal d = valor.value<TNumeroDecimal>();
    return casas >= 0 ? d.TextoFixo(casas, QLatin1Char('.')) : d.TextoGeral(QLatin1Char('.'));
  }
  switch (valor.typeId()) {
    case QMetaType::Bool: return valor.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
      if (casas >= 0) return TNumeroDecimal::DeDouble(valor.toDouble()).value_or(TNumeroDecimal()).TextoFixo(casas, QLatin1Char('.'));
      return TextoDoFloat(valor.toDouble(), QLatin1Char('.'));
    case QMetaType::QDate: return FormataData(valor.toDate(), QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
      const QDateTime dh = valor.toDateTime();
      if (EhDataZero(dh.date())) return QString();
      return dh.time() == QTime(0, 0) ? dh.date().toString(QStringLiteral("dd/MM/yyyy"))
                                      : dh.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    default: return valor.toString();
  }
}

QString FormataValorDoRelatorio(const QVariant& valor, const QString& formato) {
  if (formato.trimmed().isEmpty() || !FormatoValido(formato)) return TextoSimplesDoValor(valor);
  if (!valor.isValid() || valor.isNull()) return QString();
  if (EhFormatoDeData(formato)) {
    const QDate data = DataDe(valor);
    return data.isValid() ? FormataData(data, formato.trimmed()) : TextoSimplesDoValor(valor);
  }
  const std::optional<TNumeroDecimal> numero = NumeroDe(valor);
  if (!numero || valor.typeId() == QMetaType::QDate) return TextoSimplesDoValor(valor);
  const int virgula = formato.indexOf(QLatin1Char(','));
  const int casas = virgula < 0 ? 0 : static_cast<int>(formato.size() - virgula - 1);
  const bool agrupa = formato.left(virgula < 0 ? formato.size() : virgula).contains(QLatin1Char('.'));
  const QString texto = numero->TextoFixo(casas, QLatin1Char(','));
  return agrupa ? Agrupado(texto) : texto;
}

QString TextoEmReais(const Moeda& valor) {
  const QString numero = Agrupado(valor.ArredondadoMetadeLongeDoZero(2).Texto(2, QLatin1Char(',')));
  return numero.startsWith(QLatin1Char('-')) ? QStringLiteral("-R$ ") + numero.mid(1) : QStringLiteral("R$ ") + numero;
}
