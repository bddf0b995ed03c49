/*
 * Holds one S-2500 event in memory as a tree: the employer, the lawsuit, and the worker with a
 * list of contracts, each with its amounts and a list of periods. Groups that are plain members
 * exist from the start; those wrapped in TSobDemanda come into being when their accessor is
 * called. LeINI fills the tree from INI text, and the private Gera methods take its parts by const
 * reference. The collection classes at the end tie the event to its type code so that it can be
 * kept in a list of events.
 */
#pragma once

#include <QDate>
#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposRemuneracao.h"
#include "esocial/framework/GruposVinculo.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/eSocialEvento.h"
#include "foundation/NumeroDecimal.h"

// The groups of S-2500, a labour lawsuit or conciliation of one worker. Other
// events declare classes of these names with other members (TInfoDeslig,
// TIdeEstab, TInfoFGTS…), hence the namespace. A group exists only once
// something asked for it: the writer leaves out what nobody gave.
namespace s2500 {

class TIdeResp {
 public:
  tpTpInsc tpInsc{};
  QString nrInsc;
};

// Adds ideResp to the employer shared with other events. Deriving from TIdeEmpregador lets this
// object be passed wherever the shared one is expected.
class TIdeEmpregadorS2500 : public TIdeEmpregador {
 public:
  // The call itself makes the group, which is why it is not const. Code that only wants to look
  // must ask TemIdeResp() or take ideRespCriado(), or an empty group joins the event. The same
  // three accessors repeat for the other optional groups below.
  TIdeResp& ideResp() { return m_ideResp.Obtem(); }
  bool TemIdeResp() const { return m_ideResp.Existe(); }
  const TIdeResp* ideRespCriado() const { return m_ideResp.Criado(); }

 private:
  TSobDemanda<TIdeResp> m_ideResp;
};

class TInfoProcJud {
 public:
  QDate dtSent;
  QString ufVara;
  int codMunic = 0;
  int idVara = 0;
};

class TInfoCCP {
 public:
  QDate dtCCP;
  tpTpCCP tpCCP{};
  QString cnpjCCP;
};

// The two groups are independent: LeINI fills each from its own section and does not consult
// origem, so nothing here keeps both from existing at once.
class TDadosCompl {
 public:
  TInfoProcJud& infoProcJud() { return m_infoProcJud.Obtem(); }
  bool TemInfoProcJud() const { return m_infoProcJud.Existe(); }
  const TInfoProcJud* infoProcJudCriado() const { return m_infoProcJud.Criado(); }
  TInfoCCP& infoCCP() { return m_infoCCP.Obtem(); }
  bool TemInfoCCP() const { return m_infoCCP.Existe(); }
  const TInfoCCP* infoCCPCriado() const { return m_infoCCP.Criado(); }

 private:
  TSobDemanda<TInfoProcJud> m_infoProcJud;
  TSobDemanda<TInfoCCP> m_infoCCP;
};

class TInfoProcesso {
 public:
  // Value-initialised, so it starts at the enumerator whose value is zero. A field never filled
  // therefore looks the same as one filled with that code.
  tpOrigem origem{};
  QString nrProcTrab;
  QString obsProcTrab;
  TDadosCompl dadosCompl;
};

class TDependenteCollectionItemS2500 {
 public:
  QString cpfDep;
  // Starts at an explicit "not informed" value, so a kind nobody gave stays distinct from a real
  // code. Fields initialised with plain {} cannot make that difference.
  tpTpDep tpDep = tpTpDep::vNaoInformado;
  QString descDep;
};
class TDependenteCollectionS2500 : public TListaeSocial<TDependenteCollectionItemS2500> {};

// Adds dtRemun to the shared wage group. In the INI reading this date is also the key that ends
// the list, so a section with an empty dtRemun is not an item but the end.
class TRemuneracaoCollectionItem : public TRemuneracao {
 public:
  QDate dtRemun;
};
class TRemuneracaoCollection : public TListaeSocial<TRemuneracaoCollectionItem> {};

// The first three fields are read in every layout. The reader fills pensAlim, percAliment and
// vrAlim only from S-1.2 on; before that they keep their initial values and pensAlimInformado
// stays false.
class TInfoDeslig {
 public:
  QDate dtDeslig;
  QString mtvDeslig;
  QDate dtProjFimAPI;
  tpPensAlim pensAlim{};
  TNumeroDecimal percAliment;
  TNumeroDecimal vrAlim;
  // pensAlim was given (its first code "0" is a real answer).
  bool pensAlimInformado = false;
};

// Any subgroup below brings this group into being. With only a sucessaoVinc01 section in the INI,
// the reader makes infoCompl, infoVinc and sucessaoVinc, while the four fields here keep their
// initial values. Finding the group therefore does not prove that its own section was given.
class TInfoVinc {
 public:
  tpTpRegTrab tpRegTrab{};
  tpTpRegPrev tpRegPrev{};
  QDate dtAdm;
  tpTmpParc tmpParc = tpTmpParc::vNaoInformado;

