#include "shell/FonteInstalada.h"

#include <QFontDatabase>
#include <QRegularExpression>

#include "datamodules/ControleDeLogin.h"

bool FonteInstalada(const QString& familia) {
  static const QRegularExpression kFundidora(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
  for (QString instalada : QFontDatabase::families()) {
    instalada.remove(kFundidora);
    if (instalada.compare(familia.trimmed(), Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

void InstalaVerificadorDeFonte() { TControleDeLogin::DefineVerificadorDeFonte(&FonteInstalada); }
