/*
 * Models one S-1210 event as a tree of data classes and declares the event class that fills the
 * tree from INI text and writes it as XML. The tree hangs from ideBenef, which holds the payments
 * as a list and, on demand, the deduction for dependants and the complementary income-tax data.
 * LeINI fills it from the top down, and the Gera helpers take the same groups by const reference.
 * Optional groups sit in TSobDemanda: the accessor that returns a reference creates the group, so
 * code that only wants to look must use the Tem or Criado accessor instead.
 */
#pragma once

#include <QDate>
#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposDoIRComplementar.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposRemuneracao.h"
#include "esocial/framework/GruposVinculo.h"
#include "esocial/framework/eSocialEvento.h"

// The groups of S-1210. The return readers and other events have classes of
// some of these names (TIdeBenef, TinfoIRComplem, TInfoPgtoExt…) with other
// members, hence the namespace.
namespace esS1210 {

// Reached through TIdeBenef::deps(), which LeINI calls only when the deps section has its
// vrDedDep, so the group otherwise stays absent.
class TDeps {
 public:
  TNumeroDecimal vrDedDep;
};

// A rubric of the payment detail that may carry alimony.
class TRubricasComPensaoItem : public TRubricaCollectionItem {
 public:
  // Creates the list on first use. Calling it just to look would make TemPenAlim() true for a
  // rubric that has no alimony.
  TPensaoAlimCollection& penAlim() { return m_penAlim.Obtem(); }
  bool TemPenAlim() const { return m_penAlim.Existe(); }
  // The way in for const code, which cannot call penAlim(); it returns a pointer because there may
  // be no list.
  const TPensaoAlimCollection* penAlimCriado() const { return m_penAlim.Criado(); }

 private:
  TSobDemanda<TPensaoAlimCollection> m_penAlim;
};
class TRubricasComPensaoCollection : public TListaeSocial<TRubricasComPensaoItem> {};

// The two rubric lists have different item types: those of retPgtoTot may carry alimony, those of
// infoPgtoParc may not. The INI reader therefore fills them with different functions.
class TdetPgtoFlItem {
 public:
  QString perRef;
  QString ideDmDev;
  // The braces set the enum to its zero value, so an item filled by code that skips this field
  // does not carry an indeterminate one.
  tpSimNao indPgtoTt{};
  TNumeroDecimal vrLiq;
  QString nrRecArq;

  TRubricasComPensaoCollection& retPgtoTot() { return m_retPgtoTot.Obtem(); }
  bool TemRetPgtoTot() const { return m_retPgtoTot.Existe(); }
  const TRubricasComPensaoCollection* retPgtoTotCriado() const { return m_retPgtoTot.Criado(); }
  TRubricaCollection& infoPgtoParc() { return m_infoPgtoParc.Obtem(); }
  bool TemInfoPgtoParc() const { return m_infoPgtoParc.Existe(); }
  const TRubricaCollection* infoPgtoParcCriado() const { return m_infoPgtoParc.Criado(); }

 private:
  TSobDemanda<TRubricasComPensaoCollection> m_retPgtoTot;
  TSobDemanda<TRubricaCollection> m_infoPgtoParc;
};
class TdetPgtoFlCollection : public TListaeSocial<TdetPgtoFlItem> {};

// One per payment, where detPgtoFl is a list. Both its rubric lists are plain, and the INI reader
// does not read matricula for them.
class TDetPgtoBenPr {
 public:
  QString perRef;
  QString ideDmDev;
  tpSimNao indPgtoTt{};
  TNumeroDecimal vrLiq;

  TRubricaCollection& retPgtoTot() { return m_retPgtoTot.Obtem(); }
  bool TemRetPgtoTot() const { return m_retPgtoTot.Existe(); }
  const TRubricaCollection* retPgtoTotCriado() const { return m_retPgtoTot.Criado(); }
  TRubricaCollection& infoPgtoParc() { return m_infoPgtoParc.Obtem(); }
  bool TemInfoPgtoParc() const { return m_infoPgtoParc.Existe(); }
  const TRubricaCollection* infoPgtoParcCriado() const { return m_infoPgtoParc.Criado(); }

