/*
 * Models one port operator and the event that carries it. The key is held by value and the rates
 * on demand, so an exclusion can be read without the rates coming into being. The collection
 * classes at the end bind the event to its type code and give access to it by name.
 */
#pragma once

#include "esocial/framework/EventoDeTabela.h"

// S-1080: one port operator and its accident-insurance rates. Layout 2.5 only.
namespace s1080 {

class TIdeOperPortuario {
 public:
  QString cnpjOpPortuario;
  QString iniValid;
  QString fimValid;
};

class TDadosOperPortuario {
 public:
  tpAliqRat aliqRat = tpAliqRat::v1;
  TNumeroDecimal fap;
  TNumeroDecimal aliqRatAjust;
};

// There is no const view of the rates: whoever asks for them also creates them.
class TInfoOperPortuario : public TComNovaValidade {
 public:
  TIdeOperPortuario ideOperPortuario;
  TDadosOperPortuario& dadosOperPortuario() { return m_dados.Obtem(); }

 private:
  TSobDemanda<TDadosOperPortuario> m_dados;
};

}  // namespace s1080

class TEvtTabOperPort : public TEventoDeTabela {
 public:
  explicit TEvtTabOperPort(TComponenteeSocial* componente) : TEventoDeTabela(componente) {}

  s1080::TInfoOperPortuario infoOperPortuario;

  bool GeraXML() override;

 protected:
  void LeSecoesINI(TLeitorINI& ini) override;
};

class TS1080CollectionItem : public TItemDeTabela<TEvtTabOperPort, TTipoEvento::teS1080> {
 public:
  using TItemDeTabela::TItemDeTabela;
  TEvtTabOperPort& evtTabOperPort() { return Evento(); }
};
class TS1080Collection : public TeSocialCollectionDe<TS1080CollectionItem> {
 public:
  using TeSocialCollectionDe::TeSocialCollectionDe;
};