  TDuracao& duracao() { return m_duracao.Obtem(); }
  bool TemDuracao() const { return m_duracao.Existe(); }
  const TDuracao* duracaoCriado() const { return m_duracao.Criado(); }
  // The list as a whole is on demand, not just its items: the reader asks for it only when it has
  // an observation to add, so an event without observations has no list at all.
  TObservacoesCollection& observacoes() { return m_observacoes.Obtem(); }
  bool TemObservacoes() const { return m_observacoes.Existe(); }
  const TObservacoesCollection* observacoesCriado() const { return m_observacoes.Criado(); }
  TSucessaoVinc& sucessaoVinc() { return m_sucessaoVinc.Obtem(); }
  bool TemSucessaoVinc() const { return m_sucessaoVinc.Existe(); }
  const TSucessaoVinc* sucessaoVincCriado() const { return m_sucessaoVinc.Criado(); }
  TInfoDeslig& infoDeslig() { return m_infoDeslig.Obtem(); }
  bool TemInfoDeslig() const { return m_infoDeslig.Existe(); }
  const TInfoDeslig* infoDesligCriado() const { return m_infoDeslig.Criado(); }

 private:
  TSobDemanda<TDuracao> m_duracao;
  TSobDemanda<TObservacoesCollection> m_observacoes;
  TSobDemanda<TSucessaoVinc> m_sucessaoVinc;
  TSobDemanda<TInfoDeslig> m_infoDeslig;
};

class TInfoTerm {
 public:
  QDate dtTerm;
  QString mtvDesligTSV;
};

// infoVinc and infoTerm sit side by side and the class does not make them exclude each other;
// which of them exist depends only on the sections given.
class TInfoCompl {
 public:
  QString codCBO;
  tpNatAtividade natAtividade{};

  TRemuneracaoCollection& remuneracao() { return m_remuneracao.Obtem(); }
  bool TemRemuneracao() const { return m_remuneracao.Existe(); }
  const TRemuneracaoCollection* remuneracaoCriado() const { return m_remuneracao.Criado(); }
  TInfoVinc& infoVinc() { return m_infoVinc.Obtem(); }
  bool TemInfoVinc() const { return m_infoVinc.Existe(); }
  const TInfoVinc* infoVincCriado() const { return m_infoVinc.Criado(); }
  TInfoTerm& infoTerm() { return m_infoTerm.Obtem(); }
  bool TemInfoTerm() const { return m_infoTerm.Existe(); }
  const TInfoTerm* infoTermCriado() const { return m_infoTerm.Criado(); }

 private:
  TSobDemanda<TRemuneracaoCollection> m_remuneracao;
  TSobDemanda<TInfoVinc> m_infoVinc;
  TSobDemanda<TInfoTerm> m_infoTerm;
};

class TMudCategAtivCollectionItem {
 public:
  int codCateg = 0;
  tpNatAtividade natAtividade{};
  QDate dtMudCategAtiv;
};
class TMudCategAtivCollection : public TListaeSocial<TMudCategAtivCollectionItem> {};

class TUnicContrCollectionItem {
 public:
  QString matUnic;
  int codCateg = 0;
  QDate dtInicio;
};
class TUnicContrCollection : public TListaeSocial<TUnicContrCollectionItem> {};

class TAbonoCollectionItem {
 public:
  QString anoBase;
};
class TAbonoCollection : public TListaeSocial<TAbonoCollectionItem> {};

// A plain member of each period, so its four amounts are there as soon as the period is. Only
// infoAgNocivo has to be asked for.
class TbaseCalculo {
 public:
  TNumeroDecimal vrBcCpMensal;
  TNumeroDecimal vrBcCp13;
  TNumeroDecimal vrBcFgts;
  TNumeroDecimal vrBcFgts13;
  TInfoAgNocivo& infoAgNocivo() { return m_infoAgNocivo.Obtem(); }
  bool TemInfoAgNocivo() const { return m_infoAgNocivo.Existe(); }
  const TInfoAgNocivo* infoAgNocivoCriado() const { return m_infoAgNocivo.Criado(); }

