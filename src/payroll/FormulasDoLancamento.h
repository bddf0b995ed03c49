#pragma once

#include <QString>

class TClssLancamento;
class TClssMovtoFuncionarioCtrl;

// An entry's event formulas, worked out on the controller's loaded month
// (its accumulators, the current type's entries, the worker).
class TFormulasDoLancamento {
 public:
  explicit TFormulasDoLancamento(TClssMovtoFuncionarioCtrl& ctrl) : m_ctrl(ctrl) {}

  // The event's list "FORMULAVALOR" (FORMULA) or "FORMULAINICIAL", formulas
  // separated by ";": BASECALC ends with the last one's value. False, with
  // nothing changed, when the list is empty.
  bool CalculaFormulas(TClssLancamento& lancamento, const QString& lista);
  bool CalculaFormulaValor(TClssLancamento& lancamento);
  bool CalculaFormulasIniciais(TClssLancamento& lancamento);
  // One formula: the payroll macros replaced by the month's values, the text
  // evaluated and appended to the memo; "_QUANTIDADE :=" or "_TAXA :=" send
  // the value to the entry's quantity or rate.
  double AvaliaFormula(TClssLancamento& lancamento, const QString& formula);
  // The first "{code}" of the text replaced by the sum of that event's
  // entries in the current type.
  QString SomaEventoDaFormula(const QString& texto);
  // The position (from 1) of the ")" closing the text's first "("; the
  // length plus 1 when they never balance.
  static int FimDoParentese(const QString& texto);

 private:
  TClssMovtoFuncionarioCtrl& m_ctrl;
};
