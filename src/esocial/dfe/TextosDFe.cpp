#include "esocial/dfe/TextosDFe.h"

#include "foundation/Textos.h"

namespace dfe {

QString SomenteDigitos(const QString& texto) {
  QString digitos;
  for (QChar c : texto)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digitos += c;
  return digitos;
}

QString PoeZeros(const QString& texto, int largura) {
  if (largura <= 0) return QString();
  return AllTrim(texto).rightJustified(largura, QLatin1Char('0')).left(largura);
}

QString PoeZeros(qint64 numero, int largura) { return PoeZeros(QString::number(numero), largura); }

QString TextoEntre(const QString& texto, const QString& inicio, const QString& fim) {
  const qsizetype posicaoInicio = texto.indexOf(inicio);
  if (posicaoInicio < 0) return QString();
  const qsizetype comeco = posicaoInicio + inicio.size();
  const qsizetype posicaoFim = texto.indexOf(fim, comeco);
  if (posicaoFim < 0) return QString();
  return texto.mid(comeco, posicaoFim - comeco);
}

}  // namespace dfe
