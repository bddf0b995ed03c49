#pragma once

#include <QDate>
#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposVinculo.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/eSocialEvento.h"

// The groups of S-2230, a worker's temporary leave: its start, a change of
// its origin and its end.
namespace s2230 {

// A medical certificate of the leave (layouts up to 2.5).
class TinfoAtestadoItem {
 public:
  QString codCID;
  int qtdDiasAfast = 0;
  TEmitente& emitente() { return m_emitente.Obtem(); }
  bool TemEmitente() const { return m_emitente.Existe(); }
  const TEmitente* emitenteCriado() const { return m_emitente.Criado(); }

 private:
  TSobDemanda<TEmitente> m_emitente;
};
class TinfoAtestado : public TListaeSocial<TinfoAtestadoItem> {};

// The worker lent to another body during the leave.
class TinfoCessao {
 public:
  QString cnpjCess;
  tpInfOnus infOnus = tpInfOnus::v1;
};

class TinfoMandSind {
 public:
  QString cnpjSind;
  tpInfOnusRemun infOnusRemun = tpInfOnusRemun::v1;
};

// The vacation period a leave for vacation belongs to (S-1.x).
class TperAquis {
 public:
  QDate dtInicio;
  QDate dtFim;
};

// An elected mandate during the leave (S-1.x).
class TinfoMandElet {
 public:
  QString cnpjMandElet;
  tpSimNao indRemunCargo = tpSimNao::vN;
};

// Whether the leave repeats the illness of one ended within 60 days and the
// kind of traffic accident are facts to be stated: unset, no relapse ("N")
// and no traffic accident (code "4", never written).
class TiniAfastamento : public TAfastamento {
 public:
  tpSimNao infoMesmoMtv = tpSimNao::vN;
  tpTpAcidTransito tpAcidTransito = tpTpAcidTransito::v4;
  QString observacao;
  TinfoAtestado& infoAtestado() { return m_infoAtestado.Obtem(); }
  bool TemInfoAtestado() const { return m_infoAtestado.Existe(); }
  const TinfoAtestado* infoAtestadoCriado() const { return m_infoAtestado.Criado(); }
  TinfoCessao infoCessao;
  TinfoMandSind infoMandSind;
  TperAquis perAquis;
  TinfoMandElet infoMandElet;

 private:
  TSobDemanda<TinfoAtestado> m_infoAtestado;
};

class TinfoRetif {
 public:
  int origRetif = 0;
  tpTpProc tpProc = tpTpProc::v1;
  QString nrProc;
};

class TfimAfastamento {
 public:
  QDate dtTermAfast;
};

class TinfoAfastamento {
 public:
  TiniAfastamento iniAfastamento;
  TinfoRetif infoRetif;
  TfimAfastamento fimAfastamento;
};

}  // namespace s2230

// S-2230: a worker's temporary leave and the return. It has no reader of its
// XML: one loaded from XML is kept as it came.
class TEvtAfastTemp : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  TIdeVinculo ideVinculo;
  s2230::TinfoAfastamento infoAfastamento;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

 private:
  void GeraInfoAfastamento(const s2230::TinfoAfastamento& info);
  void GeraIniAfastamento(const s2230::TiniAfastamento& inicio);
  void GeraInfoAtestado(const s2230::TinfoAtestado& atestados);
  void GeraInfoCessao(const s2230::TinfoCessao& cessao);
  void GeraInfoMandSind(const s2230::TinfoMandSind& mandato);
  void GeraInfoRetif(const s2230::TinfoRetif& retificacao);
  void GeraFimAfastamento(const s2230::TfimAfastamento& fim);
};

class TS2230CollectionItem : public TItemDeEvento<TEvtAfastTemp, TTipoEvento::teS2230> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtAfastTemp& evtAfastTemp() const { return Evento(); }
};

class TS2230Collection : public TListaDeEventos<TS2230CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
