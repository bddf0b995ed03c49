#pragma once

#include "payroll/FeriasNosMeses.h"

class TClssMovtoFuncionarioCtrl;
class TEntradasDoMes;

// The share of its calculated vacations a worker's month carries, for the
// month a controller holds: the entries of the enjoyment's days in the normal
// type and the FGTS each month of the enjoyment deposits on the vacation.
class TFeriasNoMes {
 public:
  explicit TFeriasNoMes(TClssMovtoFuncionarioCtrl& ctrl) : m_ctrl(ctrl) {}

  // Type N, before its own figures (CalculosAutomaticos without a filter):
  // the share of each calculated vacation whose enjoyment touches the month
  // (965-967 and 977-979 of the part F, in place of what was carried there
  // before) and that part's social security (926). False, with the month
  // untouched, when no calculated vacation touches it. Throws when the
  // controller has no inputs.
  bool TrazAsFeriasAoMes();
  // The days of the month the enjoyment of vacations calculated in other
  // competences takes: the month pays its salary for the days outside them,
  // as the vacation's own month does for its row.
  int DiasDeFeriasDeOutrasCompetencias();
  // Type F loaded: the FGTS its months deposit on it (the vacation receipt's).
  TFGTSDasFerias FGTSDasFeriasNosMeses();

 private:
  // The controller's inputs; it throws when it has none.
  const TEntradasDoMes& Entradas() const;

  TClssMovtoFuncionarioCtrl& m_ctrl;
};
