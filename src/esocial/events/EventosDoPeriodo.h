#pragma once

// The four small events of a period: its totalling in contingency (S-1295),
// its reopening (S-1298), its closing (S-1299) and the employer's union
// contributions (S-1300). None has a reader of its XML: one loaded from XML
// is kept as it came.
#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/eSocialEvento.h"
#include "foundation/NumeroDecimal.h"

// One S/N per periodic event kind the period had.
class TInfoFech {
 public:
  tpSimNao evtRemun{};
  tpSimNao evtPgtos{};
  tpSimNao evtAqProd{};
  tpSimNao evtComProd{};
  tpSimNao evtContratAvNP{};
  tpSimNao evtInfoComplPer{};
  // A period without movement, yyyy-mm.
  QString compSemMovto;
  tpSimNaoFacultativo indExcApur1250 = tpSimNaoFacultativo::vNaoInformado;
  tpSimNaoFacultativo transDCTFWeb = tpSimNaoFacultativo::vNaoInformado;
  tpSimNaoFacultativo naoValid = tpSimNaoFacultativo::vNaoInformado;
};

class TContribSindItem {
 public:
  QString cnpjSindic;
  TNumeroDecimal vlrContribSind;
};
class TContribSindColecao : public TListaeSocial<TContribSindItem> {};

class TEvtTotConting : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;
  TIdeEvento4 ideEvento;
  TIdeEmpregador ideEmpregador;
  TIdeRespInf ideRespInf;
  bool GeraXML() override;
  bool LeINI(const QString& textoOuArquivo);
};

class TEvtReabreEvPer : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;
  TIdeEvento4 ideEvento;
  TIdeEmpregador ideEmpregador;
  bool GeraXML() override;
  bool LeINI(const QString& textoOuArquivo);
};

class TEvtFechaEvPer : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;
  TIdeEvento4 ideEvento;
  TIdeEmpregador ideEmpregador;
  TIdeRespInf ideRespInf;
  TInfoFech infoFech;
  // A failure names the person in charge: "ID: <Id>" CR LF "Nome Resp.: <nome>" CR LF " <mensagem>".
  bool GeraXML() override;
  bool LeINI(const QString& textoOuArquivo);
};

class TEvtContrSindPatr : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;
  TIdeEvento3 ideEvento;
  TIdeEmpregador ideEmpregador;
  TContribSindColecao contribSind;
  bool GeraXML() override;
  bool LeINI(const QString& textoOuArquivo);
};

class TS1295CollectionItem : public TItemDeEvento<TEvtTotConting, TTipoEvento::teS1295> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtTotConting& evtTotConting() const { return Evento(); }
};
class TS1295Collection : public TListaDeEventos<TS1295CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};

class TS1298CollectionItem : public TItemDeEvento<TEvtReabreEvPer, TTipoEvento::teS1298> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtReabreEvPer& evtReabreEvPer() const { return Evento(); }
};
class TS1298Collection : public TListaDeEventos<TS1298CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};

class TS1299CollectionItem : public TItemDeEvento<TEvtFechaEvPer, TTipoEvento::teS1299> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtFechaEvPer& evtFechaEvPer() const { return Evento(); }
};
class TS1299Collection : public TListaDeEventos<TS1299CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};

class TS1300CollectionItem : public TItemDeEvento<TEvtContrSindPatr, TTipoEvento::teS1300> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtContrSindPatr& evtContrSindPatr() const { return Evento(); }
};
class TS1300Collection : public TListaDeEventos<TS1300CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
