#include "esocial/dfe/EsquemasInstalados.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace dfe {

namespace {

// Without an application object (a library used from a plain main) the
// program's path comes from the system.
QString PastaDoPrograma() {
  if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationDirPath();
  return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

}  // namespace

QString PastaDosEsquemasInstalados() {
  const QDir programa(PastaDoPrograma());
  for (const QString& candidata : {programa.filePath(QStringLiteral("esquemas")),
                                   programa.filePath(QStringLiteral("../esquemas"))}) {
    const QFileInfo pasta(candidata);
    if (pasta.isDir()) return pasta.canonicalFilePath();
  }
  return QString();
}

}  // namespace dfe
