#include "esocial/dfe/ConversoesDFe.h"

#include <QRegularExpression>

#include "foundation/ErroDeConversao.h"
#include "foundation/Textos.h"

namespace dfe {

std::optional<TNumeroDecimal> LeNumero(const QString& texto) {
  QString numero = AllTrim(texto);
  if (numero.isEmpty()) return TNumeroDecimal();
  numero.replace(QLatin1Char(','), QLatin1Char('.'));
  while (numero.count(QLatin1Char('.')) > 1) numero.remove(numero.indexOf(QLatin1Char('.')), 1);
  return TNumeroDecimal::DeTexto(numero);
}

TNumeroDecimal TextoParaNumero(const QString& texto) { return LeNumero(texto).value_or(TNumeroDecimal()); }

QString NumeroFixo(const TNumeroDecimal& numero, int casas) { return numero.TextoFixo(casas, QLatin1Char('.')); }

QDate CodificaData(int ano, int mes, int dia, const QString& texto) {
  const QDate data(ano, mes, dia);
  // Year 0 and below do not exist in the documents; QDate would take them.
  if (!data.isValid() || ano < 1)
    throw EErroDeConversao(QStringLiteral("'") + texto + QStringLiteral("' não é uma data válida"));
  return data;
}

QTime CodificaHora(int hora, int minuto, int segundo, const QString& texto) {
  const QTime tempo(hora, minuto, segundo);
  if (!tempo.isValid())
    throw EErroDeConversao(QStringLiteral("'") + texto + QStringLiteral("' não é uma hora válida"));
  return tempo;
}

QDate TextoParaData(const QString& texto) {
  static const QRegularExpression formato(QStringLiteral(R"(^\s*([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})\s*$)"));
  const QRegularExpressionMatch m = formato.match(texto);
  if (!m.hasMatch())
    throw EErroDeConversao(QStringLiteral("'") + texto + QStringLiteral("' não é uma data válida"));
  return CodificaData(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt(), texto);
}

}  // namespace dfe
