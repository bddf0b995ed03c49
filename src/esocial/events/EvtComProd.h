#pragma once

#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposRemuneracao.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/eSocialEvento.h"
#include "foundation/NumeroDecimal.h"

// One buyer of the producer's sale; its invoices exist only once asked for.
class TIdeAdquirItem {
 public:
  tpTpInsc tpInsc{};
  QString nrInsc;
  TNumeroDecimal vrComerc;
  TNfsColecao& nfs() { return m_nfs.Obtem(); }
  bool TemNfs() const { return m_nfs.Existe(); }
  const TNfsColecao* nfsCriado() const { return m_nfs.Criado(); }

 private:
  TSobDemanda<TNfsColecao> m_nfs;
};
class TIdeAdquirColecao : public TListaeSocial<TIdeAdquirItem> {};

class TTpComercItem {
 public:
  tpIndComerc indComerc{};
  TNumeroDecimal vrTotCom;
  TIdeAdquirColecao ideAdquir;
  TInfoProcJudCollection infoProcJud;
};
class TTpComercColecao : public TListaeSocial<TTpComercItem> {};

class TIdeEstabel {
 public:
  QString nrInscEstabRural;
  TTpComercColecao tpComerc;
};

class TInfoComProd {
 public:
  TIdeEstabel ideEstabel;
};

// S-1260: the sale of a rural producer's production in the period. Its
// invoices are always elements, whatever the layout. It has no reader of its
// XML: one loaded from XML is kept as it came.
class TEvtComProd : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;
  TIdeEvento3 ideEvento;
  TIdeEmpregador ideEmpregador;
  TInfoComProd infoComProd;
  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

 private:
  void GeraTpComerc(const TTpComercItem& tpComerc);
};

class TS1260CollectionItem : public TItemDeEvento<TEvtComProd, TTipoEvento::teS1260> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtComProd& evtComProd() const { return Evento(); }
};
class TS1260Collection : public TListaDeEventos<TS1260CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