 private:
  TSobDemanda<TInfoAgNocivo> m_infoAgNocivo;
};

// Carries the fields of two layout generations. The INI reader fills vrBcFgtsGuia, vrBcFgts13Guia
// and pagDireto up to S-1.1, and the other three from S-1.2 on, so one of the two sets keeps its
// initial values.
class TInfoFGTS {
 public:
  TNumeroDecimal vrBcFgtsGuia;
  TNumeroDecimal vrBcFgts13Guia;
  tpSimNao pagDireto{};
  TNumeroDecimal vrBcFGTSProcTrab;
  TNumeroDecimal vrBcFGTSSefip;
  TNumeroDecimal vrBcFGTSDecAnt;
};

class TBaseMudCateg {
 public:
  int codCateg = 0;
  TNumeroDecimal vrBcCPrev;
};

class TIdePeriodoCollectionItem {
 public:
  // yyyy-mm.
  QString perRef;
  TbaseCalculo baseCalculo;
  TInfoFGTS& infoFGTS() { return m_infoFGTS.Obtem(); }
  bool TemInfoFGTS() const { return m_infoFGTS.Existe(); }
  const TInfoFGTS* infoFGTSCriado() const { return m_infoFGTS.Criado(); }
  TBaseMudCateg& baseMudCateg() { return m_baseMudCateg.Obtem(); }
  bool TemBaseMudCateg() const { return m_baseMudCateg.Existe(); }
  const TBaseMudCateg* baseMudCategCriado() const { return m_baseMudCateg.Criado(); }

 private:
  TSobDemanda<TInfoFGTS> m_infoFGTS;
  TSobDemanda<TBaseMudCateg> m_baseMudCateg;
};
class TIdePeriodoCollection : public TListaeSocial<TIdePeriodoCollectionItem> {};

// The five TNumeroDecimal amounts belong to layouts up to S-1.1: the reader demands them there and
// does not look at them from S-1.2 on. The remaining fields are read in every layout.
class TInfoVlr {
 public:
  QString compIni;
  QString compFim;
  tpRepercProc repercProc{};
  TNumeroDecimal vrRemun;
  TNumeroDecimal vrAPI;
  TNumeroDecimal vr13API;
  TNumeroDecimal vrInden;
  TNumeroDecimal vrBaseIndenFGTS;
  // Can hold "not informed", like indenSD and indenAbono below. repercProc and indReperc have no
  // such value here and start at their zero enumerator.
  tpSimNaoFacultativo pagDiretoResc = tpSimNaoFacultativo::vNaoInformado;
  tpIndReperc indReperc{};
  tpSimFacultativo indenSD = tpSimFacultativo::vNaoInformado;
  tpSimFacultativo indenAbono = tpSimFacultativo::vNaoInformado;

  TAbonoCollection& abono() { return m_abono.Obtem(); }
  bool TemAbono() const { return m_abono.Existe(); }
  const TAbonoCollection* abonoCriado() const { return m_abono.Criado(); }
  TIdePeriodoCollection& idePeriodo() { return m_idePeriodo.Obtem(); }
  bool TemIdePeriodo() const { return m_idePeriodo.Existe(); }
  const TIdePeriodoCollection* idePeriodoCriado() const { return m_idePeriodo.Criado(); }

 private:
  TSobDemanda<TAbonoCollection> m_abono;
  TSobDemanda<TIdePeriodoCollection> m_idePeriodo;
};

// Takes tpInsc and nrInsc from TInscricao. infoVlr is a plain member, so an establishment has its
// amounts group from the start.
class TIdeEstab : public TInscricao {
 public:
  TInfoVlr infoVlr;
};

// One contract of the worker. The INI reader fills its own fields from infoContrNN and the groups
// below it from other sections that carry the same NN.
class TInfoContrCollectionItem {
 public:
  tpTpContrProcTrab tpContr{};
  tpSimNao indContr{};
  QDate dtAdmOrig;
  tpSimNaoFacultativo indReint = tpSimNaoFacultativo::vNaoInformado;
  tpSimNao indCateg{};
  tpSimNao indNatAtiv{};
  tpSimNao indMotDeslig{};
  tpSimNaoFacultativo indUnic = tpSimNaoFacultativo::vNaoInformado;
  QString matricula;
  int codCateg = 0;
  QDate dtInicio;

