#include "foundation/forms/MenuBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

TMenuBar::TMenuBar(QWidget* pai) : QToolBar(pai) {
  setObjectName(QStringLiteral("TMenuBar"));
  setMovable(false);
  setFloatable(false);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  setStyleSheet(QStringLiteral("QToolBar { border: none; } QToolButton { color: white; background: transparent; "
                               "border: none; padding: 4px 8px; } QToolButton:hover { background: rgba(255,255,255,40); }"
                               "QToolButton::menu-indicator { image: none; }"));
}

void TMenuBar::DefineMenu(QMenuBar* menu) {
  if (menu == m_menu && (menu != nullptr || m_botoes.isEmpty())) return;
  qDeleteAll(m_botoes);
  m_botoes.clear();
  m_menu = menu;
  if (!menu) return;
  const QList<QAction*> itens = menu->actions();
  for (int i = static_cast<int>(m_botoes.size()); i < itens.size(); ++i) {
    auto* botao = new QToolButton(this);
    botao->setObjectName(QStringLiteral("BotaoDoMenu%1").arg(i + 1));
    botao->setAutoRaise(true);
    botao->setPopupMode(QToolButton::InstantPopup);
    botao->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addWidget(botao);
    m_botoes << botao;
  }
  LigaBotoes();
}

void TMenuBar::LigaBotoes() {
  const QList<QAction*> itens = m_menu ? m_menu->actions() : QList<QAction*>();
  for (int i = 0; i < m_botoes.size() && i < itens.size(); ++i) {
    QAction* item = itens.at(i);
    QToolButton* botao = m_botoes.at(i);
    QString titulo = item->text();
    botao->setText(titulo.remove(QLatin1Char('&')));
    botao->setMenu(item->menu());
    botao->setEnabled(item->isEnabled());
    botao->setVisible(item->isVisible() && !item->isSeparator());
  }
}
