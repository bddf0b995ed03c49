#pragma once

#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposRemuneracao.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/eSocialEvento.h"
#include "foundation/NumeroDecimal.h"

// One rural producer the establishment bought from, with its invoices and the
// lawsuits that keep its contributions from being withheld.
class TIdeProdutorItem {
 public:
  tpTpInsc tpInscProd{};
  QString nrInscProd;
  TNumeroDecimal vlrBruto;
  TNumeroDecimal vrCPDescPR;
  TNumeroDecimal vrRatDescPR;
  TNumeroDecimal vrSenarDesc;
  tpIndOpcCP indOpcCP{};
  TNfsColecao nfs;
  TInfoProcJudCollection infoProcJud;
};
class TIdeProdutorColecao : public TListaeSocial<TIdeProdutorItem> {};

class TTpAquisItem {
 public:
  tpIndAquis indAquis{};
  TNumeroDecimal vlrTotAquis;
  TIdeProdutorColecao ideProdutor;
  // Lawsuits of the acquisition as a whole (2.5 only).
  TInfoProcJCollection infoProcJ;
};
class TTpAquisColecao : public TListaeSocial<TTpAquisItem> {};

class TIdeEstabAdquir {
 public:
  tpTpInsc tpInscAdq{};
  QString nrInscAdq;
  TTpAquisColecao tpAquis;
};

class TInfoAquisProd {
 public:
  TIdeEstabAdquir ideEstabAdquir;
};

// S-1250: the rural production an establishment bought in the period. Up to
// layout 2.4 it is written as elements; from 2.5 its groups carry their
// values as attributes. It has no reader of its XML: one loaded from XML is
// kept as it came.
class TEvtAqProd : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;
  TIdeEvento3 ideEvento;
  TIdeEmpregador ideEmpregador;
  TInfoAquisProd infoAquisProd;
  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

 private:
  void GeraTpAquis(const TTpAquisItem& tpAquis);
  void GeraIdeProdutor(const TIdeProdutorItem& produtor);
};

class TS1250CollectionItem : public TItemDeEvento<TEvtAqProd, TTipoEvento::teS1250> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtAqProd& evtAqProd() const { return Evento(); }
};
class TS1250Collection : public TListaDeEventos<TS1250CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