 private:
  TSobDemanda<TRubricaCollection> m_retPgtoTot;
  TSobDemanda<TRubricaCollection> m_infoPgtoParc;
};

class TDetPgtoFerItem {
 public:
  int codCateg = 0;
  QDate dtIniGoz;
  int qtDias = 0;
  TNumeroDecimal vrLiq;
  QString matricula;
  // A plain member with no Tem accessor, so an empty list is the only sign that there are no
  // rubrics.
  TRubricasComPensaoCollection detRubrFer;
};
class TDetPgtoFerCollection : public TListaeSocial<TDetPgtoFerItem> {};

class TInfoPgtoAntItem {
 public:
  tpCodIncIRRF tpBcIRRF{};
  TNumeroDecimal vrBcIRRF;
};
class TInfoPgtoAntCollection : public TListaeSocial<TInfoPgtoAntItem> {};

class TDetPgtoAntItem {
 public:
  int codCateg = 0;
  TInfoPgtoAntCollection infoPgtoAnt;
};
class TDetPgtoAntCollection : public TListaeSocial<TDetPgtoAntItem> {};

// Both parts are filled from the single INI section idePgtoExt, the country and the address side
// by side.
class TPgtoExt {
 public:
  TIdePais idePais;
  TEndExt endExt;
};

// A second form of the payment abroad, beside TPgtoExt, with its own address type. The INI reader
// fills the two from different sections and copies nothing between them.
class TInfoPgtoExt {
 public:
  tpIndNIF indNIF{};
  QString nifBenef;
  int frmTribut = 0;
  TEndExtV110 endExt;
};

// The period, statement and net value exist here and again in some of the details. The INI reader
// takes each from its own section, so a value set here does not reach detPgtoFl or detPgtoBenPr.
class TInfoPgtoItem {
 public:
  QDate dtPgto;
  tpTpPgto tpPgto{};
  tpSimNao indResBr{};
  QString perRef;
  QString ideDmDev;
  TNumeroDecimal vrLiq;
  // The country of residence abroad ("105" is Brazil).
  QString paisResidExt;
  TdetPgtoFlCollection detPgtoFl;
  // Part of every payment, so its presence says nothing; only its contents tell whether it was
  // filled.
  TPgtoExt idePgtoExt;

  TDetPgtoBenPr& detPgtoBenPr() { return m_detPgtoBenPr.Obtem(); }
  bool TemDetPgtoBenPr() const { return m_detPgtoBenPr.Existe(); }
  const TDetPgtoBenPr* detPgtoBenPrCriado() const { return m_detPgtoBenPr.Criado(); }
  TDetPgtoFerCollection& detPgtoFer() { return m_detPgtoFer.Obtem(); }
  bool TemDetPgtoFer() const { return m_detPgtoFer.Existe(); }
  const TDetPgtoFerCollection* detPgtoFerCriado() const { return m_detPgtoFer.Criado(); }
  TDetPgtoAntCollection& detPgtoAnt() { return m_detPgtoAnt.Obtem(); }
  bool TemDetPgtoAnt() const { return m_detPgtoAnt.Existe(); }
  const TDetPgtoAntCollection* detPgtoAntCriado() const { return m_detPgtoAnt.Criado(); }
  // The INI reader calls this for every payment, so after LeINI TemInfoPgtoExt() is true even for
  // a payment made in Brazil.
  TInfoPgtoExt& infoPgtoExt() { return m_infoPgtoExt.Obtem(); }
  bool TemInfoPgtoExt() const { return m_infoPgtoExt.Existe(); }
  const TInfoPgtoExt* infoPgtoExtCriado() const { return m_infoPgtoExt.Criado(); }

