#pragma once

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposTrabalhador.h"
#include "esocial/framework/GruposVinculo.h"
#include "esocial/framework/eSocialEvento.h"

// S-2200: a worker with an employment contract, at admission or in the
// employer's first registration of the workers it has. It is made of shared
// groups only, written by the shared writers.
class TEvtAdmissao : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  TTrabalhador trabalhador;
  TVinculo vinculo;

  // Builds the document (an Id of 36 characters stays). A failure is shown
  // ("Erro: ID: …", then the document as it stood) and raised again as
  // "ID: <Id>" CR LF " <mensagem>"; the event keeps its XML.
  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);
  // The event's XML read back into its groups: every element the writer
  // writes, so building what was read gives the same document. The Id only
  // when the event has none.
  bool LeXML();
};

class TS2200CollectionItem : public TItemDeEvento<TEvtAdmissao, TTipoEvento::teS2200> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtAdmissao& evtAdmissao() const { return Evento(); }
};

class TS2200Collection : public TListaDeEventos<TS2200CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