  TInfoCompl& infoCompl() { return m_infoCompl.Obtem(); }
  bool TemInfoCompl() const { return m_infoCompl.Existe(); }
  const TInfoCompl* infoComplCriado() const { return m_infoCompl.Criado(); }
  // Hangs directly on the contract, beside infoCompl and not inside it, so reading a change of
  // category does not create infoCompl.
  TMudCategAtivCollection& mudCategAtiv() { return m_mudCategAtiv.Obtem(); }
  bool TemMudCategAtiv() const { return m_mudCategAtiv.Existe(); }
  const TMudCategAtivCollection* mudCategAtivCriado() const { return m_mudCategAtiv.Criado(); }
  TUnicContrCollection& unicContr() { return m_unicContr.Obtem(); }
  bool TemUnicContr() const { return m_unicContr.Existe(); }
  const TUnicContrCollection* unicContrCriado() const { return m_unicContr.Criado(); }

  // The one group here that is not on demand: it has no Tem accessor, and every contract carries
  // it even when the INI has no section for it.
  TIdeEstab ideEstab;

 private:
  TSobDemanda<TInfoCompl> m_infoCompl;
  TSobDemanda<TMudCategAtivCollection> m_mudCategAtiv;
  TSobDemanda<TUnicContrCollection> m_unicContr;
};
class TInfoContrCollection : public TListaeSocial<TInfoContrCollectionItem> {};

// Both lists are made by the first item read into them, so a worker without dependants has no
// dependente list, not an empty one.
class TIdeTrab {
 public:
  QString cpfTrab;
  QString nmTrab;
  QDate dtNascto;
  TDependenteCollectionS2500& dependente() { return m_dependente.Obtem(); }
  bool TemDependente() const { return m_dependente.Existe(); }
  const TDependenteCollectionS2500* dependenteCriado() const { return m_dependente.Criado(); }
  TInfoContrCollection& infoContr() { return m_infoContr.Obtem(); }
  bool TemInfoContr() const { return m_infoContr.Existe(); }
  const TInfoContrCollection* infoContrCriado() const { return m_infoContr.Criado(); }

 private:
  TSobDemanda<TDependenteCollectionS2500> m_dependente;
  TSobDemanda<TInfoContrCollection> m_infoContr;
};

}  // namespace s2500

// S-2500: what a labour court or a conciliation commission decided for one
// worker. It has no reader of its XML: one loaded from XML is kept as it came.
class TEvtProcTrab : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;
  TIdeEvento2 ideEvento;
  s2500::TIdeEmpregadorS2500 ideEmpregador;
  s2500::TIdeTrab ideTrab;
  s2500::TInfoProcesso infoProcesso;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

 private:
  void GeraIdeEmpregadorS2500();
  void GeraInfoProcesso();
  void GeraIdeTrab();
  // The const parameter shuts out the creating accessors at compile time, so writing a contract
  // cannot add groups to it by accident. The Gera methods that follow rely on the same thing.
  void GeraInfoContr(const s2500::TInfoContrCollectionItem& contrato);
  void GeraInfoCompl(const s2500::TInfoCompl& infoCompl);
  void GeraInfoVinc(const s2500::TInfoVinc& infoVinc);
  void GeraInfoVlr(const s2500::TInfoVlr& infoVlr);
  void GeraIdePeriodo(const s2500::TIdePeriodoCollectionItem& periodo);
};

class TS2500CollectionItem : public TItemDeEvento<TEvtProcTrab, TTipoEvento::teS2500> {
 public:
  using TItemDeEvento::TItemDeEvento;
  // Const on the item does not extend to the event: even a const item hands out an event that can
  // be changed.
  TEvtProcTrab& evtProcTrab() const { return Evento(); }
};
class TS2500Collection : public TListaDeEventos<TS2500CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