 private:
  TSobDemanda<TDetPgtoBenPr> m_detPgtoBenPr;
  TSobDemanda<TDetPgtoFerCollection> m_detPgtoFer;
  TSobDemanda<TDetPgtoAntCollection> m_detPgtoAnt;
  TSobDemanda<TInfoPgtoExt> m_infoPgtoExt;
};
class TInfoPgtoCollection : public TListaeSocial<TInfoPgtoItem> {};

// The complementary income-tax information (layout S-1.2).
class TinfoDepCollectionItem {
 public:
  QString cpfDep;
  QDate dtNascto;
  QString nome;
  tpSimNaoFacultativo depIRRF = tpSimNaoFacultativo::vNaoInformado;
  tpTpDep tpDep{};
  QString descrDep;
};
class TinfoDepCollection : public TListaeSocial<TinfoDepCollectionItem> {};

using irComplementar::TdedDepenCollectionItem;
using irComplementar::TdedDepenCollection;
using irComplementar::TpenAlimCollectionItem;
using irComplementar::TpenAlimCollection;
using irComplementar::TprevidComplCollectionItem;
using irComplementar::TprevidComplCollection;
using irComplementar::TbenefPenCollectionItem;
using irComplementar::TbenefPenCollection;
using irComplementar::TdedSuspCollectionItem;
using irComplementar::TdedSuspCollection;
using irComplementar::TinfoValoresCollectionItem;
using irComplementar::TinfoValoresCollection;

using TinfoProcRetCollectionItem = irComplementar::TinfoProcRetItem<TinfoValoresCollection>;
// Each level's template takes the list type of the level below, so these declarations must stay in
// order from the innermost outwards: values, then processes, then revenue codes.
class TinfoProcRetCollection : public TListaeSocial<TinfoProcRetCollectionItem> {};

using TinfoIRCRCollectionItem = irComplementar::TinfoIRCRItem<TinfoProcRetCollection>;
class TinfoIRCRCollection : public TListaeSocial<TinfoIRCRCollectionItem> {};

using irComplementar::TinfoDepSauCollectionItem;
using irComplementar::TinfoDepSauCollection;
using irComplementar::TplanSaudeCollectionItem;
using irComplementar::TplanSaudeCollection;
using irComplementar::TdetReembCollectionItem;
using irComplementar::TdetReembTitCollectionItem;
using irComplementar::TdetReembDepCollectionItem;
using irComplementar::TdetReembTitCollection;
using irComplementar::TdetReembDepCollection;
using irComplementar::TinfoReembDepCollectionItem;
using irComplementar::TinfoReembDepCollection;
using irComplementar::TInfoReembMedCollectionItem;
using irComplementar::TInfoReembMedCollection;

// A single object gathers all the INI blocks of a beneficiary: their lists are appended one after
// another, while dtLaudo keeps the date of the last block that has one.
class TinfoIRComplem {
 public:
  // A default QDate is null, which stands for a date not given.
  QDate dtLaudo;

  TinfoDepCollection& infoDep() { return m_infoDep.Obtem(); }
  bool TemInfoDep() const { return m_infoDep.Existe(); }
  const TinfoDepCollection* infoDepCriado() const { return m_infoDep.Criado(); }
  TinfoIRCRCollection& infoIRCR() { return m_infoIRCR.Obtem(); }
  bool TemInfoIRCR() const { return m_infoIRCR.Existe(); }
  const TinfoIRCRCollection* infoIRCRCriado() const { return m_infoIRCR.Criado(); }
  TplanSaudeCollection& planSaude() { return m_planSaude.Obtem(); }
  bool TemPlanSaude() const { return m_planSaude.Existe(); }
  const TplanSaudeCollection* planSaudeCriado() const { return m_planSaude.Criado(); }
  TInfoReembMedCollection& infoReembMed() { return m_infoReembMed.Obtem(); }
  bool TemInfoReembMed() const { return m_infoReembMed.Existe(); }
  const TInfoReembMedCollection* infoReembMedCriado() const { return m_infoReembMed.Criado(); }

