#include "Capturas.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

bool SalvaCaptura(QWidget& janela, const QString& classe) {
  const QString pasta = qEnvironmentVariable("BRISCA_CAPTURAS");
  if (pasta.isEmpty()) return true;
  QDir().mkpath(pasta);
  QApplication::processEvents();
  return janela.grab().save(QDir(pasta).filePath(classe + QStringLiteral(".png")));
}

bool SalvaFiguraDeCaptura(const QImage& figura, const QString& nome) {
  const QString pasta = qEnvironmentVariable("BRISCA_CAPTURAS");
  if (pasta.isEmpty()) return true;
  QDir().mkpath(pasta);
  return figura.save(QDir(pasta).filePath(nome + QStringLiteral(".png")));
}
