#pragma once

#include <QDate>
#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/eSocialEvento.h"

// The groups of S-2410: the start of a benefit of a public employer's own
// pension regime.
namespace s2410 {

class TBeneficiario {
 public:
  QString cpfBenef;
  QString matricula;
  QString cnpjOrigem;
};

class TInstPenMorte {
 public:
  QString cpfInst;
  QDate dtInst;
};

// A death pension: its kind and the person who founded it.
class TInfoPenMorte {
 public:
  tpTpPenMorte tpPenMorte = tpTpPenMorte::vNaoInformado;
  TInstPenMorte& instPenMorte() { return m_instPenMorte.Obtem(); }
  bool TemInstPenMorte() const { return m_instPenMorte.Existe(); }
  const TInstPenMorte* instPenMorteCriado() const { return m_instPenMorte.Criado(); }

 private:
  TSobDemanda<TInstPenMorte> m_instPenMorte;
};

class TDadosBeneficio {
 public:
  int tpBeneficio = 0;
  tpTpPlanRP tpPlanRP = tpTpPlanRP::v0;
  QString dsc;
  tpSimNaoFacultativo indDecJud = tpSimNaoFacultativo::vNaoInformado;
  TInfoPenMorte& infoPenMorte() { return m_infoPenMorte.Obtem(); }
  bool TemInfoPenMorte() const { return m_infoPenMorte.Existe(); }
  const TInfoPenMorte* infoPenMorteCriado() const { return m_infoPenMorte.Criado(); }

 private:
  TSobDemanda<TInfoPenMorte> m_infoPenMorte;
};

// A benefit that came from another public body.
class TSucessaoBenef {
 public:
  QString cnpjOrgaoAnt;
  QString nrBeneficioAnt;
  QDate dtTransf;
  QString observacao;
};

class TMudancaCPF {
 public:
  QString cpfAnt;
  QString nrBeneficioAnt;
  QDate dtAltCPF;
  QString observacao;
};

class TInfoBenTermino {
 public:
  QDate dtTermBeneficio;
  tpMotCessBenef mtvTermino = tpMotCessBenef::vNaoInformado;
};

class TInfoBenInicio {
 public:
  tpSimNao cadIni = tpSimNao::vN;
  // Its digits; 0 is not informed.
  int indSitBenef = 0;
  QString nrBeneficio;
  QDate dtIniBeneficio;
  QDate dtPublic;
  TDadosBeneficio dadosBeneficio;
  TSucessaoBenef& sucessaoBenef() { return m_sucessaoBenef.Obtem(); }
  bool TemSucessaoBenef() const { return m_sucessaoBenef.Existe(); }
  const TSucessaoBenef* sucessaoBenefCriado() const { return m_sucessaoBenef.Criado(); }
  TMudancaCPF& mudancaCPF() { return m_mudancaCPF.Obtem(); }
  bool TemMudancaCPF() const { return m_mudancaCPF.Existe(); }
  const TMudancaCPF* mudancaCPFCriado() const { return m_mudancaCPF.Criado(); }
  TInfoBenTermino& infoBenTermino() { return m_infoBenTermino.Obtem(); }
  bool TemInfoBenTermino() const { return m_infoBenTermino.Existe(); }
  const TInfoBenTermino* infoBenTerminoCriado() const { return m_infoBenTermino.Criado(); }

 private:
  TSobDemanda<TSucessaoBenef> m_sucessaoBenef;
  TSobDemanda<TMudancaCPF> m_mudancaCPF;
  TSobDemanda<TInfoBenTermino> m_infoBenTermino;
};

}  // namespace s2410

// S-2410: the start of a benefit, filled by callers only. It has no reader
// of its XML: one loaded from XML is kept as it came.
class TEvtCdBenIn : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  s2410::TBeneficiario beneficiario;
  s2410::TInfoBenInicio infoBenInicio;

  bool GeraXML() override;
  // Refused: "O S-2410 não é lido de arquivos INI.".
  bool LeINI(const QString& textoOuArquivo);

 private:
  void GeraBeneficiario(const s2410::TBeneficiario& beneficiario);
  void GeraInfoBenInicio(const s2410::TInfoBenInicio& inicio);
  void GeraDadosBeneficio(const s2410::TDadosBeneficio& dados);
  void GeraInfoPenMorte(const s2410::TInfoPenMorte& pensao);
  void GeraInstPenMorte(const s2410::TInstPenMorte& instituidor);
  void GeraSucessaoBenef(const s2410::TSucessaoBenef& sucessao);
  void GeraMudancaCPF(const s2410::TMudancaCPF& mudanca);
  void GeraInfoBenTermino(const s2410::TInfoBenTermino& termino);
};

class TS2410CollectionItem : public TItemDeEvento<TEvtCdBenIn, TTipoEvento::teS2410> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtCdBenIn& evtCdBenIn() const { return Evento(); }
};

class TS2410Collection : public TListaDeEventos<TS2410CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
};
