#include "esocial/dfe/RespostaSoap.h"

#include <QRegularExpression>

#include "esocial/dfe/Entidades.h"

namespace dfe {

namespace {

const QString kPrefixo = QStringLiteral(R"((?:[A-Za-z_][\w.\-]*:)?)");

// The raw text between the opening and the closing tag, or null when the
// element is not there.
QString ConteudoBruto(const QString& texto, const QString& elemento) {
  if (elemento.isEmpty()) return QString();
  const QString nome = QRegularExpression::escape(elemento);
  const QRegularExpression abre(QStringLiteral("<") + kPrefixo + nome + QStringLiteral(R"((\s[^>]*)?>)"),
                                QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch inicio = abre.match(texto);
  if (!inicio.hasMatch()) return QString();
  if (inicio.captured(0).endsWith(QLatin1String("/>"))) return QStringLiteral("");
  const QRegularExpression fecha(QStringLiteral("</") + kPrefixo + nome + QStringLiteral(R"(\s*>)"),
                                 QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch fim = fecha.match(texto, inicio.capturedEnd());
  if (!fim.hasMatch()) return QString();
  return texto.mid(inicio.capturedEnd(), fim.capturedStart() - inicio.capturedEnd());
}

}  // namespace

QString ExtraiResultado(const QString& resposta, const QString& elemento) {
  const QString conteudo = ConteudoBruto(resposta, elemento).trimmed();
  // Markup that is not a CDATA section means the result came as XML.
  const bool ehCData = conteudo.startsWith(QLatin1String("<![CDATA["));
  if (!ehCData && conteudo.contains(QLatin1Char('<'))) return conteudo;
  return DecodificaEntidades(conteudo);
}

QString TextoDaFalhaSoap(const QString& resposta) {
  const QString texto = ExtraiResultado(resposta, QStringLiteral("faultstring"));
  if (!texto.isEmpty()) return texto;
  return ExtraiResultado(ConteudoBruto(resposta, QStringLiteral("Reason")), QStringLiteral("Text"));
}

}  // namespace dfe
