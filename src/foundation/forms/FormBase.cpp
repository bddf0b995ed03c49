#include "foundation/forms/FormBase.h"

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

QMdiSubWindow* SubJanelaDe(QWidget* form) { return qobject_cast<QMdiSubWindow*>(form->parentWidget()); }

}  // namespace

void DefineAreaDosFormularios(QMdiArea* area) { g_area = area; }

QMdiArea* AreaDosFormularios() { return g_area.data(); }

TFormBasico::TFormBasico(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  InstalaTecladoDasJanelas();
  setFont(FonteEmPontos(QStringLiteral("Segoe UI"), ConfiguracaoDoUsuario().TamanhoDaFonte));
  resize(1282, 640);
}

void TFormBasico::Mostra() {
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
    sub->hide();
    sub->deleteLater();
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
