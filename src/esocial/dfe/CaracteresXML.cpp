#include "esocial/dfe/CaracteresXML.h"

namespace dfe {

namespace {

bool Escapa(QChar c, QString& saida) {
  switch (c.unicode()) {
    case '&': saida += QLatin1String("&amp;"); return true;
    case '<': saida += QLatin1String("&lt;"); return true;
    case '>': saida += QLatin1String("&gt;"); return true;
    case '"': saida += QLatin1String("&quot;"); return true;
    case '\'': saida += QLatin1String("&#39;"); return true;
    default: return false;
  }
}

}  // namespace

QString EscapaTextoXML(const QString& texto) {
  QString saida;
  saida.reserve(texto.size());
  for (QChar c : texto)
    if (!Escapa(c, saida)) saida += c;
  return saida;
}

QString EscapaAtributoXML(const QString& texto) {
  QString saida;
  saida.reserve(texto.size());
  for (QChar c : texto) {
    if (Escapa(c, saida)) continue;
    if (c == QLatin1Char('\t'))
      saida += QLatin1String("&#9;");
    else if (c == QLatin1Char('\n'))
      saida += QLatin1String("&#10;");
    else if (c == QLatin1Char('\r'))
      saida += QLatin1String("&#13;");
    else
      saida += c;
  }
  return saida;
}

QString TiraCaracteresProibidosXML(const QString& texto) {
  QString saida = texto;
  const qsizetype tamanho = saida.size();
  for (qsizetype i = 0; i < tamanho; ++i) {
    const QChar c = saida.at(i);
    const char16_t u = c.unicode();
    if (c.isHighSurrogate() && i + 1 < tamanho && saida.at(i + 1).isLowSurrogate()) {
      ++i;  // a whole pair: a character of the other planes, allowed
      continue;
    }
    const bool controle = u < 0x20 && u != '\t' && u != '\n' && u != '\r';
    if (controle || u == 0xFFFE || u == 0xFFFF || c.isSurrogate()) saida[i] = QLatin1Char(' ');
  }
  return saida;
}

}  // namespace dfe
