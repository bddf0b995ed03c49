#pragma once

#include <QSize>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QMdiArea;
class QMenuBar;

// The main window as the screens meet it, for the length of a test: the menu
// bar with the menus named (none by default), a field of its own where the
// keyboard rests (as the reminders' field of the real one), and the area where
// screens open, shown, active and given to the screens as theirs. Closing it
// closes the screens still open and takes the area back.
struct TJanelaComArea {
  explicit TJanelaComArea(QSize tamanho = QSize(1000, 600), const QStringList& menus = {});
  ~TJanelaComArea();
  TJanelaComArea(const TJanelaComArea&) = delete;
  TJanelaComArea& operator=(const TJanelaComArea&) = delete;

  QWidget janela;
  QMenuBar* barra = nullptr;
  QLineEdit* lembretes;
  QMdiArea* area;
};
