#pragma once

#include <QDate>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposVinculo.h"
#include "esocial/framework/eSocialEvento.h"

// S-2306: a change in the conditions of a worker without an employment link.
// There is no reader of its XML: a loaded S-2306 keeps its text.
namespace s2306 {

class TinfoMandElet {
 public:
  tpSimNaoFacultativo indRemunCargo = tpSimNaoFacultativo::vNaoInformado;
  tpTpRegPrev tpRegPrev = tpTpRegPrev::v0;
};

class TinfoDirSind {
 public:
  tpTpRegPrevCedido tpRegPrev = tpTpRegPrevCedido::v0;
};

class TinfoTrabCedido {
 public:
  tpTpRegPrevCedido tpRegPrev = tpTpRegPrevCedido::v0;
};

class TinfoComplementares {
 public:
  TcargoFuncao cargoFuncao;
  TRemuneracao remuneracao;
  TinfoEstagiario infoEstagiario;
  TinfoMandElet infoMandElet;
  TinfoDirSind infoDirigenteSindical;
  TinfoTrabCedido infoTrabCedido;
  TLocalTrabGeral localTrabGeral;
};

class TinfoTSVAlteracao {
 public:
  QDate dtAlteracao;
  tpNatAtividade natAtividade = tpNatAtividade::v1;
  TinfoComplementares infoComplementares;
};

}  // namespace s2306

class TEvtTSVAltContr : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  TideTrabSemVinc ideTrabSemVinculo;
  s2306::TinfoTSVAlteracao infoTSVAlteracao;

  // A failure is raised again as "ID: <Id>" CR LF " <mensagem>".
  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

  void GeraInfoTSVAlteracao();
  void GeraInfoComplementares();
};

class TS2306CollectionItem : public TItemDeEvento<TEvtTSVAltContr, TTipoEvento::teS2306> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtTSVAltContr& evtTSVAltContr() const { return Evento(); }
};

class TS2306Collection : public TListaDeEventos<TS2306CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
