#include "foundation/ValoresLembrados.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString g_pasta;
}

QString PastaDosValoresLembrados() {
  if (!g_pasta.isEmpty()) return g_pasta;
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

void DefinePastaDosValoresLembrados(const QString& pasta) { g_pasta = pasta; }

std::unique_ptr<QSettings> ValoresLembrados(const QString& arquivo) {
  const QString pasta = PastaDosValoresLembrados();
  QDir().mkpath(pasta);
  return std::make_unique<QSettings>(QDir(pasta).filePath(arquivo), QSettings::IniFormat);
}
