#pragma once

#include "esocial/framework/EventoDeTabela.h"

// S-1040: one function of trust. Layout 2.5 only.
namespace s1040 {

class TIdeFuncao {
 public:
  QString codFuncao;
  QString iniValid;
  QString fimValid;
};

class TDadosFuncao {
 public:
  QString dscFuncao;
  QString codCBO;
};

class TInfoFuncao : public TComNovaValidade {
 public:
  TIdeFuncao ideFuncao;
  TDadosFuncao& dadosFuncao() { return m_dados.Obtem(); }

 private:
  TSobDemanda<TDadosFuncao> m_dados;
};

}  // namespace s1040

class TEvtTabFuncao : public TEventoDeTabela {
 public:
  explicit TEvtTabFuncao(TComponenteeSocial* componente) : TEventoDeTabela(componente) {}

  s1040::TInfoFuncao infoFuncao;

  // A fault while building is raised again as the Id, CR LF, " " and the
  // message, without the "ID: " the other events put before it.
  bool GeraXML() override;

 protected:
  void LeSecoesINI(TLeitorINI& ini) override;
};

class TS1040CollectionItem : public TItemDeTabela<TEvtTabFuncao, TTipoEvento::teS1040> {
 public:
  using TItemDeTabela::TItemDeTabela;
  TEvtTabFuncao& evtTabFuncao() { return Evento(); }
};
class TS1040Collection : public TeSocialCollectionDe<TS1040CollectionItem> {
 public:
  using TeSocialCollectionDe::TeSocialCollectionDe;
};
