#pragma once

// The groups of the complementary income-tax information (infoIRComplem) that
// the payments event S-1210 sends and the totalizer S-5002 gives back alike:
// deductions, alimony, private pension, suspended amounts, health plans and
// medical reimbursements. Each event's namespace names them as its own.
#include <QString>

#include "esocial/framework/GruposRemuneracao.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/esConversaoeSocial.h"
#include "foundation/NumeroDecimal.h"

namespace irComplementar {

class TdedDepenCollectionItem {
 public:
  int tpRend = 0;
  QString cpfDep;
  TNumeroDecimal vlrDedDep;
};
class TdedDepenCollection : public TListaeSocial<TdedDepenCollectionItem> {};

class TpenAlimCollectionItem {
 public:
  int tpRend = 0;
  QString cpfDep;
  TNumeroDecimal vlrDedPenAlim;
};
class TpenAlimCollection : public TListaeSocial<TpenAlimCollectionItem> {};

class TprevidComplCollectionItem {
 public:
  tpTpPrev tpPrev{};
  QString cnpjEntidPC;
  TNumeroDecimal vlrDedPC;
  TNumeroDecimal vlrPatrocFunp;
};
class TprevidComplCollection : public TListaeSocial<TprevidComplCollectionItem> {};

class TbenefPenCollectionItem {
 public:
  QString cpfDep;
  TNumeroDecimal vlrDepenSusp;
};
class TbenefPenCollection : public TListaeSocial<TbenefPenCollectionItem> {};

class TdedSuspCollectionItem {
 public:
  tpIndTpDeducao indTpDeducao{};
  TNumeroDecimal vlrDedSusp;
  QString cnpjEntidPC;
  TNumeroDecimal vlrPatrocFunp;

  TbenefPenCollection& benefPen() { return m_benefPen.Obtem(); }
  bool TemBenefPen() const { return m_benefPen.Existe(); }
  const TbenefPenCollection* benefPenCriado() const { return m_benefPen.Criado(); }

 private:
  TSobDemanda<TbenefPenCollection> m_benefPen;
};
class TdedSuspCollection : public TListaeSocial<TdedSuspCollectionItem> {};

// The amounts of a lawsuit that suspends the tax; S-2501 gives them a dedSusp
// list of its own.
template <typename TdedSuspLista>
class TinfoValoresItem {
 public:
  tpIndApuracao indApuracao{};
  TNumeroDecimal vlrNRetido;
  TNumeroDecimal vlrDepJud;
  TNumeroDecimal vlrCmpAnoCal;
  TNumeroDecimal vlrCmpAnoAnt;
  TNumeroDecimal vlrRendSusp;

  TdedSuspLista& dedSusp() { return m_dedSusp.Obtem(); }
  bool TemDedSusp() const { return m_dedSusp.Existe(); }
  const TdedSuspLista* dedSuspCriado() const { return m_dedSusp.Criado(); }

 private:
  TSobDemanda<TdedSuspLista> m_dedSusp;
};
using TinfoValoresCollectionItem = TinfoValoresItem<TdedSuspCollection>;
class TinfoValoresCollection : public TListaeSocial<TinfoValoresCollectionItem> {};

// A lawsuit that suspends the tax (codSusp: up to 14 digits, kept as typed)
// with the amounts of its periods.
template <typename TinfoValoresLista>
class TinfoProcRetItem {
 public:
  tpTpProcRet tpProcRet{};
  QString nrProcRet;
  QString codSusp;

  TinfoValoresLista& infoValores() { return m_infoValores.Obtem(); }
  bool TemInfoValores() const { return m_infoValores.Existe(); }
  const TinfoValoresLista* infoValoresCriado() const { return m_infoValores.Criado(); }

 private:
  TSobDemanda<TinfoValoresLista> m_infoValores;
};

// A withholding code's deductions, alimony, pension plans and suspending
// lawsuits: the one group the payments sent (S-1210) and the tax the
// government returns (S-5002) both carry.
template <typename TinfoProcRetLista>
class TinfoIRCRItem {
 public:
  QString tpCR;

