#include "Capturas.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>
#include <QWidget>

namespace {

// Whole or not at all: cases run side by side, and a picture another case of
// the same name is writing never shows half-drawn.
bool Grava(const QImage& figura, const QString& pasta, const QString& nome) {
  QDir().mkpath(pasta);
  QSaveFile arquivo(QDir(pasta).filePath(nome + QStringLiteral(".png")));
  return arquivo.open(QIODevice::WriteOnly) && figura.save(&arquivo, "PNG") && arquivo.commit();
}

}  // namespace

bool SalvaCaptura(QWidget& janela, const QString& classe) {
  const QString pasta = qEnvironmentVariable("BRISCA_CAPTURAS");
  if (pasta.isEmpty()) return true;
  QApplication::processEvents();
  return Grava(janela.grab().toImage(), pasta, classe);
}

bool SalvaFiguraDeCaptura(const QImage& figura, const QString& nome) {
  const QString pasta = qEnvironmentVariable("BRISCA_CAPTURAS");
  if (pasta.isEmpty()) return true;
  return Grava(figura, pasta, nome);
}
