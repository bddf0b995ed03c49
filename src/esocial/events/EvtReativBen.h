#pragma once

#include <QDate>

#include "esocial/events/IdeBeneficio.h"
#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/eSocialEvento.h"

// The groups of S-2418: a benefit reactivated.
namespace s2418 {

using beneficio::TIdeBeneficio;

class TInfoReativ {
 public:
  QDate dtEfetReativ;
  QDate dtEfeito;
};

}  // namespace s2418

// S-2418: the reactivation of a benefit. It has no reader of its XML: one
// loaded from XML is kept as it came.
class TEvtReativBen : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  s2418::TIdeBeneficio ideBeneficio;
  s2418::TInfoReativ infoReativ;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

 private:
  void GeraInfoReativ(const s2418::TInfoReativ& reativacao);
};

class TS2418CollectionItem : public TItemDeEvento<TEvtReativBen, TTipoEvento::teS2418> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtReativBen& evtReativBen() const { return Evento(); }
};

class TS2418Collection : public TListaDeEventos<TS2418CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
