#pragma once

#include "esocial/framework/EventoDeTabela.h"

// S-1030: one job of the employer and, for public bodies, the law of the
// public office. Layout 2.5 only.
namespace s1030 {

class TIdeCargo {
 public:
  QString codCargo;
  QString iniValid;
  QString fimValid;
};

class TLeiCargo {
 public:
  QString nrLei;
  QDate dtLei;
};

class TCargoPublico {
 public:
  tpAcumCargo acumCargo = tpAcumCargo::v1;
  tpContagemEsp contagemEsp = tpContagemEsp::v1;
  tpSimNao dedicExcl = tpSimNao::vS;
  TLeiCargo leiCargo;
};

class TDadosCargo {
 public:
  QString nmCargo;
  QString codCBO;
  TCargoPublico& cargoPublico() { return m_cargoPublico.Obtem(); }
  bool TemCargoPublico() const { return m_cargoPublico.Existe(); }
  const TCargoPublico* cargoPublicoCriado() const { return m_cargoPublico.Criado(); }

 private:
  TSobDemanda<TCargoPublico> m_cargoPublico;
};

class TInfoCargo : public TComNovaValidade {
 public:
  TIdeCargo ideCargo;
  TDadosCargo& dadosCargo() { return m_dados.Obtem(); }
  const TDadosCargo* dadosCargoCriado() const { return m_dados.Criado(); }

 private:
  TSobDemanda<TDadosCargo> m_dados;
};

}  // namespace s1030

class TEvtTabCargo : public TEventoDeTabela {
 public:
  explicit TEvtTabCargo(TComponenteeSocial* componente) : TEventoDeTabela(componente) {}

  s1030::TInfoCargo infoCargo;

  bool GeraXML() override;

 protected:
  void LeSecoesINI(TLeitorINI& ini) override;
};

class TS1030CollectionItem : public TItemDeTabela<TEvtTabCargo, TTipoEvento::teS1030> {
 public:
  using TItemDeTabela::TItemDeTabela;
  TEvtTabCargo& evtTabCargo() { return Evento(); }
};
class TS1030Collection : public TeSocialCollectionDe<TS1030CollectionItem> {
 public:
  using TeSocialCollectionDe::TeSocialCollectionDe;
};
