/*
 * Models one payroll rubric: a key held by value, and data on demand that hold the tax codes and
 * four process lists, each on demand too. The event class fills this model from INI or XML and
 * writes it out. Several fields start with a value that means "not informed" or a layout default,
 * and the writer's conditions depend on those starting values.
 */
#pragma once

#include "esocial/framework/EventoDeTabela.h"

// S-1010: one rubric of the payroll and how each tax treats it.
namespace s1010 {

class TIdeRubrica {
 public:
  QString codRubr;
  QString ideTabRubr;
  QString iniValid;
  QString fimValid;
};

// nrProc and codSusp come from TProcesso; this type adds the two codes that the other three lists
// do not have.
class TIdeProcessoCPCollectionItem : public TProcesso {
 public:
  tpTpProc tpProc = tpTpProc::v1;
  tpExtDecisao extDecisao = tpExtDecisao::v1;
};
class TIdeProcessoCPCollection : public TListaeSocial<TIdeProcessoCPCollectionItem> {};
class TProcessoCollection : public TListaeSocial<TProcesso> {};

class TDadosRubrica {
 public:
  QString dscRubr;
  int natRubr = 0;
  tpTpRubr tpRubr = tpTpRubr::v1;
  // The empty braces give the enum its zero value instead of leaving it undefined.
  tpCodIncCP codIncCP{};
  // Holds for objects filled in code. LeSecoesINI sets its own start value, which is v09 from
  // S-1.0 on.
  tpCodIncIRRF codIncIRRF = tpCodIncIRRF::v00;
  tpCodIncFGTS codIncFGTS = tpCodIncFGTS::v00;
  // "99": not informed.
  tpCodIncCPRP codIncCPRP = tpCodIncCPRP::v99;
  // While it has this value the element is not written, in whatever layout.
  tpSimNaoFacultativo tetoRemun = tpSimNaoFacultativo::vNaoInformado;
  QString observacao;

  TIdeProcessoCPCollection& ideProcessoCP() { return m_cp.Obtem(); }
  bool TemIdeProcessoCP() const { return m_cp.Existe(); }
  // Null until the list is first asked for; GeraXML uses it so that writing does not create the
  // list.
  const TIdeProcessoCPCollection* ideProcessoCPCriado() const { return m_cp.Criado(); }
  // GeraXML calls this accessor as well, so after a build the list exists even if nobody filled
  // it. Count() tells whether it holds anything.
  TProcessoCollection& ideProcessoIRRF() { return m_irrf.Obtem(); }
  bool TemIdeProcessoIRRF() const { return m_irrf.Existe(); }
  TProcessoCollection& ideProcessoFGTS() { return m_fgts.Obtem(); }
  bool TemIdeProcessoFGTS() const { return m_fgts.Existe(); }
  // Can be filled under any layout, but is written only up to 2.5.
  TProcessoCollection& ideProcessoSIND() { return m_sind.Obtem(); }
  bool TemIdeProcessoSIND() const { return m_sind.Existe(); }

 private:
  TSobDemanda<TIdeProcessoCPCollection> m_cp;
  TSobDemanda<TProcessoCollection> m_irrf;
  TSobDemanda<TProcessoCollection> m_fgts;
  TSobDemanda<TProcessoCollection> m_sind;
};

class TInfoRubrica : public TComNovaValidade {
 public:
  TIdeRubrica ideRubrica;
  TDadosRubrica& dadosRubrica() { return m_dados.Obtem(); }
  const TDadosRubrica* dadosRubricaCriado() const { return m_dados.Criado(); }

 private:
  TSobDemanda<TDadosRubrica> m_dados;
};

}  // namespace s1010

class TEvtTabRubrica : public TEventoDeTabela {
 public:
  explicit TEvtTabRubrica(TComponenteeSocial* componente) : TEventoDeTabela(componente) {}

  s1010::TInfoRubrica infoRubrica;

  bool GeraXML() override;
  bool TemLeitorXML() const override { return true; }
  // Fills the objects from the event's own XML (the process lists are not
  // read); codes are matched by their number, and an element that is absent
  // leaves the object's value as it was.
  bool LeXML() override;

 protected:
  // Needs ModoLancamento set beforehand: it decides whether reading stops after the key and
  // whether a new validity is read.
  void LeSecoesINI(TLeitorINI& ini) override;
};

class TS1010CollectionItem : public TItemDeTabela<TEvtTabRubrica, TTipoEvento::teS1010> {
 public:
  using TItemDeTabela::TItemDeTabela;
  TEvtTabRubrica& evtTabRubrica() { return Evento(); }
};
class TS1010Collection : public TeSocialCollectionDe<TS1010CollectionItem> {
 public:
  using TeSocialCollectionDe::TeSocialCollectionDe;
};
