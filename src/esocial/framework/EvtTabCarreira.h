#pragma once

#include "esocial/framework/EventoDeTabela.h"

// S-1035: one public career and the law that created it. Layout 2.5 only.
namespace s1035 {

class TIdeCarreira {
 public:
  QString codCarreira;
  QString iniValid;
  QString fimValid;
};

class TDadosCarreira {
 public:
  QString dscCarreira;
  QString leiCarr;
  QDate dtLeiCarr;
};

// The data group exists from the start, so every inclusao and alteracao
// carries it.
class TInfoCarreira : public TComNovaValidade {
 public:
  TIdeCarreira ideCarreira;
  TDadosCarreira dadosCarreira;
};

}  // namespace s1035

class TEvtTabCarreira : public TEventoDeTabela {
 public:
  explicit TEvtTabCarreira(TComponenteeSocial* componente) : TEventoDeTabela(componente) {}

  s1035::TInfoCarreira infoCarreira;

  bool GeraXML() override;

 protected:
  void LeSecoesINI(TLeitorINI& ini) override;
};

class TS1035CollectionItem : public TItemDeTabela<TEvtTabCarreira, TTipoEvento::teS1035> {
 public:
  using TItemDeTabela::TItemDeTabela;
  TEvtTabCarreira& evtTabCarreira() { return Evento(); }
};
class TS1035Collection : public TeSocialCollectionDe<TS1035CollectionItem> {
 public:
  using TeSocialCollectionDe::TeSocialCollectionDe;
};
