/*
 * Holds one S-2501 event as a tree of plain objects and declares the methods that write it as XML.
 * A caller fills ideProc and the ideTrab list, directly or through LeINI; the private Gera methods
 * then go down from each worker to its periods, withheld taxes and complementary data. Groups kept
 * in a TSobDemanda are reached in two ways: the plain accessor is for filling one, the Tem and
 * Criado forms for asking whether it is there. TS2501Collection lists such events as items of type
 * teS2501.
 */
#pragma once

#include <QDate>
#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposDoIRComplementar.h"
#include "esocial/framework/GruposDoProcessoTrabalhista.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposRemuneracao.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/eSocialEvento.h"
#include "foundation/NumeroDecimal.h"

// The groups of S-2501. S-1210, S-5002 and S-5501 have groups of the same
// names and other contents (benefPen, infoValores and infoProcRet are the same
// groups over its own lists; infoCRContrib and the amount of infoCRIRRF are
// S-5501's).
namespace s2501 {

class TIdeProc {
 public:
  QString nrProcTrab;
  // "YYYY-MM".
  QString perApurPgto;
  QString obs;
};

using processoTrabalhista::TInfoCRContribCollectionItem;
using processoTrabalhista::TInfoCRContribCollection;

class TCalcTribCollectionItem {
 public:
  // Plain text, so the class does not check its shape; a caller can store something that is not a
  // period.
  QString perRef;
  TNumeroDecimal vrBcCpMensal;
  TNumeroDecimal vrBcCp13;
  TNumeroDecimal vrRendIRRF;
  TNumeroDecimal vrRendIRRF13;

  // Not const and returns a reference, so it is the accessor for filling the group. Code that only
  // wants to know whether contributions were given should use one of the two const forms below.
  TInfoCRContribCollection& infoCRContrib() { return m_infoCRContrib.Obtem(); }
  bool TemInfoCRContrib() const { return m_infoCRContrib.Existe(); }
  // A pointer to test before use: it can be called on a const item, which the Gera methods
  // receive, where the filling accessor cannot.
  const TInfoCRContribCollection* infoCRContribCriado() const { return m_infoCRContrib.Criado(); }

 private:
  TSobDemanda<TInfoCRContribCollection> m_infoCRContrib;
};
class TCalcTribCollection : public TListaeSocial<TCalcTribCollectionItem> {};

class TinfoIRCollectionItem {
 public:
  TNumeroDecimal vrRendTrib;
  TNumeroDecimal vrRendTrib13;
  TNumeroDecimal vrRendMoleGrave;
  TNumeroDecimal vrRendIsen65;
  TNumeroDecimal vrJurosMora;
  TNumeroDecimal vrRendIsenNTrib;
  QString descIsenNTrib;
  TNumeroDecimal vrPrevOficial;
};
class TinfoIRCollection : public TListaeSocial<TinfoIRCollectionItem> {};

class TdedDepenCollectionItem {
 public:
  // The initialiser matters: without it a new item would carry an indeterminate int. An item
  // nobody filled reads as 0.
  int tpRend = 0;
  QString cpfDep;
  TNumeroDecimal vlrDeducao;
};
class TdedDepenCollection : public TListaeSocial<TdedDepenCollectionItem> {};

class TpenAlimCollectionItem {
 public:
  int tpRend = 0;
  QString cpfDep;
  TNumeroDecimal vlrPensao;
};
class TpenAlimCollection : public TListaeSocial<TpenAlimCollectionItem> {};

using irComplementar::TbenefPenCollectionItem;
using irComplementar::TbenefPenCollection;

class TdedSuspCollectionItem {
 public:
  // The braces value-initialise the member; without them a new item would hold an indeterminate
  // code.
  tpIndTpDeducaoSusp indTpDeducao{};
  TNumeroDecimal vlrDedSusp;

  TbenefPenCollection& benefPen() { return m_benefPen.Obtem(); }
  bool TemBenefPen() const { return m_benefPen.Existe(); }
  const TbenefPenCollection* benefPenCriado() const { return m_benefPen.Criado(); }

