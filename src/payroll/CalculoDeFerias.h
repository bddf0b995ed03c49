#pragma once

#include <QStringList>

class TClssMovtoFuncionarioCtrl;

// The entries of a vacation (type F) of the controller's loaded month, on
// its current type: the enjoyed days of the first due acquisition period,
// doubled when granted after its concession period; the days sold; and the
// vacation's other events. Each entry's memo and a line holding " " go to
// `linhas`; an event missing from the register leaves its entry out.
class TCalculoDeFerias {
 public:
  explicit TCalculoDeFerias(TClssMovtoFuncionarioCtrl& ctrl) : m_ctrl(ctrl) {}

  void Calcula(QStringList& linhas);

 private:
  void CalculaFeriasDoPeriodo(QStringList& linhas);
  void CalculaAbonoPecuniario(QStringList& linhas);
  void CalculaVerbasDeFerias(QStringList& linhas);

  TClssMovtoFuncionarioCtrl& m_ctrl;
};
