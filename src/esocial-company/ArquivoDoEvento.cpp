#include "esocial-company/ArquivoDoEvento.h"

#include <QDir>
#include <QFileInfo>

#include "foundation/BDPrincipal.h"
#include "foundation/Globais.h"

QString NomeXmlDoArquivo(const QString& arquivo) {
  const QString completo = QFileInfo(arquivo).absoluteFilePath();
  const QString base = BDPrincipal().PastaBase;
  if (base.isEmpty()) return completo;
  const QString relativo = QDir(base).relativeFilePath(completo);
  return relativo.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(relativo) ? completo : relativo;
}

QString ArquivoDoNomeXml(const QString& nome) {
  if (!nome.contains(QLatin1Char('/'))) return {};
  const QString arquivo = QDir::isAbsolutePath(nome) ? nome : QDir(BDPrincipal().PastaBase).filePath(nome);
  const QFileInfo info(QDir::cleanPath(arquivo));
  return info.isFile() ? info.absoluteFilePath() : QString();
}