 private:
  TSobDemanda<TbenefPenCollection> m_benefPen;
};
class TdedSuspCollection : public TListaeSocial<TdedSuspCollectionItem> {};

using TinfoValoresCollectionItem = irComplementar::TinfoValoresItem<TdedSuspCollection>;
// The chain is declared from the inside out, because each item template needs the list below it:
// benefPen goes into dedSusp, dedSusp into infoValores, infoValores into infoProcRet.
class TinfoValoresCollection : public TListaeSocial<TinfoValoresCollectionItem> {};

using TinfoProcRetCollectionItem = irComplementar::TinfoProcRetItem<TinfoValoresCollection>;
class TinfoProcRetCollection : public TListaeSocial<TinfoProcRetCollectionItem> {};

// The withheld tax S-5501 gives back, with what S-2501 details of it.
class TInfoCRIRRFCollectionItem : public processoTrabalhista::TValorDoCodigoDeReceita {
 public:
  // The five groups of a withheld tax are held apart from one another, so filling the incomes here
  // does not make the deductions or the lawsuits exist.
  TinfoIRCollection& infoIR() { return m_infoIR.Obtem(); }
  bool TemInfoIR() const { return m_infoIR.Existe(); }
  const TinfoIRCollection* infoIRCriado() const { return m_infoIR.Criado(); }
  // A single group, unlike its four siblings, which are lists: there is one set of these data per
  // revenue code and no item to add.
  TInfoRRA& infoRRA() { return m_infoRRA.Obtem(); }
  bool TemInfoRRA() const { return m_infoRRA.Existe(); }
  const TInfoRRA* infoRRACriado() const { return m_infoRRA.Criado(); }
  TdedDepenCollection& dedDepen() { return m_dedDepen.Obtem(); }
  bool TemDedDepen() const { return m_dedDepen.Existe(); }
  const TdedDepenCollection* dedDepenCriado() const { return m_dedDepen.Criado(); }
  TpenAlimCollection& penAlim() { return m_penAlim.Obtem(); }
  bool TemPenAlim() const { return m_penAlim.Existe(); }
  const TpenAlimCollection* penAlimCriado() const { return m_penAlim.Criado(); }
  TinfoProcRetCollection& infoProcRet() { return m_infoProcRet.Obtem(); }
  bool TemInfoProcRet() const { return m_infoProcRet.Existe(); }
  const TinfoProcRetCollection* infoProcRetCriado() const { return m_infoProcRet.Criado(); }

 private:
  TSobDemanda<TinfoIRCollection> m_infoIR;
  TSobDemanda<TInfoRRA> m_infoRRA;
  TSobDemanda<TdedDepenCollection> m_dedDepen;
  TSobDemanda<TpenAlimCollection> m_penAlim;
  TSobDemanda<TinfoProcRetCollection> m_infoProcRet;
};
class TInfoCRIRRFCollection : public TListaeSocial<TInfoCRIRRFCollectionItem> {};

class TinfoDepCollectionItem {
 public:
  QString cpfDep;
  QDate dtNascto;
  QString nome;
  // Starts as not told, which keeps an answer nobody gave apart from an explicit yes or no. tpDep
  // below follows the same rule.
  tpSimNaoFacultativo depIRRF = tpSimNaoFacultativo::vNaoInformado;
  tpTpDep tpDep = tpTpDep::vNaoInformado;
  QString descrDep;
};
class TinfoDepCollection : public TListaeSocial<TinfoDepCollectionItem> {};

class TinfoIRComplem {
 public:
  // A default QDate is null, so a report date that was never set can be told from a real one with
  // isNull().
  QDate dtLaudo;

  TinfoDepCollection& infoDep() { return m_infoDep.Obtem(); }
  bool TemInfoDep() const { return m_infoDep.Existe(); }
  const TinfoDepCollection* infoDepCriado() const { return m_infoDep.Criado(); }

 private:
  TSobDemanda<TinfoDepCollection> m_infoDep;
};

class TIdeTrabCollectionItem {
 public:
  QString cpfTrab;

