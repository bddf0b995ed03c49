#pragma once

#include <QDate>
#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposRemuneracao.h"
#include "esocial/framework/GruposVinculo.h"
#include "esocial/framework/eSocialEvento.h"
#include "foundation/NumeroDecimal.h"

// The groups of S-2399; S-2299 has classes of some of these names.
namespace s2399 {

// One payment statement of the end of the relation.
class TDmDevCollectionItem {
 public:
  QString ideDmDev;
  TideEstabLotCollection ideEstabLot;
  tpSimNaoFacultativo indRRA = tpSimNaoFacultativo::vNaoInformado;

  TInfoRRA& infoRRA() { return m_infoRRA.Obtem(); }
  bool TemInfoRRA() const { return m_infoRRA.Existe(); }
  const TInfoRRA* infoRRACriado() const { return m_infoRRA.Criado(); }

 private:
  TSobDemanda<TInfoRRA> m_infoRRA;
};
class TDmDevCollection : public TListaeSocial<TDmDevCollectionItem> {};

// Unlike the employment's, it has no procCS.
class TVerbasRescS2399 : public TVerbasResc {
 public:
  TDmDevCollection dmDev;
};

class TRemunAposTerm {
 public:
  tpIndRemun indRemun = tpIndRemun::v0;
  QDate dtFimRemun;
};

class TInfoTSVTermino {
 public:
  QDate dtTerm;
  // Two digits, compared as text.
  QString mtvDesligTSV;
  TVerbasRescS2399 verbasResc;
  TQuarentena quarentena;
  // A fresh event tells "0" for the categories that carry alimony.
  tpPensaoAlim pensAlim = tpPensaoAlim::v0;
  TNumeroDecimal percAliment;
  TNumeroDecimal vrAlim;
  TMudancaCPF3 mudancaCPF;
  QString nrProcTrab;
  TRemunAposTerm remunAposTerm;
};

}  // namespace s2399

// S-2399: the end of the relation with a worker without an employment link,
// with what was paid at the end. It has no reader of its XML: one loaded
// from XML is kept as it came.
class TEvtTSVTermino : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  TideTrabSemVinc ideTrabSemVinculo;
  s2399::TInfoTSVTermino infoTSVTermino;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

  void GeraInfoTSVTermino();
  void GeraVerbasResc(s2399::TVerbasRescS2399& verbas);
  void GeraDmDev(const s2399::TDmDevCollection& dmDev);
  void GeraRemunAposTerm(const s2399::TRemunAposTerm& remun);
};

class TS2399CollectionItem : public TItemDeEvento<TEvtTSVTermino, TTipoEvento::teS2399> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtTSVTermino& evtTSVTermino() const { return Evento(); }
};

class TS2399Collection : public TListaDeEventos<TS2399CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
