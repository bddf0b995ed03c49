#pragma once

#include <QString>

class QImage;
class QWidget;

// When BRISCA_CAPTURAS names a folder, saves `janela` drawn offscreen there as
// <classe>.png; otherwise does nothing. False when the picture could not be saved.
bool SalvaCaptura(QWidget& janela, const QString& classe);

// The same for a picture that is no window (what a panel captured behind it).
bool SalvaFiguraDeCaptura(const QImage& figura, const QString& nome);
