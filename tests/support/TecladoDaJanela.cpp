#include "TecladoDaJanela.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

namespace {

QChar Mnemonico(const QString& texto) {
  for (int i = 0; i + 1 < texto.size(); ++i) {
    if (texto.at(i) != QLatin1Char('&')) continue;
    if (texto.at(i + 1) == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return texto.at(i + 1).toLower();
  }
  return QChar();
}

bool Visivel(const QWidget& w, const QWidget& janela) { return w.isVisibleTo(&janela) && w.isEnabled(); }

// Inside a compound control (a combo's line, a spin box's line, a grid's cell
// editor): the compound is the control.
bool DentroDeComposto(const QWidget& w, const QWidget& janela) {
  for (const QWidget* p = w.parentWidget(); p && p != &janela; p = p->parentWidget())
    if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
        qobject_cast<const QAbstractItemView*>(p))
      return true;
  return false;
}

bool Editavel(const QWidget& w) {
  if (auto* linha = qobject_cast<const QLineEdit*>(&w)) return !linha->isReadOnly();
  if (auto* giro = qobject_cast<const QAbstractSpinBox*>(&w)) return !giro->isReadOnly();
  if (auto* texto = qobject_cast<const QPlainTextEdit*>(&w)) return !texto->isReadOnly();
  if (auto* texto = qobject_cast<const QTextEdit*>(&w)) return !texto->isReadOnly();
  if (auto* botao = qobject_cast<const QAbstractButton*>(&w)) return botao->isCheckable();
  return qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractItemView*>(&w);
}

QString Nome(const QWidget& w) {
  return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
}

}  // namespace

QStringList MnemonicosRepetidos(const QWidget& janela) {
  QMap<QChar, QStringList> porLetra;
  for (const QAbstractButton* botao : janela.findChildren<QAbstractButton*>()) {
    if (!Visivel(*botao, janela)) continue;
    const QChar letra = Mnemonico(botao->text());
    if (!letra.isNull()) porLetra[letra] << QString(botao->text()).remove(QLatin1Char('&'));
  }
  QStringList repetidos;
  for (auto i = porLetra.cbegin(); i != porLetra.cend(); ++i)
    if (i.value().size() > 1) repetidos << QString(i.key()) + QStringLiteral(": ") + i.value().join(QStringLiteral(", "));
  return repetidos;
}

QStringList CamposForaDoTab(QWidget& janela, int maximo) {
  QSet<const QWidget*> alcancados;
  janela.activateWindow();
  QApplication::setActiveWindow(&janela);
  if (!QApplication::focusWidget() || !janela.isAncestorOf(QApplication::focusWidget())) {
    // The window's first control in its focus chain.
    for (QWidget* w = janela.nextInFocusChain(); w && w != &janela; w = w->nextInFocusChain())
      if (janela.isAncestorOf(w) && Visivel(*w, janela) && (w->focusPolicy() & Qt::TabFocus)) {
        w->setFocus(Qt::TabFocusReason);
        break;
      }
  }
  for (int i = 0; i < maximo; ++i) {
    QWidget* foco = QApplication::focusWidget();
    if (!foco || !janela.isAncestorOf(foco)) break;
    for (QWidget* w = foco; w && w != &janela; w = w->parentWidget()) alcancados.insert(w);
    // In a grid Tab walks the cells; Ctrl+Tab leaves it, as a clerk does.
    auto* grade = qobject_cast<QAbstractItemView*>(foco);
    QTest::keyClick(foco, Qt::Key_Tab, grade && grade->tabKeyNavigation() ? Qt::ControlModifier : Qt::NoModifier);
    QCoreApplication::processEvents();
  }
  QStringList fora;
  for (QWidget* w : janela.findChildren<QWidget*>()) {
    if (!Visivel(*w, janela) || !(w->focusPolicy() & Qt::TabFocus) || !Editavel(*w) || DentroDeComposto(*w, janela))
      continue;
    // Reached when it or a widget inside it took the focus.
    bool alcancado = alcancados.contains(w);
    for (const QWidget* a : alcancados) alcancado = alcancado || w->isAncestorOf(a);
    if (!alcancado) fora << Nome(*w);
  }
  return fora;
}

QSize TamanhoMinimo(const QWidget& janela) { return janela.minimumSize().expandedTo(janela.minimumSizeHint()); }
