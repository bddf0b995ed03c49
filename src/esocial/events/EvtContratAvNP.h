#pragma once

#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/eSocialEvento.h"
#include "foundation/NumeroDecimal.h"

// The contribution bases of one establishment's casual non-port workers.
class TRemunAvNPItem {
 public:
  tpTpInsc tpInsc{};
  QString nrInsc;
  QString codLotacao;
  TNumeroDecimal vrBcCp00;
  TNumeroDecimal vrBcCp15;
  TNumeroDecimal vrBcCp20;
  TNumeroDecimal vrBcCp25;
  TNumeroDecimal vrBcCp13;
  TNumeroDecimal vrBcFgts;
  TNumeroDecimal vrDescCP;
};
class TRemunAvNPColecao : public TListaeSocial<TRemunAvNPItem> {};

// S-1270: casual non-port workers hired in the period. It has no reader of
// its XML: one loaded from XML is kept as it came.
class TEvtContratAvNP : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;
  TIdeEvento3 ideEvento;
  TIdeEmpregador ideEmpregador;
  TRemunAvNPColecao remunAvNP;
  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);
};

class TS1270CollectionItem : public TItemDeEvento<TEvtContratAvNP, TTipoEvento::teS1270> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtContratAvNP& evtContratAvNP() const { return Evento(); }
};
class TS1270Collection : public TListaDeEventos<TS1270CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
