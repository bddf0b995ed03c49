#include "esocial/dfe/PastaPrivada.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

#include "esocial/dfe/DFeException.h"

namespace dfe {

void CriaPastaPrivada(const QString& pasta) {
  const QFileInfo info(pasta);
  if (info.isDir()) return;
  const QString pai = info.absolutePath();
  if (pai != info.absoluteFilePath()) CriaPastaPrivada(pai);
  if (::mkdir(QFile::encodeName(info.absoluteFilePath()).constData(), 0700) != 0 && errno != EEXIST)
    throw EDFeException(QStringLiteral("Não foi possível criar a pasta ") + pasta + QLatin1Char('.'));
}

}  // namespace dfe
