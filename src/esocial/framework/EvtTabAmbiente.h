#pragma once

#include "esocial/framework/EventoDeTabela.h"

// S-1060: one work environment of the employer. Layout 2.5 only; besides
// S-1010 the only table event read back from its XML.
namespace s1060 {

class TIdeAmbiente {
 public:
  QString codAmb;
  QString iniValid;
  QString fimValid;
};

class TDadosAmbiente {
 public:
  QString nmAmb;
  QString dscAmb;
  tpLocalAmb localAmb = tpLocalAmb::v1;
  tpTpInsc tpInsc = tpTpInsc::v1;
  QString nrInsc;
  QString codLotacao;
};

class TInfoAmbiente : public TComNovaValidade {
 public:
  TIdeAmbiente ideAmbiente;
  TDadosAmbiente& dadosAmbiente() { return m_dados.Obtem(); }

 private:
  TSobDemanda<TDadosAmbiente> m_dados;
};

}  // namespace s1060

class TEvtTabAmbiente : public TEventoDeTabela {
 public:
  explicit TEvtTabAmbiente(TComponenteeSocial* componente) : TEventoDeTabela(componente) {}

  s1060::TInfoAmbiente infoAmbiente;

  bool GeraXML() override;
  bool TemLeitorXML() const override { return true; }
  // Fills the objects from the event's own XML, each group wherever it stands
  // in the document; Id and Sequencial stay as the loading left them.
  bool LeXML() override;

 protected:
  void LeSecoesINI(TLeitorINI& ini) override;
};

class TS1060CollectionItem : public TItemDeTabela<TEvtTabAmbiente, TTipoEvento::teS1060> {
 public:
  using TItemDeTabela::TItemDeTabela;
  TEvtTabAmbiente& evtTabAmbiente() { return Evento(); }
};
class TS1060Collection : public TeSocialCollectionDe<TS1060CollectionItem> {
 public:
  using TeSocialCollectionDe::TeSocialCollectionDe;
};
