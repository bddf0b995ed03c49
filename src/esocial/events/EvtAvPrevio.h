#pragma once

#include <QDate>
#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/eSocialEvento.h"

// The groups of S-2250 (layout 2.5 alone): a notice of termination and its
// cancellation.
namespace s2250 {

class TDetAvPrevio {
 public:
  QDate dtAvPrv;
  QDate dtPrevDeslig;
  QString observacao;
};

class TCancAvPrevio {
 public:
  QDate dtCancAvPrv;
  QString observacao;
};

class TInfoAvPrevio {
 public:
  TDetAvPrevio detAvPrevio;
  TCancAvPrevio cancAvPrevio;
};

}  // namespace s2250

// S-2250: the notice of termination. It has no reader of its XML: one loaded
// from XML is kept as it came.
class TEvtAvPrevio : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  TIdeVinculo ideVinculo;
  s2250::TInfoAvPrevio infoAvPrevio;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

 private:
  void GeraInfoAvPrevio(const s2250::TInfoAvPrevio& info);
  void GeraDetAvPrevio(const s2250::TDetAvPrevio& aviso);
  void GeraCancAvPrevio(const s2250::TCancAvPrevio& cancelamento);
};

class TS2250CollectionItem : public TItemDeEvento<TEvtAvPrevio, TTipoEvento::teS2250> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtAvPrevio& evtAvPrevio() const { return Evento(); }
};

class TS2250Collection : public TListaDeEventos<TS2250CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
