#pragma once

#include <QDate>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposTrabalhador.h"
#include "esocial/framework/eSocialEvento.h"

// S-2205: the new registration data of a worker eSocial already knows, from a
// date on. What it says replaces what the government holds, so every group is
// the worker's whole data, written by the shared worker writer. There is no
// reader of its XML: a loaded S-2205 keeps its text.
class TEvtAltCadastral : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  TideTrabalhador ideTrabalhador;
  QDate dtAlteracao;
  TTrabalhador dadosTrabalhador;
  // Only whether nisTrab may be left empty (2.x); never read from INI.
  int codCateg = 0;

  // A failure is raised again as "ID: <Id>" CR LF " <mensagem>".
  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);
  void GeraAlteracao();
};

class TS2205CollectionItem : public TItemDeEvento<TEvtAltCadastral, TTipoEvento::teS2205> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtAltCadastral& evtAltCadastral() const { return Evento(); }
};

class TS2205Collection : public TListaDeEventos<TS2205CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
