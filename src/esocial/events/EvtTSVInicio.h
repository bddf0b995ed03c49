#pragma once

#include <QDate>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposTrabalhador.h"
#include "esocial/framework/GruposVinculo.h"
#include "esocial/framework/eSocialEvento.h"

// S-2300: the start of a worker without an employment link (trainee, union
// leader, assigned worker, elected official…). There is no reader of its
// XML: a loaded S-2300 keeps its text.
namespace s2300 {

class TinfoDirSind {
 public:
  int categOrig = 0;
  tpTpInsc tpInsc = tpTpInsc::v1;
  // cnpjOrigem up to layout 2.5.
  QString nrInsc;
  QDate dtAdmOrig;
  QString matricOrig;
  tpTpRegTrab tpRegTrab = tpTpRegTrab::v0;
  tpTpRegPrev tpRegPrev = tpTpRegPrev::v0;
};

class TinfoTrabCedido {
 public:
  int categOrig = 0;
  QString cnpjCednt;
  QString matricCed;
  QDate dtAdmCed;
  tpTpRegTrab tpRegTrab = tpTpRegTrab::v1;
  tpTpRegPrev tpRegPrev = tpTpRegPrev::v1;
  tpInfOnus infOnus = tpInfOnus::v1;
};

class TinfoMandElet {
 public:
  tpSimNaoFacultativo indRemunCargo = tpSimNaoFacultativo::vNaoInformado;
  tpTpRegTrab tpRegTrab = tpTpRegTrab::v0;
  tpTpRegPrev tpRegPrev = tpTpRegPrev::v0;
  QString cnpjOrig;
  int categOrig = 0;
  QString matricOrig;
  QDate dtExercOrig;
};

class TinfoComplementares {
 public:
  TcargoFuncao cargoFuncao;
  TRemuneracao remuneracao;
  TFGTS FGTS;
  TinfoDirSind infoDirigenteSindical;
  TinfoTrabCedido infoTrabCedido;
  TinfoEstagiario infoEstagiario;
  TinfoMandElet infoMandElet;
  TLocalTrabGeral localTrabGeral;
};

class TTermino {
 public:
  QDate dtTerm;
};

class TinfoTSVInicio {
 public:
  tpSimNao cadIni = tpSimNao::vS;
  int codCateg = 0;
  QDate dtInicio;
  tpNatAtividade natAtividade = tpNatAtividade::v1;
  QString matricula;
  QString nrProcTrab;
  TinfoComplementares infoComplementares;
  TAfastamento afastamento;
  TTermino termino;
  TMudancaCPF2 mudancaCPF;
};

}  // namespace s2300

class TEvtTSVInicio : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  TTrabalhador trabalhador;
  s2300::TinfoTSVInicio infoTSVInicio;

  // A failure is raised again as "ID: <Id>" CR LF " <mensagem>", no message
  // shown.
  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

  void GeraInfoTSVInicio();
  void GeraInfoComplementares();
  void GeraFGTS(const TFGTS& fgts);
  void GeraInfoDirigenteSindical(const s2300::TinfoDirSind& infoDirSind);
  void GeraInfoTrabCedido(const s2300::TinfoTrabCedido& infoTrabCedido);
  void GeraInfoMandElet(const s2300::TinfoMandElet& infoMandElet);
  void GeraTermino(const s2300::TTermino& termino);
};

class TS2300CollectionItem : public TItemDeEvento<TEvtTSVInicio, TTipoEvento::teS2300> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtTSVInicio& evtTSVInicio() const { return Evento(); }
};

class TS2300Collection : public TListaDeEventos<TS2300CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
