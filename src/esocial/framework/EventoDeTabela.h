#pragma once

#include <QString>
#include <functional>

#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/TabelaDeCampos.h"
#include "esocial/framework/eSocialEvento.h"

class TElementoXml;
class TLeitorINI;

// The shape the employer event and every table event share: an operation
// (inclusao, alteracao or exclusao), ideEvento, ideEmpregador and one info
// group holding the entry's identification, its data and, for a change, the
// new validity. An exclusao carries the identification alone; novaValidade
// goes out only with an alteracao.
class TEventoDeTabela : public TeSocialEvento {
 public:
  explicit TEventoDeTabela(TComponenteeSocial* componente);

  tpModoLancamento ModoLancamento = tpModoLancamento::vinclusao;
  TIdeEvento ideEvento;
  TIdeEmpregador ideEmpregador;

  // Reads the INI text (or file), then builds, signs and validates the event;
  // with `assina` false the event is only built.
  bool LeINI(const QString& textoOuArquivo, bool assina = true);

  // An event loaded from an XML text keeps that text: the passes of its
  // container leave it as it was loaded, unless it is rebuilt on purpose.
  bool CarregadoDeXML = false;
  // Whether the objects can be filled from the event's own XML.
  virtual bool TemLeitorXML() const { return false; }
  virtual bool LeXML() { return false; }

 protected:
  // The event element and the info group; `identificacao` writes the entry's
  // key, `dados` its data group.
  bool MontaEventoDeTabela(const QString& elemento, const QString& grupoInfo,
                           const std::function<void(const TContextoDaTabela&)>& identificacao,
                           const std::function<void(const TContextoDaTabela&)>& dados,
                           const TIdePeriodo* novaValidade);
  // The sections after ideEmpregador: the identification always, the data
  // sections unless exclusao (`dados`); novaValidade is read by the caller's
  // `novaValidade` for an alteracao.
  virtual void LeSecoesINI(TLeitorINI& ini) = 0;
  // Reads [novaValidade] into `periodo` (created by the caller).
  static void LeNovaValidade(const TLeitorINI& ini, TIdePeriodo& periodo);
  // The readers of the event's own XML: ideEvento and ideEmpregador from
  // these groups (either may be absent), and a novaValidade group; an element
  // that is absent leaves the value as it was.
  void LeIdentificacaoDoXML(const TElementoXml* ideEvento, const TElementoXml* ideEmpregador);
  static void LeNovaValidadeDoXML(const TElementoXml& grupo, TIdePeriodo& periodo);
  TContextoDaTabela Contexto() const;
};

// The new validity an info group carries for an alteracao: created on first
// access, written only when it exists.
class TComNovaValidade {
 public:
  TIdePeriodo& novaValidade() { return m_novaValidade.Obtem(); }
  bool TemNovaValidade() const { return m_novaValidade.Existe(); }
  const TIdePeriodo* novaValidadeCriada() const { return m_novaValidade.Criado(); }

 private:
  TSobDemanda<TIdePeriodo> m_novaValidade;
};

// One event list of the tables: items with their type and their event,
// created with the list's component.
template <typename TEvento, TTipoEvento Tipo>
class TItemDeTabela : public TeSocialCollectionItem {
 public:
  explicit TItemDeTabela(TComponenteeSocial* componente) : m_evento(componente) {}
  TTipoEvento TipoEvento = Tipo;
  TEvento& Evento() { return m_evento; }
  const TEvento& Evento() const { return m_evento; }

 private:
  TEvento m_evento;
};
