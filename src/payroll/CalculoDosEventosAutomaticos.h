#pragma once

#include <QString>

#include "foundation/Moeda.h"
#include "registers/FaixasDeImposto.h"

class TClssCalculo;
class TClssLancamento;
class TClssMovtoFuncionarioCtrl;
class TClssTipoMovto;
struct TLancamentoAutomatico;

// The automatic events of a worker's loaded month: the bases of social
// security, income tax, family allowance and FGTS summed from each type's
// entries, and the taxes worked out on them into the current type's
// entries. The controller holds the month; this is its calculation alone,
// and what its own steps need stays here.
class TCalculoDosEventosAutomaticos {
 public:
  explicit TCalculoDosEventosAutomaticos(TClssMovtoFuncionarioCtrl& ctrl) : m_ctrl(ctrl) {}

  // Every type's bases (and each part of the termination's) summed again.
  void MontaBases();
  // The part's social security (not for a vacation's part of a termination
  // or of the normal type), income tax, family allowance (not in the 13th
  // salary's) and FGTS, on the current type and sub-type.
  void CalculaEventosAutomaticos(TClssCalculo& parte, const QString& filtro);

 private:
  void LimpaBases(TClssCalculo& parte, const TClssTipoMovto& tipo);
  void MontaBasesDoTipo(TClssCalculo& parte, TClssTipoMovto& tipo);
  void SomaBaseINSS(TClssCalculo& parte, const TClssTipoMovto& tipo, const TClssLancamento& lancamento);
  void SomaBaseIRRF(TClssCalculo& parte, const TClssTipoMovto& tipo, const TClssLancamento& lancamento);
  void SomaBaseSalarioFamilia(TClssCalculo& parte, const TClssTipoMovto& tipo, const TClssLancamento& lancamento);
  void SomaBaseFGTS(TClssCalculo& parte, const TClssTipoMovto& tipo, const TClssLancamento& lancamento);
  // The social security entries of the type of that sub-type (all when empty).
  Moeda SomaINSSDoTipo(const TClssTipoMovto& tipo, const QString& subTipo) const;
  bool CalculaINSS(TClssCalculo& parte);
  // Type F: the vacation's social security, one 923 per month of its
  // enjoyment, each worked out on that month's share as the month's own
  // payroll works it out (its 926), by that month's bands.
  bool CalculaINSSDasFerias(TClssCalculo& parte);
  // The progressive sum of the part's TabINSS base over the bands.
  void SomaFaixasINSS(TClssCalculo& parte, const TListaDeFaixas& faixas);
  bool CalculaIRRF(TClssCalculo& parte);
  bool CalculaSalarioFamilia(TClssCalculo& parte);
  void CalculaFGTS(TClssCalculo& parte);
  // An automatic event's entry, from its event, into the type when its amount is not 0.
  void LancaAutomatico(TClssTipoMovto& tipo, const TLancamentoAutomatico& lancamento);

  TClssMovtoFuncionarioCtrl& m_ctrl;
};
