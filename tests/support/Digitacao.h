#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>
#include <QStringList>
#include <Qt>
#include <functional>

// A clerk's hands for the tests that walk the program with the keyboard
// alone: every key goes where the program sends it (the open menu, the
// focused control, the active window), never straight to a chosen widget, so
// a screen that leaves the focus behind stalls the walk as it stalls the clerk.

// The first visible widget of class T, a window or inside one.
template <typename T>
T* Visivel() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
    for (T* t : w->findChildren<T*>())
      if (t->isVisible()) return t;
  }
  return nullptr;
}

// Lets the program finish what the last key set going.
void Processa();

// The first visible window of class T.
template <typename T>
T* Aberta() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
  return nullptr;
}

// Where a key goes: the open menu, else the focused widget, else the active window.
QWidget* AlvoDasTeclas();

// One key, with its modifiers; an Alt key waits as long as a button shows itself pressed.
void Tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);

// The text, one key per character.
void Digita(const QString& texto);

// In the open menu, the arrow keys down to the item with this caption, then Enter.
void EscolheNoMenu(const QString& item);

// The focused widget's name and class, for a failure's message.
QString NomeDoFoco();

// True when the focus is on the widget called `nome` or inside it.
bool EmFoco(const QString& nome);

// Tab until the focus is on the widget called `nome` (or inside it); a
// failure of the test when `maximo` keys never get there.
void TabAte(const QString& nome, int maximo = 300);

// One step of a walk: the window it waits for, then what the clerk does there.
struct TPasso {
  QString nome;
  std::function<QWidget*()> janela;
  std::function<void(QWidget*)> age;
};

// Brings the window holding `janela` to the front, as a click on it does.
void Ativa(QWidget* janela);

// From `janela`, the menu bar's menu of the Alt letter `topo`, then down the
// captions of `itens`, each by the arrow keys and Enter.
void AbreNoMenu(QWidget* janela, Qt::Key topo, const QStringList& itens);
