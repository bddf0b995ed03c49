#pragma once

#include <QDate>
#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/eSocialEvento.h"
#include "foundation/NumeroDecimal.h"

// The groups of S-2245. Other events declare a TInfoComplem of their own.
namespace s2245 {

class TIdeProfRespCollectionItem {
 public:
  QString cpfProf;
  QString nmProf;
  tpTpProf tpProf{};
  QString formProf;
  QString codCBO;
  tpNacProf nacProf{};
};
class TIdeProfRespCollection : public TListaeSocial<TIdeProfRespCollectionItem> {};

class TInfoComplem {
 public:
  QDate dtTreiCap;
  // Hours, written with two decimals.
  TNumeroDecimal durTreiCap;
  tpModTreiCap modTreiCap{};
  tpTpTreiCap tpTreiCap{};
  tpSimNao indTreinAnt{};
  TIdeProfRespCollection ideProfResp;
};

class TTreiCap {
 public:
  QString codTreiCap;
  QString obsTreiCap;
  TInfoComplem infoComplem;
};

}  // namespace s2245

// S-2245: a training, qualification or drill a worker attended. Only layout
// 2.5 has it. It has no reader of its XML: one loaded is kept as it came.
class TEvtTreiCap : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  TIdeVinculo ideVinculo;
  s2245::TTreiCap treiCap;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

  void GeraTreiCap(const s2245::TTreiCap& treiCap);
  void GeraInfoComplem(const s2245::TInfoComplem& infoComplem);
  void GeraIdeProfResp(const s2245::TIdeProfRespCollection& ideProfResp);
};

class TS2245CollectionItem : public TItemDeEvento<TEvtTreiCap, TTipoEvento::teS2245> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtTreiCap& evtTreiCap() const { return Evento(); }
};

class TS2245Collection : public TListaDeEventos<TS2245CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
