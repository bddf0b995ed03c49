#include "zevfolha/Calcula.h"

#include "payroll/MovtoFuncionarioCtrl.h"

// Each type that generates entries of its own gets its branch here; the
// others (N among them) take only the entries of --lancamento.
bool PreparaOTipo(TClssMovtoFuncionarioCtrl& ctrl, const TOpcoesDoCalculo& opcoes, QStringList& linhasExtras,
                  QString& erro) {
  Q_UNUSED(ctrl);
  Q_UNUSED(opcoes);
  Q_UNUSED(linhasExtras);
  Q_UNUSED(erro);
  return true;
}
