#pragma once

#include <QDate>
#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/events/PeriodosDoDemonstrativo.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposRemuneracao.h"
#include "esocial/framework/GruposVinculo.h"
#include "esocial/framework/eSocialEvento.h"
#include "foundation/NumeroDecimal.h"

// The groups of S-2299. Other events declare classes of these names with
// other members (the lawsuit's TInfoDeslig), hence the namespace.
namespace s2299 {

class TInfoPerApur {
 public:
  TideEstabLotCollection ideEstabLot;
};

class TIdePeriodoItem {
 public:
  // yyyy-mm.
  QString perRef;
  TideEstabLotCollection ideEstabLot;
};
class TIdePeriodoCollection : public TListaeSocial<TIdePeriodoItem> {};

class TIdeADCItem {
 public:
  QDate dtAcConv;
  tpTpAcConv tpAcConv{};
  QString compAcConv;
  QDate dtEfAcConv;
  QString dsc;
  TIdePeriodoCollection idePeriodo;
};
class TIdeADCCollection : public TListaeSocial<TIdeADCItem> {};

class TInfoPerAnt {
 public:
  TIdeADCCollection ideADC;
};

class TInfoTrabIntermItem {
 public:
  QString codConv;
};
class TInfoTrabIntermCollection : public TListaeSocial<TInfoTrabIntermItem> {};

// One payment statement of the termination.
class TDMDevCollectionItemS2299 : public TPeriodosDoDemonstrativo<TInfoPerApur, TInfoPerAnt> {
 public:
  QString ideDmDev;
  TInfoTrabIntermCollection infoTrabInterm;
  tpSimNaoFacultativo indRRA = tpSimNaoFacultativo::vNaoInformado;
};
class TDmDevCollectionS2299 : public TListaeSocial<TDMDevCollectionItemS2299> {};

class TProcCS {
 public:
  QString nrProcJud;
};

class TVerbasRescS2299 : public TVerbasResc {
 public:
  TDmDevCollectionS2299 dmDev;
  TProcCS procCS;
};

class TinfoIntermCollectionItem {
 public:
  quint8 dia = 0;
};
class TinfoIntermCollection : public TListaeSocial<TinfoIntermCollectionItem> {};

class TConsigFGTSItem {
 public:
  tpSimNao idConsig{};
  QString insConsig;
  QString nrContr;
};
class TConsigFGTSCollection : public TListaeSocial<TConsigFGTSItem> {};

class TtransfTit {
 public:
  QString cpfSubstituto;
  QDate dtNascto;
};

class TRemunAposDeslig {
 public:
  tpIndRemun indRemun{};
  QDate dtFimRemun;
};

class TInfoDeslig {
 public:
  // Two digits; some rules compare it as text, others by its number.
  QString mtvDeslig;
  QDate dtDeslig;
  tpSimNao indPagtoAPI{};
  QDate dtProjFimAPI;
  tpPensaoAlim pensAlim = tpPensaoAlim::vNaoInformado;
  TNumeroDecimal percAliment;
  TNumeroDecimal vrAlim;
  QString nrCertObito;
  QString nrProcTrab;
  tpSimNaoFacultativo indPDV = tpSimNaoFacultativo::vNaoInformado;
  tpIndCumprParc indCumprParc{};
  // The single remark of the oldest layout.
  QString observacao;
  TObservacoesCollection observacoes;
  TSucessaoVinc2 sucessaoVinc;
  TQuarentena quarentena;
  TConsigFGTSCollection consigFGTS;
  TtransfTit transfTit;
  // -1: not informed.
  int qtdDiasInterm = -1;
  TMudancaCPF3 mudancaCPF;
  QDate dtAvPrv;
  TRemunAposDeslig remunAposDeslig;

  TVerbasRescS2299& verbasResc() { return m_verbasResc.Obtem(); }
  bool TemVerbasResc() const { return m_verbasResc.Existe(); }
  const TVerbasRescS2299* verbasRescCriado() const { return m_verbasResc.Criado(); }
  TinfoIntermCollection& infoInterm() { return m_infoInterm.Obtem(); }
  bool TemInfoInterm() const { return m_infoInterm.Existe(); }
  const TinfoIntermCollection* infoIntermCriado() const { return m_infoInterm.Criado(); }

 private:
  TSobDemanda<TVerbasRescS2299> m_verbasResc;
  TSobDemanda<TinfoIntermCollection> m_infoInterm;
};

}  // namespace s2299

// S-2299: the end of an employment link with its severance pay. It has no
// reader of its XML: one loaded from XML is kept as it came.
class TEvtDeslig : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  TIdeVinculo ideVinculo;
  s2299::TInfoDeslig infoDeslig;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

  void GeraInfoDeslig(s2299::TInfoDeslig& info);
  void GeraSucessaoVinc(const TSucessaoVinc2& sucessao);
  void GeraTransfTit(const s2299::TtransfTit& transfTit);
  void GeraInfoInterm(const s2299::TinfoIntermCollection& infoInterm);
  void GeraVerbasResc(s2299::TVerbasRescS2299& verbas);
  void GeraDmDev(const s2299::TDmDevCollectionS2299& dmDev);
  void GeraInfoPerApur(const s2299::TInfoPerApur& infoPerApur);
  void GeraInfoPerAnt(const s2299::TInfoPerAnt& infoPerAnt);
  void GeraIdeADC(const s2299::TIdeADCCollection& ideADC);
  void GeraIdePeriodo(const s2299::TIdePeriodoCollection& idePeriodo);
  void GeraInfoTrabInterm(const s2299::TInfoTrabIntermCollection& infoTrabInterm);
  void GeraProcCS(const s2299::TProcCS& procCS);
  void GeraRemunAposDeslig(const s2299::TRemunAposDeslig& remun);
  void GeraConsigFGTS(const s2299::TConsigFGTSCollection& consigFGTS);
};

class TS2299CollectionItem : public TItemDeEvento<TEvtDeslig, TTipoEvento::teS2299> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtDeslig& evtDeslig() const { return Evento(); }
};

class TS2299Collection : public TListaDeEventos<TS2299CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
  // The termination list offers Novo only.
  TS2299CollectionItem& Adiciona() = delete;
};
