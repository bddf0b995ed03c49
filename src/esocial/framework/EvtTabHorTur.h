#pragma once

#include "esocial/framework/EventoDeTabela.h"

// S-1050: one contractual working schedule. Layout 2.5 only.
namespace s1050 {

class TideHorContratual {
 public:
  QString codHorContrat;
  QString iniValid;
  QString fimValid;
};

class TDadosHorContratual {
 public:
  // Four digits, hours and minutes.
  QString hrEntr;
  QString hrSaida;
  // Minutes.
  int durJornada = 0;
  tpSimNao perHorFlexivel = tpSimNao::vS;
  // Kept for the callers that fill it, but not written: without a schema of
  // the layout to check the group against, no interval goes out.
  THorarioIntervaloCollection horarioIntervalo;
};

class TInfoHorContratual : public TComNovaValidade {
 public:
  TideHorContratual ideHorContratual;
  TDadosHorContratual& dadosHorContratual() { return m_dados.Obtem(); }
  const TDadosHorContratual* dadosHorContratualCriado() const { return m_dados.Criado(); }

 private:
  TSobDemanda<TDadosHorContratual> m_dados;
};

}  // namespace s1050

class TEvtTabHorTur : public TEventoDeTabela {
 public:
  explicit TEvtTabHorTur(TComponenteeSocial* componente) : TEventoDeTabela(componente) {}

  s1050::TInfoHorContratual infoHorContratual;

  bool GeraXML() override;

 protected:
  void LeSecoesINI(TLeitorINI& ini) override;
};

class TS1050CollectionItem : public TItemDeTabela<TEvtTabHorTur, TTipoEvento::teS1050> {
 public:
  using TItemDeTabela::TItemDeTabela;
  TEvtTabHorTur& evtTabHorTur() { return Evento(); }
};
class TS1050Collection : public TeSocialCollectionDe<TS1050CollectionItem> {
 public:
  using TeSocialCollectionDe::TeSocialCollectionDe;
};
