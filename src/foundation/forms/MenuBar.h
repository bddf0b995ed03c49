#pragma once

#include <QMenuBar>
#include <QPointer>
#include <QToolBar>

class QToolButton;

// A tool bar that mirrors a main menu's top items: one flat button per item,
// captioned like it (without the "&", in white), opening its submenu.
class TMenuBar : public QToolBar {
  Q_OBJECT

 public:
  explicit TMenuBar(QWidget* pai = nullptr);

  QMenuBar* Menu() const { return m_menu; }
  // Rebuilds the buttons for `menu`; nullptr leaves the bar empty.
  void DefineMenu(QMenuBar* menu);
  QList<QToolButton*> Botoes() const { return m_botoes; }

 private:
  void LigaBotoes();

  QPointer<QMenuBar> m_menu;
  QList<QToolButton*> m_botoes;
};
