#pragma once

#include <QDate>
#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/events/PeriodosDoDemonstrativo.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposRemuneracao.h"
#include "esocial/framework/eSocialEvento.h"

// The groups of S-1200. Other pay events declare classes of these names with
// other members (S-1202's TInfoComplem, S-2299's TInfoPerApur), hence the
// namespace.
namespace esS1200 {

class TSucessaoVinc {
 public:
  tpTpInsc tpInsc{};
  // The previous employer: cnpjEmpregAnt up to layout 2.5, nrInsc from S-1.0.
  QString nrInsc;
  QString matricAnt;
  QDate dtAdm;
  QString observacao;
};

class TInfoComplem {
 public:
  QString nmTrab;
  QDate dtNascto;
  QString codCBO;
  tpNatAtividade natAtividade{};
  int qtdDiasTrab = 0;

  TSucessaoVinc& sucessaoVinc() { return m_sucessaoVinc.Obtem(); }
  bool TemSucessaoVinc() const { return m_sucessaoVinc.Existe(); }
  const TSucessaoVinc* sucessaoVincCriado() const { return m_sucessaoVinc.Criado(); }

 private:
  TSobDemanda<TSucessaoVinc> m_sucessaoVinc;
};

class TinfoIntermCollectionItem {
 public:
  quint8 qtdDiasInterm = 0;
  quint8 dia = 0;
};
class TinfoIntermCollection : public TListaeSocial<TinfoIntermCollectionItem> {};

class TeS1200IdeTrabalhador : public TideTrabalhador2 {
 public:
  TInfoMV& infoMV() { return m_infoMV.Obtem(); }
  bool TemInfoMV() const { return m_infoMV.Existe(); }
  const TInfoMV* infoMVCriado() const { return m_infoMV.Criado(); }
  TInfoComplem& infoComplem() { return m_infoComplem.Obtem(); }
  bool TemInfoComplem() const { return m_infoComplem.Existe(); }
  const TInfoComplem* infoComplemCriado() const { return m_infoComplem.Criado(); }
  TProcJudTrabCollection& procJudTrab() { return m_procJudTrab.Obtem(); }
  bool TemProcJudTrab() const { return m_procJudTrab.Existe(); }
  const TProcJudTrabCollection* procJudTrabCriado() const { return m_procJudTrab.Criado(); }
  TinfoIntermCollection& infoInterm() { return m_infoInterm.Obtem(); }
  bool TemInfoInterm() const { return m_infoInterm.Existe(); }
  const TinfoIntermCollection* infoIntermCriado() const { return m_infoInterm.Criado(); }

 private:
  TSobDemanda<TInfoMV> m_infoMV;
  TSobDemanda<TInfoComplem> m_infoComplem;
  TSobDemanda<TProcJudTrabCollection> m_procJudTrab;
  TSobDemanda<TinfoIntermCollection> m_infoInterm;
};

class TInfoTrabIntermCollectionItem {
 public:
  QString codConv;
};
class TInfoTrabIntermCollection : public TListaeSocial<TInfoTrabIntermCollectionItem> {};

// One remuneration item: remunPerApur under the period, remunPerAnt under an
// earlier one.
class TRemunPer1200CollectionItem : public TRemunPerCollectionItem {
 public:
  TInfoTrabIntermCollection infoTrabInterm;

  TInfoAgNocivo& infoAgNocivo() { return m_infoAgNocivo.Obtem(); }
  bool TemInfoAgNocivo() const { return m_infoAgNocivo.Existe(); }
  const TInfoAgNocivo* infoAgNocivoCriado() const { return m_infoAgNocivo.Criado(); }

