#pragma once

#include <QDate>
#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposVinculo.h"
#include "esocial/framework/eSocialEvento.h"

// The groups of S-2260 (layout 2.5 alone): a call for intermittent work.
namespace s2260 {

class Tjornada {
 public:
  QString codHorContrat;
  QString dscJornada;
};

// The address is the one the shared writer of an intermittent worker's place
// takes.
class TlocalTrab {
 public:
  QString indLocal;
  TLocalTrabDom localTrabInterm;
};

class TInfoConvInterm {
 public:
  QString codConv;
  QDate dtInicio;
  QDate dtFim;
  // From layout 2.4.2 on.
  QDate dtPrevPgto;
  Tjornada jornada;
  TlocalTrab localTrab;
};

}  // namespace s2260

// S-2260: the call of an intermittent worker. It has no reader of its XML:
// one loaded from XML is kept as it came.
class TEvtConvInterm : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  TIdeVinculo ideVinculo;
  s2260::TInfoConvInterm infoConvInterm;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

 private:
  void GeraInfoConvInterm(const s2260::TInfoConvInterm& info);
  void GeraJornada(const s2260::Tjornada& jornada);
  void GeraLocalTrab(const s2260::TlocalTrab& local);
};

class TS2260CollectionItem : public TItemDeEvento<TEvtConvInterm, TTipoEvento::teS2260> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtConvInterm& evtConvInterm() const { return Evento(); }
};

class TS2260Collection : public TListaDeEventos<TS2260CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
