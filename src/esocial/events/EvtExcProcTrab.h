#pragma once

#include <QString>

#include "esocial/events/EventoExcluido.h"
#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/eSocialEvento.h"

namespace s3500 {

// The lawsuit of the excluded event: the worker names an S-2500, the payment
// period an S-2501.
class TIdeProcTrab {
 public:
  QString cpfTrab;
  QString nrProcTrab;
  QString perApurPgto;
};

// What is excluded (not S-3000's group of the same name).
class TInfoExclusao : public TEventoExcluido {
 public:
  TIdeProcTrab ideProcTrab;
};

}  // namespace s3500

// S-3500: the exclusion of an accepted S-2500 or S-2501. It has no reader of
// its XML: one loaded from XML is kept as it came.
class TEvtExcProcTrab : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento ideEvento;
  TIdeEmpregador ideEmpregador;
  s3500::TInfoExclusao infoExclusao;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);
};

class TS3500CollectionItem : public TItemDeEvento<TEvtExcProcTrab, TTipoEvento::teS3500> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtExcProcTrab& evtExcProcTrab() const { return Evento(); }
};

class TS3500Collection : public TListaDeEventos<TS3500CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
