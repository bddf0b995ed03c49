/*
 * Models one process, with its key by value and its data on demand; within the data, the court and
 * the suspensions are on demand as well. That gives "absent" a meaning of its own, which the
 * writer relies on. The Tem and Criado forms answer whether a part exists without creating it.
 */
#pragma once

#include "esocial/framework/EventoDeTabela.h"

// S-1070: one administrative or judicial process that rubrics and tax
// allotments cite, with the suspensions it decided. Every layout.
namespace s1070 {

class TIdeProcesso {
 public:
  tpTpProc tpProc = tpTpProc::v1;
  QString nrProc;
  QString iniValid;
  QString fimValid;
};

class TDadosProcJud {
 public:
  QString ufVara;
  int codMunic = 0;
  QString idVara;
};

class TInfoSuspCollectionItem {
 public:
  // Up to 14 digits, kept as text so none is lost.
  QString codSusp;
  // Written as two-character text, so the zero of "01" is kept.
  tpIndSusp indSusp = tpIndSusp::v01;
  QDate dtDecisao;
  tpSimNao indDeposito = tpSimNao::vS;
};
class TInfoSuspCollection : public TListaeSocial<TInfoSuspCollectionItem> {};

class TDadosProc {
 public:
  tpIndAutoria indAutoria = tpIndAutoria::v1;
  // Written as a number of one or two digits, whereas indSusp goes as text.
  tpIndMatProc indMatProc = tpIndMatProc::v1;
  QString observacao;
  // Calling this is enough to have the court written, even if no field is filled afterwards. Code
  // that only wants to look should use dadosProcJudCriado().
  TDadosProcJud& dadosProcJud() { return m_dadosProcJud.Obtem(); }
  bool TemDadosProcJud() const { return m_dadosProcJud.Existe(); }
  const TDadosProcJud* dadosProcJudCriado() const { return m_dadosProcJud.Criado(); }
  // Creates an empty list on first use; items are then appended with Novo().
  TInfoSuspCollection& infoSusp() { return m_infoSusp.Obtem(); }
  bool TemInfoSusp() const { return m_infoSusp.Existe(); }
  const TInfoSuspCollection* infoSuspCriado() const { return m_infoSusp.Criado(); }

 private:
  TSobDemanda<TDadosProcJud> m_dadosProcJud;
  TSobDemanda<TInfoSuspCollection> m_infoSusp;
};

class TInfoProcesso : public TComNovaValidade {
 public:
  TIdeProcesso ideProcesso;
  TDadosProc& dadosProc() { return m_dados.Obtem(); }
  // The way to ask for the data without creating them, since dadosProc() does so on first use.
  bool TemDadosProc() const { return m_dados.Existe(); }

 private:
  TSobDemanda<TDadosProc> m_dados;
};

}  // namespace s1070

class TEvtTabProcesso : public TEventoDeTabela {
 public:
  explicit TEvtTabProcesso(TComponenteeSocial* componente) : TEventoDeTabela(componente) {}

  s1070::TInfoProcesso infoProcesso;

  bool GeraXML() override;

 protected:
  void LeSecoesINI(TLeitorINI& ini) override;
};

class TS1070CollectionItem : public TItemDeTabela<TEvtTabProcesso, TTipoEvento::teS1070> {
 public:
  using TItemDeTabela::TItemDeTabela;
  TEvtTabProcesso& evtTabProcesso() { return Evento(); }
};
class TS1070Collection : public TeSocialCollectionDe<TS1070CollectionItem> {
 public:
  using TeSocialCollectionDe::TeSocialCollectionDe;
};
