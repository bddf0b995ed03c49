/*
 * Runs a callback, compares the screens open before and after it, and processes events until the
 * new ones have closed. If none was opened, it returns at once.
 */
#include "payroll/forms/EsperaDeJanela.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QSet>

#include "foundation/forms/FormBase.h"

namespace {

QSet<TFormBasico*> TelasAbertas() {
  QSet<TFormBasico*> telas;
  for (QWidget* w : QApplication::allWidgets())
    if (auto* tela = qobject_cast<TFormBasico*>(w); tela && tela->Aberto) telas.insert(tela);
  return telas;
}

}  // namespace

void AbreEEspera(const std::function<void()>& abre) {
  const QSet<TFormBasico*> antes = TelasAbertas();
  abre();
  // QPointer turns null when its screen is deleted, so the wait never reads a destroyed window.
  QList<QPointer<TFormBasico>> novas;
  for (TFormBasico* tela : TelasAbertas())
    if (!antes.contains(tela)) novas << tela;
  const auto algumaAberta = [&novas] {
    for (const QPointer<TFormBasico>& tela : novas)
      if (tela && tela->Aberto) return true;
    return false;
  };
  while (algumaAberta()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
