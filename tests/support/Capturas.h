#pragma once

#include <QString>

class QWidget;

// When BRISCA_CAPTURAS names a folder, saves `janela` drawn offscreen there as
// <classe>.png; otherwise does nothing. False when the picture could not be saved.
bool SalvaCaptura(QWidget& janela, const QString& classe);