 private:
  TSobDemanda<TInfoAgNocivo> m_infoAgNocivo;
};
class TRemunPer1200Collection : public TListaeSocial<TRemunPer1200CollectionItem> {};

class TIdeEstabLotCollectionItemS1200 {
 public:
  tpTpInsc tpInsc{};
  QString nrInsc;
  QString codLotacao;
  int qtdDiasAv = 0;
  TRemunPer1200Collection remunPerApur;
  TRemunPer1200Collection remunPerAnt;
};
class TIdeEstabLotCollectionS1200 : public TListaeSocial<TIdeEstabLotCollectionItemS1200> {};

class TInfoPerApur {
 public:
  TIdeEstabLotCollectionS1200 ideEstabLot;
};

class TIdePeriodoCollectionItem {
 public:
  // yyyy-mm.
  QString perRef;
  TIdeEstabLotCollectionS1200 ideEstabLot;
};
class TIdePeriodoCollection : public TListaeSocial<TIdePeriodoCollectionItem> {};

class TIdeADCCollectionItem {
 public:
  QDate dtAcConv;
  tpTpAcConv tpAcConv{};
  QString compAcConv;
  QDate dtEfAcConv;
  QString dsc;
  tpSimNao remunSuc{};
  TIdePeriodoCollection idePeriodo;
};
class TIdeADCCollection : public TListaeSocial<TIdeADCCollectionItem> {};

class TInfoPerAnt {
 public:
  TIdeADCCollection ideADC;
};

class TInfoComplCont {
 public:
  QString codCBO;
  tpNatAtividade natAtividade{};
  int qtdDiasTrab = 0;
};

// One payment statement.
class TDMDevCollectionItemS1200 : public TPeriodosDoDemonstrativo<TInfoPerApur, TInfoPerAnt> {
 public:
  QString ideDmDev;
  int codCateg = 0;
  tpSimNaoFacultativo indRRA = tpSimNaoFacultativo::vNaoInformado;
  TInfoTrabIntermCollection infoTrabInterm;

  TInfoComplCont& infoComplCont() { return m_infoComplCont.Obtem(); }
  bool TemInfoComplCont() const { return m_infoComplCont.Existe(); }
  const TInfoComplCont* infoComplContCriado() const { return m_infoComplCont.Criado(); }

 private:
  TSobDemanda<TInfoComplCont> m_infoComplCont;
};
class TDMDevCollectionS1200 : public TListaeSocial<TDMDevCollectionItemS1200> {};

}  // namespace esS1200

// S-1200: one worker's pay of one period (a month, or the year's 13th salary),
// statement by statement, per establishment and registration, for the period
// and for earlier periods settled by agreements. It has no reader of its XML:
// one loaded from XML is kept as it came.
class TEvtRemun : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento3 ideEvento;
  TIdeEmpregador ideEmpregador;
  esS1200::TeS1200IdeTrabalhador ideTrabalhador;
  esS1200::TDMDevCollectionS1200 dmDev;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

  // `grupo` names the items: remunPerApur or remunPerAnt.
  void GeraRemunPer(const esS1200::TRemunPer1200Collection& lista, const QString& grupo);

 private:
  void GeraIdeTrabalhador(const esS1200::TeS1200IdeTrabalhador& trabalhador);
  void GeraInfoComplem(const esS1200::TInfoComplem& info);
  void GeraInfoInterm(const esS1200::TinfoIntermCollection& infoInterm);
  void GeraDmDev(const esS1200::TDMDevCollectionS1200& lista);
  void GeraIdeEstabLot(const esS1200::TIdeEstabLotCollectionS1200& lista, bool doPeriodo);
  void GeraInfoPerAnt(const esS1200::TInfoPerAnt& infoPerAnt);
  void GeraInfoTrabInterm(const esS1200::TInfoTrabIntermCollection& lista);
};

class TS1200CollectionItem : public TItemDeEvento<TEvtRemun, TTipoEvento::teS1200> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtRemun& evtRemun() const { return Evento(); }
};

class TS1200Collection : public TListaDeEventos<TS1200CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
  // The pay list offers Novo only.
  TS1200CollectionItem& Adiciona() = delete;
};
