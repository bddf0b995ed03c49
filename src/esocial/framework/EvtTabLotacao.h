/*
 * Holds one tax allotment as a tree of value objects, from the event down to its key, its data and
 * the processes of its fpasLotacao group. Parts kept on demand have a plain accessor that creates
 * them, and const forms that only look. The groups held by value, infoEmprParcial and dadosOpPort,
 * carry no mark of being present, so the writer judges them by their content.
 */
#pragma once

#include "esocial/framework/EventoDeTabela.h"

// S-1020: one tax allotment and the contributions it bears.
namespace s1020 {

class TIdeLotacao {
 public:
  QString codLotacao;
  QString iniValid;
  QString fimValid;
};

// The suspension code written with each item is the codSusp inherited from TProcesso; the process
// number is the item's own nrProcJud.
class TProcJudTerceiroCollectionItem : public TProcesso {
 public:
  QString codTerc;
  QString nrProcJud;
};
class TProcJudTerceiroCollection : public TListaeSocial<TProcJudTerceiroCollectionItem> {};

class TInfoProcJudTerceiros {
 public:
  TProcJudTerceiroCollection procJudTerceiro;
};

class TFPasLotacao {
 public:
  QString fpas;
  QString codTercs;
  QString codTercsSusp;
  TInfoProcJudTerceiros& infoProcJudTerceiros() { return m_infoProcJudTerceiros.Obtem(); }
  bool TemInfoProcJudTerceiros() const { return m_infoProcJudTerceiros.Existe(); }
  const TInfoProcJudTerceiros* infoProcJudTerceirosCriado() const { return m_infoProcJudTerceiros.Criado(); }

 private:
  TSobDemanda<TInfoProcJudTerceiros> m_infoProcJudTerceiros;
};

class TInfoEmprParcial {
 public:
  tpTpInscContrat tpInscContrat = tpTpInscContrat::v1;
  QString nrInscContrat;
  tpTpInscProp tpInscProp = tpTpInscProp::v1;
  QString nrInscProp;
};

class TdadosOpPort {
 public:
  tpAliqRat aliqRat = tpAliqRat::v1;
  // Starts the decision on the whole group: unless it is above zero, aliqRat is not written
  // either.
  TNumeroDecimal fap;
};

class TDadosLotacao {
 public:
  // Two digits.
  QString tpLotacao;
  // Has a value from the start, but is written only when tpLotacao is a number from 2 to 9.
  tpTpInsc tpInsc = tpTpInsc::v1;
  QString nrInsc;
  TFPasLotacao fpasLotacao;
  TInfoEmprParcial infoEmprParcial;
  TdadosOpPort dadosOpPort;
};

class TInfoLotacao : public TComNovaValidade {
 public:
  TIdeLotacao ideLotacao;
  // Creates the data on first use; use dadosLotacaoCriado() to look without that effect.
  TDadosLotacao& dadosLotacao() { return m_dados.Obtem(); }
  const TDadosLotacao* dadosLotacaoCriado() const { return m_dados.Criado(); }

 private:
  TSobDemanda<TDadosLotacao> m_dados;
};

}  // namespace s1020

class TevtTabLotacao : public TEventoDeTabela {
 public:
  explicit TevtTabLotacao(TComponenteeSocial* componente) : TEventoDeTabela(componente) {}

  s1020::TInfoLotacao infoLotacao;

  // A tpLotacao that is no whole number stops the build.
  bool GeraXML() override;

 protected:
  void LeSecoesINI(TLeitorINI& ini) override;
};

class TS1020CollectionItem : public TItemDeTabela<TevtTabLotacao, TTipoEvento::teS1020> {
 public:
  using TItemDeTabela::TItemDeTabela;
  TevtTabLotacao& evtTabLotacao() { return Evento(); }
};
class TS1020Collection : public TeSocialCollectionDe<TS1020CollectionItem> {
 public:
  using TeSocialCollectionDe::TeSocialCollectionDe;
};