  TdedDepenCollection& dedDepen() { return m_dedDepen.Obtem(); }
  bool TemDedDepen() const { return m_dedDepen.Existe(); }
  const TdedDepenCollection* dedDepenCriado() const { return m_dedDepen.Criado(); }
  TpenAlimCollection& penAlim() { return m_penAlim.Obtem(); }
  bool TemPenAlim() const { return m_penAlim.Existe(); }
  const TpenAlimCollection* penAlimCriado() const { return m_penAlim.Criado(); }
  TprevidComplCollection& previdCompl() { return m_previdCompl.Obtem(); }
  bool TemPrevidCompl() const { return m_previdCompl.Existe(); }
  const TprevidComplCollection* previdComplCriado() const { return m_previdCompl.Criado(); }
  TinfoProcRetLista& infoProcRet() { return m_infoProcRet.Obtem(); }
  bool TemInfoProcRet() const { return m_infoProcRet.Existe(); }
  const TinfoProcRetLista* infoProcRetCriado() const { return m_infoProcRet.Criado(); }

 private:
  TSobDemanda<TdedDepenCollection> m_dedDepen;
  TSobDemanda<TpenAlimCollection> m_penAlim;
  TSobDemanda<TprevidComplCollection> m_previdCompl;
  TSobDemanda<TinfoProcRetLista> m_infoProcRet;
};

class TinfoDepSauCollectionItem {
 public:
  QString cpfDep;
  TNumeroDecimal vlrSaudeDep;
};
class TinfoDepSauCollection : public TListaeSocial<TinfoDepSauCollectionItem> {};

class TplanSaudeCollectionItem {
 public:
  QString cnpjOper;
  QString regANS;
  TNumeroDecimal vlrSaudeTit;

  TinfoDepSauCollection& infoDepSau() { return m_infoDepSau.Obtem(); }
  bool TemInfoDepSau() const { return m_infoDepSau.Existe(); }
  const TinfoDepSauCollection* infoDepSauCriado() const { return m_infoDepSau.Criado(); }

 private:
  TSobDemanda<TinfoDepSauCollection> m_infoDepSau;
};
class TplanSaudeCollection : public TListaeSocial<TplanSaudeCollectionItem> {};

// A reimbursement of the holder or of a dependant.
class TdetReembCollectionItem {
 public:
  tpTpInsc tpInsc{};
  QString nrInsc;
  TNumeroDecimal vlrReemb;
  TNumeroDecimal vlrReembAnt;
};
using TdetReembTitCollectionItem = TdetReembCollectionItem;
using TdetReembDepCollectionItem = TdetReembCollectionItem;
class TdetReembTitCollection : public TListaeSocial<TdetReembTitCollectionItem> {};
class TdetReembDepCollection : public TListaeSocial<TdetReembDepCollectionItem> {};

class TinfoReembDepCollectionItem {
 public:
  QString cpfBenef;

  TdetReembDepCollection& detReembDep() { return m_detReembDep.Obtem(); }
  bool TemDetReembDep() const { return m_detReembDep.Existe(); }
  const TdetReembDepCollection* detReembDepCriado() const { return m_detReembDep.Criado(); }

 private:
  TSobDemanda<TdetReembDepCollection> m_detReembDep;
};
class TinfoReembDepCollection : public TListaeSocial<TinfoReembDepCollectionItem> {};

class TInfoReembMedCollectionItem {
 public:
  QString indOrgReemb;
  QString cnpjOper;
  QString regANS;

  TdetReembTitCollection& detReembTit() { return m_detReembTit.Obtem(); }
  bool TemDetReembTit() const { return m_detReembTit.Existe(); }
  const TdetReembTitCollection* detReembTitCriado() const { return m_detReembTit.Criado(); }
  TinfoReembDepCollection& infoReembDep() { return m_infoReembDep.Obtem(); }
  bool TemInfoReembDep() const { return m_infoReembDep.Existe(); }
  const TinfoReembDepCollection* infoReembDepCriado() const { return m_infoReembDep.Criado(); }

 private:
  TSobDemanda<TdetReembTitCollection> m_detReembTit;
  TSobDemanda<TinfoReembDepCollection> m_infoReembDep;
};
class TInfoReembMedCollection : public TListaeSocial<TInfoReembMedCollectionItem> {};

}  // namespace irComplementar