  // A worker may have calcTrib, infoCRIRRF and infoIRComplem in different combinations, since each
  // has its own on-demand holder. Use TemCalcTrib() to ask about the periods without going through
  // this filling accessor.
  TCalcTribCollection& calcTrib() { return m_calcTrib.Obtem(); }
  bool TemCalcTrib() const { return m_calcTrib.Existe(); }
  const TCalcTribCollection* calcTribCriado() const { return m_calcTrib.Criado(); }
  TInfoCRIRRFCollection& infoCRIRRF() { return m_infoCRIRRF.Obtem(); }
  bool TemInfoCRIRRF() const { return m_infoCRIRRF.Existe(); }
  const TInfoCRIRRFCollection* infoCRIRRFCriado() const { return m_infoCRIRRF.Criado(); }
  TinfoIRComplem& infoIRComplem() { return m_infoIRComplem.Obtem(); }
  bool TemInfoIRComplem() const { return m_infoIRComplem.Existe(); }
  const TinfoIRComplem* infoIRComplemCriado() const { return m_infoIRComplem.Criado(); }

 private:
  TSobDemanda<TCalcTribCollection> m_calcTrib;
  TSobDemanda<TInfoCRIRRFCollection> m_infoCRIRRF;
  TSobDemanda<TinfoIRComplem> m_infoIRComplem;
};
class TIdeTrabCollection : public TListaeSocial<TIdeTrabCollectionItem> {};

}  // namespace s2501

// S-2501: the contributions and income tax a labour lawsuit's payment gives
// rise to, per worker and period. Below ideProc every group is an element
// carrying its values as attributes. It has no reader of its XML: one loaded
// from XML is kept as it came.
class TEvtContProc : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  s2501::TIdeProc ideProc;
  // The root of the repeated data: one item per worker, each with its own periods and taxes. Two
  // items with the same cpfTrab are not merged or refused by the types here.
  s2501::TIdeTrabCollection ideTrab;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

 private:
  void GeraIdeProc();
  // Takes the worker as const, so it can reach the optional groups only through their Tem and
  // Criado forms. The other group writers below do likewise, which keeps writing the XML from
  // changing the event.
  void GeraIdeTrab(const s2501::TIdeTrabCollectionItem& trabalhador);
  void GeraCalcTrib(const s2501::TCalcTribCollectionItem& periodo);
  void GeraInfoCRContrib(const s2501::TInfoCRContribCollectionItem& contribuicao);
  void GeraInfoCRIRRF(const s2501::TInfoCRIRRFCollectionItem& retencao);
  void GeraInfoIR(const s2501::TinfoIRCollectionItem& rendimentos);
  void GeraInfoRRA(const TInfoRRA& rra);
  void GeraDespProcJud(const TDespProcJud& despesas);
  void GeraIdeAdv(const TIdeAdvCollectionItem& advogado);
  void GeraDedDepen(const s2501::TdedDepenCollectionItem& deducao);
  void GeraPenAlim(const s2501::TpenAlimCollectionItem& pensao);
  // First of four nested writers that mirror the types: lawsuit, its amounts, the suspended
  // deductions in them and the beneficiaries of those deductions.
  void GeraInfoProcRet(const s2501::TinfoProcRetCollectionItem& processo);
  void GeraInfoValores(const s2501::TinfoValoresCollectionItem& valores);
  void GeraDedSusp(const s2501::TdedSuspCollectionItem& deducao);
  void GeraBenefPen(const s2501::TbenefPenCollectionItem& beneficiario);
  void GeraInfoIRComplem(const s2501::TinfoIRComplem& complemento);
  void GeraInfoDep(const s2501::TinfoDepCollectionItem& dependente);
  // `<nome atributos>`, the children written by `filhos`, `</nome>`.
  template <typename F>
  void Elemento(const char* nome, const QString& atributos, F filhos);
};

// Ties the event class to its type code at compile time, so an item of this list cannot be made
// for another event type.
class TS2501CollectionItem : public TItemDeEvento<TEvtContProc, TTipoEvento::teS2501> {
 public:
  using TItemDeEvento::TItemDeEvento;
  // Const on the item but not on the event: a const item still hands out an event that can be
  // changed.
  TEvtContProc& evtContProc() const { return Evento(); }
};

class TS2501Collection : public TListaDeEventos<TS2501CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
