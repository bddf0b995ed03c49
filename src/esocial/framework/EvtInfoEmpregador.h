#pragma once

#include "esocial/framework/EventoDeTabela.h"

// S-1000: who the employer is, from a month on.
namespace s1000 {

class TInfoEFR {
 public:
  tpSimNao ideEFR = tpSimNao::vS;
  QString cnpjEFR;
};

class TInfoEnte {
 public:
  QString nmEnte;
  QString uf;
  int codMunic = 0;
  tpSimNao indRPPS = tpSimNao::vS;
  TNumeroDecimal vrSubteto;
};

class TInfoOP {
 public:
  QString nrSiafi;
  TInfoEFR infoEFR;
  TInfoEnte infoEnte;
};

class TSoftwareHouseCollectionItem {
 public:
  QString cnpjSoftHouse;
  QString nmRazao;
  QString nmCont;
  QString telefone;
  QString email;
};
class TSoftwareHouseCollection : public TListaeSocial<TSoftwareHouseCollectionItem> {};

class TDadosIsencao {
 public:
  QString ideMinLei;
  QString nrCertif;
  QDate dtEmisCertif;
  QDate dtVencCertif;
  QString nrProtRenov;
  QDate dtProtRenov;
  QDate dtDou;
  QString pagDou;
};

class TInfoOrgInternacional {
 public:
  tpIndAcordoIsenMulta indAcordoIsenMulta = tpIndAcordoIsenMulta::v0;
};

class TInfoCadastro {
 public:
  QString nmRazao;
  tpClassTrib classTrib = tpClassTrib::v00;
  QString natJurid;
  tpIndCoop indCoop = tpIndCoop::v0;
  tpIndConstr indConstr = tpIndConstr::v0;
  tpIndDesFolha indDesFolha = tpIndDesFolha::v0;
  tpIndOptRegEletron indOptRegEletron = tpIndOptRegEletron::v0;
  tpIndOpcCP indOpcCP = tpIndOpcCP::v1;
  tpSimNao indPorte = tpSimNao::vS;
  tpSimNaoFacultativo indEntEd = tpSimNaoFacultativo::vNaoInformado;
  tpSimNaoFacultativo indEtt = tpSimNaoFacultativo::vNaoInformado;
  QString nrRegEtt;
  QString cnpjEFR;
  QDate dtTrans11096;
  tpSimNaoFacultativo indTribFolhaPisCofins = tpSimNaoFacultativo::vNaoInformado;
  TContato contato;
  TInfoOP infoOP;
  TSoftwareHouseCollection softwareHouse;

  TDadosIsencao& dadosIsencao() { return m_dadosIsencao.Obtem(); }
  bool TemDadosIsencao() const { return m_dadosIsencao.Existe(); }
  const TDadosIsencao* dadosIsencaoCriado() const { return m_dadosIsencao.Criado(); }
  TInfoOrgInternacional& infoOrgInternacional() { return m_infoOrgInternacional.Obtem(); }
  bool TemInfoOrgInternacional() const { return m_infoOrgInternacional.Existe(); }
  const TInfoOrgInternacional* infoOrgInternacionalCriado() const { return m_infoOrgInternacional.Criado(); }

 private:
  TSobDemanda<TDadosIsencao> m_dadosIsencao;
  TSobDemanda<TInfoOrgInternacional> m_infoOrgInternacional;
};

class TInfoEmpregador : public TComNovaValidade {
 public:
  TIdePeriodo idePeriodo;
  TInfoCadastro& infoCadastro() { return m_infoCadastro.Obtem(); }
  const TInfoCadastro* infoCadastroCriado() const { return m_infoCadastro.Criado(); }

 private:
  TSobDemanda<TInfoCadastro> m_infoCadastro;
};

}  // namespace s1000

class TevtInfoEmpregador : public TEventoDeTabela {
 public:
  explicit TevtInfoEmpregador(TComponenteeSocial* componente) : TEventoDeTabela(componente) {}

  s1000::TInfoEmpregador infoEmpregador;

  bool GeraXML() override;

 protected:
  void LeSecoesINI(TLeitorINI& ini) override;
};

class TS1000CollectionItem : public TItemDeTabela<TevtInfoEmpregador, TTipoEvento::teS1000> {
 public:
  using TItemDeTabela::TItemDeTabela;
  TevtInfoEmpregador& evtInfoEmpregador() { return Evento(); }
  // The name (without extension) its event was last saved under.
  QString NomeArquivo;
};
class TS1000Collection : public TeSocialCollectionDe<TS1000CollectionItem> {
 public:
  using TeSocialCollectionDe::TeSocialCollectionDe;
};
