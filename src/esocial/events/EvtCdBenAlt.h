#pragma once

#include <QDate>
#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/eSocialEvento.h"

// The groups of S-2416: a change of a benefit.
namespace s2416 {

class TIdeBeneficio {
 public:
  QString cpfBenef;
  QString nrBeneficio;
};

class TInfoPenMorte {
 public:
  tpTpPenMorte tpPenMorte = tpTpPenMorte::vNaoInformado;
};

class TSuspensao {
 public:
  tpMtvSuspensao mtvSuspensao = tpMtvSuspensao::v00;
  QString dscSuspensao;
};

class TDadosBeneficio {
 public:
  int tpBeneficio = 0;
  tpTpPlanRP tpPlanRP = tpTpPlanRP::v0;
  QString dsc;
  tpSimNao indSuspensao = tpSimNao::vN;
  TInfoPenMorte& infoPenMorte() { return m_infoPenMorte.Obtem(); }
  bool TemInfoPenMorte() const { return m_infoPenMorte.Existe(); }
  const TInfoPenMorte* infoPenMorteCriado() const { return m_infoPenMorte.Criado(); }
  TSuspensao& suspensao() { return m_suspensao.Obtem(); }
  bool TemSuspensao() const { return m_suspensao.Existe(); }
  const TSuspensao* suspensaoCriado() const { return m_suspensao.Criado(); }

 private:
  TSobDemanda<TInfoPenMorte> m_infoPenMorte;
  TSobDemanda<TSuspensao> m_suspensao;
};

class TInfoBenAlteracao {
 public:
  QDate dtAltBeneficio;
  TDadosBeneficio dadosBeneficio;
};

}  // namespace s2416

// S-2416: a change of a benefit. It has no reader of its XML: one loaded
// from XML is kept as it came.
class TEvtCdBenAlt : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  s2416::TIdeBeneficio ideBeneficio;
  s2416::TInfoBenAlteracao infoBenAlteracao;

  bool GeraXML() override;
  // The INI text or the name of its file; then built, signed and validated.
  bool LeINI(const QString& textoOuArquivo);

 private:
  void GeraIdeBeneficio(const s2416::TIdeBeneficio& ide);
  void GeraInfoBenAlteracao(const s2416::TInfoBenAlteracao& alteracao);
  void GeraDadosBeneficio(const s2416::TDadosBeneficio& dados);
  void GeraInfoPenMorte(const s2416::TInfoPenMorte& pensao);
  void GeraSuspensao(const s2416::TSuspensao& suspensao);
};

class TS2416CollectionItem : public TItemDeEvento<TEvtCdBenAlt, TTipoEvento::teS2416> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtCdBenAlt& evtCdBenAlt() const { return Evento(); }
};

class TS2416Collection : public TListaDeEventos<TS2416CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
