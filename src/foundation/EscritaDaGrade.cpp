#include "foundation/EscritaDaGrade.h"

#include <QSaveFile>
#include <QXmlStreamWriter>

namespace {

QByteArray Html(const QString& titulo, const QStringList& colunas, const std::vector<QStringList>& linhas) {
  QString html = QStringLiteral(
                     "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                     "<style>table{border-collapse:collapse;font-family:'Segoe UI',sans-serif;font-size:10pt}"
                     "th{background:#dedede;text-align:left}th,td{border:1px solid #c0c0c0;padding:2px 6px}</style>\n"
                     "</head>\n<body>\n<table>\n<thead><tr>")
                     .arg(titulo.toHtmlEscaped());
  for (const QString& c : colunas) html += QStringLiteral("<th>") + c.toHtmlEscaped() + QStringLiteral("</th>");
  html += QStringLiteral("</tr></thead>\n<tbody>\n");
  for (const QStringList& linha : linhas) {
    html += QStringLiteral("<tr>");
    for (const QString& celula : linha) html += QStringLiteral("<td>") + celula.toHtmlEscaped() + QStringLiteral("</td>");
    html += QStringLiteral("</tr>\n");
  }
  html += QStringLiteral("</tbody>\n</table>\n</body>\n</html>\n");
  return html.toUtf8();
}

QByteArray Xml(const QString& titulo, const QStringList& colunas, const std::vector<QStringList>& linhas) {
  QByteArray xml;
  QXmlStreamWriter w(&xml);
  w.setAutoFormatting(true);
  w.writeStartDocument();
  w.writeStartElement(QStringLiteral("Grade"));
  w.writeAttribute(QStringLiteral("titulo"), titulo);
  w.writeStartElement(QStringLiteral("Colunas"));
  for (const QString& c : colunas) w.writeTextElement(QStringLiteral("Coluna"), c);
  w.writeEndElement();
  for (const QStringList& linha : linhas) {
    w.writeStartElement(QStringLiteral("Linha"));
    for (int i = 0; i < linha.size(); ++i) {
      w.writeStartElement(QStringLiteral("Celula"));
      w.writeAttribute(QStringLiteral("coluna"), i < colunas.size() ? colunas.at(i) : QString());
      w.writeCharacters(linha.at(i));
      w.writeEndElement();
    }
    w.writeEndElement();
  }
  w.writeEndElement();
  w.writeEndDocument();
  return xml;
}

}  // namespace

bool EscreveGrade(const QString& formato, const QString& arquivo, const QString& titulo,
                  const QStringList& colunas, const std::vector<QStringList>& linhas, QString* erro) {
  QByteArray conteudo;
  if (formato.compare(QLatin1String("HTML"), Qt::CaseInsensitive) == 0) {
    conteudo = Html(titulo, colunas, linhas);
  } else if (formato.compare(QLatin1String("XML"), Qt::CaseInsensitive) == 0) {
    conteudo = Xml(titulo, colunas, linhas);
  } else {
    if (erro) *erro = QStringLiteral("Erro: formato de exportação desconhecido: ") + formato;
    return false;
  }
  QSaveFile arquivoNovo(arquivo);
  if (!arquivoNovo.open(QIODevice::WriteOnly) || arquivoNovo.write(conteudo) != conteudo.size() ||
      !arquivoNovo.commit()) {
    if (erro) *erro = QStringLiteral("Erro: não foi possível gravar o arquivo ") + arquivo + QStringLiteral(": ") +
                      arquivoNovo.errorString();
    return false;
  }
  return true;
}
