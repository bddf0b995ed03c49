#include "shell/AplicacaoDoPrograma.h"

#include <QScopedValueRollback>
#include <QWidget>

#include "datamodules/ErroNosDados.h"
#include "database/ErroDeBanco.h"

namespace {

// The screen the event was for names the window, as a dataset's name does
// for a refused save.
QString NomeDaTela(QObject* receptor) {
  auto* janela = qobject_cast<QWidget*>(receptor);
  if (janela) janela = janela->window();
  return janela && !janela->objectName().isEmpty() ? janela->objectName() : QStringLiteral("Banco de Dados");
}

}  // namespace

bool TAplicacaoDoPrograma::notify(QObject* receptor, QEvent* evento) {
  try {
    return QApplication::notify(receptor, evento);
  } catch (const EErroDeBanco& erro) {
    // One window at a time: while the user reads it, the screens beneath
    // repaint and may meet the same lost connection again.
    static bool mostrando = false;
    if (mostrando) return false;
    const QScopedValueRollback<bool> umaJanela(mostrando, true);
    MostraErroNosDados(NomeDaTela(receptor), erro.Texto());
    return false;
  }
}
