#pragma once

#include <QDate>
#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/eSocialEvento.h"

namespace s2298 {

class TInfoReintegr {
 public:
  tpTpReint tpReint = tpTpReint::v1;
  // Only for a court decision ("1").
  QString nrProcJud;
  // Only for an amnesty ("2").
  QString nrLeiAnistia;
  QDate dtEfetRetorno;
  QDate dtEfeito;
  // Up to layout 2.5.
  tpSimNao indPagtoJuizo = tpSimNao::vS;
};

}  // namespace s2298

// S-2298: a dismissed worker reinstated, and from when. It has no reader of
// its XML: one loaded from XML is kept as it came.
class TEvtReintegr : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  TIdeVinculo ideVinculo;
  s2298::TInfoReintegr infoReintegr;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

  void GeraInfoReintegr(const s2298::TInfoReintegr& info);
};

class TS2298CollectionItem : public TItemDeEvento<TEvtReintegr, TTipoEvento::teS2298> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtReintegr& evtReintegr() const { return Evento(); }
};

class TS2298Collection : public TListaDeEventos<TS2298CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
