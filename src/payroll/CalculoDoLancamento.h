#pragma once

#include <QString>

class TClssLancamento;
class TClssMovtoFuncionarioCtrl;

// How an entry gets its amount by its event's calculation type ("T" a rate
// over a base, "H" hours, "D" days, "V" a value), with the memo users read,
// on the controller's loaded month. A refusal goes to the controller's
// holder of refusals (ValoraLancamento names the event with it) or is shown.
class TCalculoDoLancamento {
 public:
  explicit TCalculoDoLancamento(TClssMovtoFuncionarioCtrl& ctrl) : m_ctrl(ctrl) {}

  // False, with the entry as it was, when a value the calculation needs is
  // missing, and for any other type.
  bool Calcula(TClssLancamento& lancamento);

 private:
  // Each does nothing and answers true for an entry of another type.
  bool CalculaPorTaxa(TClssLancamento& lancamento);
  bool CalculaPorHora(TClssLancamento& lancamento);
  bool CalculaPorDia(TClssLancamento& lancamento);
  bool CalculaPorValor(TClssLancamento& lancamento);
  void RecusaOCalculo(const QString& texto);

  TClssMovtoFuncionarioCtrl& m_ctrl;
};
