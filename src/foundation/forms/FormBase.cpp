#include "foundation/forms/FormBase.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "foundation/Fontes.h"
#include "foundation/Globais.h"
#include "foundation/forms/TecladoDasJanelas.h"

namespace {

QPointer<QMdiArea> g_area;

// While a screen opens or closes in the area, Qt passes the focus through
// controls of the screens beneath by rules of its own: none of them is a
// field the clerk was on.
int g_trocandoDeTela = 0;

struct TTrocaDeTela {
  TTrocaDeTela() { ++g_trocandoDeTela; }
  ~TTrocaDeTela() { --g_trocandoDeTela; }
  TTrocaDeTela(const TTrocaDeTela&) = delete;
  TTrocaDeTela& operator=(const TTrocaDeTela&) = delete;
};

QMdiSubWindow* SubJanelaDe(QWidget* form) { return qobject_cast<QMdiSubWindow*>(form->parentWidget()); }

bool TomaTeclado(const QWidget& campo) {
  return campo.isVisible() && campo.isEnabled() && (campo.focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

}  // namespace

void DefineAreaDosFormularios(QMdiArea* area) { g_area = area; }

QMdiArea* AreaDosFormularios() { return g_area.data(); }

TFormBasico::TFormBasico(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  InstalaTecladoDasJanelas();
  setFont(FonteEmPontos(QStringLiteral("Segoe UI"), ConfiguracaoDoUsuario().TamanhoDaFonte));
  resize(1282, 640);
  // Qt forgets a screen's field once the keyboard leaves the screen; the
  // screen must find it again when the one on top closes.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
    if (agora && g_trocandoDeTela == 0 && isAncestorOf(agora)) m_ultimoCampo = agora;
  });
}

// A screen inside the main window's area answers its keys (its buttons'
// mnemonics included) only while the focus is inside it: the area does not
// move the focus there by itself, and the keys would go on reaching the main
// window behind. The field the screen was left on, or the one it chose, takes
// it; else its first field in the Tab order.
void TFormBasico::TomaOTeclado() {
  // The area, activating a screen, puts the focus on a control of its own choice.
  if (m_ultimoCampo && isAncestorOf(m_ultimoCampo) && TomaTeclado(*m_ultimoCampo)) {
    if (!m_ultimoCampo->hasFocus()) m_ultimoCampo->setFocus(Qt::ActiveWindowFocusReason);
    return;
  }
  QWidget* campo = QApplication::focusWidget();
  if (!campo || !isAncestorOf(campo)) {
    campo = focusWidget();
    if (!campo || campo == this || !TomaTeclado(*campo)) {
      campo = nullptr;
      for (QWidget* w = nextInFocusChain(); w && w != this && !campo; w = w->nextInFocusChain())
        if (isAncestorOf(w) && TomaTeclado(*w)) campo = w;
    }
    if (campo) campo->setFocus(Qt::TabFocusReason);
    else setFocus(Qt::ActiveWindowFocusReason);
  }
  if (campo) m_ultimoCampo = campo;
}

void TFormBasico::Mostra() {
  const TTrocaDeTela troca;
  if (QMdiArea* area = AreaDosFormularios(); area && !SubJanelaDe(this)) {
    // No frame and no system buttons: the forms close through their own button.
    QMdiSubWindow* sub = area->addSubWindow(this, Qt::SubWindow | Qt::FramelessWindowHint);
    connect(sub, &QMdiSubWindow::windowStateChanged, sub, [sub](Qt::WindowStates, Qt::WindowStates novo) {
      if ((novo & Qt::WindowActive) && !(novo & Qt::WindowMaximized)) sub->showMaximized();
    });
  }
  if (QMdiSubWindow* sub = SubJanelaDe(this)) {
    sub->showMaximized();
    sub->raise();
    if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    TomaOTeclado();
  } else {
    showMaximized();
  }
}

void TFormBasico::closeEvent(QCloseEvent* evento) {
  QWidget::closeEvent(evento);
  if (!evento->isAccepted()) return;
  Aberto = false;
  // Closing the form alone would leave its empty frame in the main window.
  if (QMdiSubWindow* sub = SubJanelaDe(this)) {
    const TTrocaDeTela troca;
    // The keyboard goes back to the screen beneath, the last one used, on the
    // field it was left on, as a clerk expects after closing the one on top.
    // Hiding this one moves the focus on by Qt's own rule first: the field is
    // taken before.
    QMdiArea* area = sub->mdiArea();
    QMdiSubWindow* embaixo = nullptr;
    if (area) {
      const QList<QMdiSubWindow*> abertas = area->subWindowList(QMdiArea::ActivationHistoryOrder);
      for (auto i = abertas.crbegin(); i != abertas.crend() && !embaixo; ++i)
        if (*i != sub && (*i)->isVisible() && qobject_cast<TFormBasico*>((*i)->widget())) embaixo = *i;
    }
    auto* tela = embaixo ? static_cast<TFormBasico*>(embaixo->widget()) : nullptr;
    const QPointer<QWidget> campo = tela ? tela->m_ultimoCampo : nullptr;
    sub->hide();
    sub->deleteLater();
    if (tela) {
      area->setActiveSubWindow(embaixo);
      tela->m_ultimoCampo = campo;
      tela->TomaOTeclado();
    }
  }
}

bool TFormBasico::event(QEvent* evento) {
  if (evento->type() == QEvent::WindowActivate && isWindow() && !isMaximized()) showMaximized();
  return QWidget::event(evento);
}

void AguardaFechamento(TFormBasico* form) {
  QPointer<TFormBasico> vigia(form);
  form->Mostra();
  while (vigia && vigia->Aberto) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