 private:
  TSobDemanda<TinfoDepCollection> m_infoDep;
  TSobDemanda<TinfoIRCRCollection> m_infoIRCR;
  TSobDemanda<TplanSaudeCollection> m_planSaude;
  TSobDemanda<TInfoReembMedCollection> m_infoReembMed;
};

class TIdeBenef {
 public:
  QString cpfBenef;
  TInfoPgtoCollection infoPgto;

  TDeps& deps() { return m_deps.Obtem(); }
  bool TemDeps() const { return m_deps.Existe(); }
  const TDeps* depsCriado() const { return m_deps.Criado(); }
  // LeINI gets here only after finding a block with content, so TemInfoIRComplem() stays false for
  // a beneficiary without one.
  TinfoIRComplem& infoIRComplem() { return m_infoIRComplem.Obtem(); }
  bool TemInfoIRComplem() const { return m_infoIRComplem.Existe(); }
  const TinfoIRComplem* infoIRComplemCriado() const { return m_infoIRComplem.Criado(); }

 private:
  TSobDemanda<TDeps> m_deps;
  TSobDemanda<TinfoIRComplem> m_infoIRComplem;
};

}  // namespace esS1210

// S-1210: the payments made to one beneficiary in a period, and from S-1.2
// the complementary income-tax data (dependants, deductions, health plans,
// reimbursements). It has no reader of its XML: one loaded from XML is kept
// as it came.
class TEvtPgtos : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento3 ideEvento;
  TIdeEmpregador ideEmpregador;
  esS1210::TIdeBenef ideBenef;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

 private:
  // The const references keep writing free of side effects: calling deps() or another creating
  // accessor inside these helpers does not compile.
  void GeraIdeBenef(const esS1210::TIdeBenef& ideBenef);
  void GeraInfoPgto(const esS1210::TInfoPgtoItem& pagamento);
  void GeraDetPgtoFl(const esS1210::TdetPgtoFlCollection& lista);
  // The same list type serves retPgtoTot in detPgtoFl and detRubrFer in detPgtoFer, so the caller
  // has to name the group.
  void GeraRubricasComPensao(const esS1210::TRubricasComPensaoCollection& lista, const QString& grupo);
  void GeraDetPgtoBenPr(const esS1210::TDetPgtoBenPr& detalhe);
  void GeraDetPgtoFer(const esS1210::TDetPgtoFerCollection& lista);
  void GeraDetPgtoAnt(const esS1210::TDetPgtoAntCollection& lista);
  void GeraInfoPgtoExt(const esS1210::TInfoPgtoExt& infoPgtoExt);
  void GeraInfoIRComplem(const esS1210::TinfoIRComplem& complemento);
  void GeraInfoIRCR(const esS1210::TinfoIRCRCollection& lista);
  void GeraInfoProcRet(const esS1210::TinfoProcRetCollection& lista);
  void GeraPlanSaude(const esS1210::TplanSaudeCollection& lista);
  void GeraInfoReembMed(const esS1210::TInfoReembMedCollection& lista);
  // Whether the payment's country abroad goes out: filled, not Brazil,
  // from S-1.1 and for periods from 2023-03.
  bool GeraPaisResidExt(const esS1210::TInfoPgtoItem& pagamento) const;
};

class TS1210CollectionItem : public TItemDeEvento<TEvtPgtos, TTipoEvento::teS1210> {
 public:
  using TItemDeEvento::TItemDeEvento;
  // Returns a modifiable event even from a const item, so constness of the list does not protect
  // the events in it.
  TEvtPgtos& evtPgtos() const { return Evento(); }
};

// The deleted Adiciona also hides any base overload of that name, so calling it on this list fails
// to compile instead of reaching the base.
class TS1210Collection : public TListaDeEventos<TS1210CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
  // The payment list offers Novo only.
  TS1210CollectionItem& Adiciona() = delete;
};
