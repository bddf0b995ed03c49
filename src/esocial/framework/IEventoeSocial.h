#pragma once

// The totalizer events the government computes from what an employer sent
// (S-5001 ... S-5503) are only ever read. Each has a wrapper (TS5001...) that
// the batch answer holds through IEventoeSocial, and an event object named
// after its root (TEvtBasesTrab...) with its groups, read by table
// (LeituraPorTabela.h).
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "esocial/framework/GruposDoRetorno.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/Leitor.h"
#include "esocial/framework/LeituraPorTabela.h"
#include "esocial/framework/TiposEventoeSocial.h"

// What every totalizer event object holds.
class TEventoTotalizador {
 public:
  virtual ~TEventoTotalizador() = default;

  TLeitor Leitor;
  QString Id;
  // The document last given.
  QString XML;
  TIdeEvento5 ideEvento;
  TIdeEmpregador ideEmpregador;

  // Reads the text in Leitor.Arquivo; false when its root is missing or a
  // value (the layout version among them) does not convert. Never raises;
  // what was read stays. A second reading adds to the lists.
  bool LeXML();
  // Whether the last reading ran to its end.
  bool Lido() const { return m_lido; }
  // Id, the layout version where the event takes it, then every group.
  void ListaCampos(TListagem& listagem, const QString& caminho = QString()) const;

 protected:
  virtual QString Raiz() const = 0;
  // The layout version read from the text, for the events that take it.
  virtual TVersaoeSocial* VersaoDoTexto() { return nullptr; }
  virtual const TVersaoeSocial* VersaoDoTexto() const { return nullptr; }
  virtual void LeGrupos(const TElementoXml& raiz, const TContextoDeLeitura& contexto) = 0;
  virtual void ListaGrupos(TListagem& listagem, const QString& caminho) const = 0;

 private:
  bool m_lido = false;
  bool m_versaoLida = false;
};

// The event objects that take their layout version from the text.
class TEventoTotalizadorVersionado : public TEventoTotalizador {
 public:
  TVersaoeSocial VersaoDF = TVersaoeSocial::ve02_04_01;

 protected:
  TVersaoeSocial* VersaoDoTexto() override { return &VersaoDF; }
  const TVersaoeSocial* VersaoDoTexto() const override { return &VersaoDF; }
};

// A totalizer as the batch answer holds it.
class IEventoeSocial {
 public:
  virtual ~IEventoeSocial() = default;
  virtual QString ObtemXml() const = 0;
  // Reads the document at once, unless it is the one already read.
  virtual void DefineXml(const QString& xml) = 0;
  virtual TTipoEvento ObtemTipoEvento() const = 0;
  // The wrapper itself (TS5001...), to be cast after ObtemTipoEvento.
  virtual IEventoeSocial& ObtemEvento() = 0;
  // Its event object, for what all totalizers share (Id, ideEvento, listing).
  virtual TEventoTotalizador& EventoTotalizador() = 0;
  virtual const TEventoTotalizador& EventoTotalizador() const = 0;
};

// The wrapper of one totalizer type over its event object.
template <typename TEvt, TTipoEvento kTipo>
class TTotalizador : public IEventoeSocial {
 public:
  const TTipoEvento TipoEvento = kTipo;

  QString ObtemXml() const override { return m_evento->XML; }
  void DefineXml(const QString& xml) override {
    if (xml == m_evento->XML) return;
    // Another document starts from a fresh object: adding it to the lists of
    // the first would double every total.
    if (!m_evento->XML.isEmpty()) m_evento = std::make_unique<TEvt>();
    m_evento->Leitor.Arquivo = xml;
    m_evento->LeXML();
  }
  TTipoEvento ObtemTipoEvento() const override { return kTipo; }
  IEventoeSocial& ObtemEvento() override { return *this; }
  TEventoTotalizador& EventoTotalizador() override { return *m_evento; }
  const TEventoTotalizador& EventoTotalizador() const override { return *m_evento; }

 protected:
  TEvt& Evento() { return *m_evento; }

 private:
  std::unique_ptr<TEvt> m_evento = std::make_unique<TEvt>();
};

namespace tabelas {
// The event identification of a totalizer, with the layouts in which each of
// its values is read (some events leave some of them out).
TTabela<TIdeEvento5> IdeEvento5(TVersoes nrRecArqBase, TVersoes indApuracao, TVersoes perApur);
}  // namespace tabelas

// Whether a lotação of that kind has an inscription of its own (kinds 2 to
// 9). A kind that is no whole number raises, which ends the reading; an empty
// one has none, or raises too where `vazioEncerra`.
bool LotacaoComInscricao(const QString& tpLotacao, bool vazioEncerra);

// An event object whose groups are read and listed by its table: E has the
// root's name as kRaiz and its table as Tabela().
template <typename E, typename Base = TEventoTotalizador>
class TTotalizadorPorTabela : public Base {
 protected:
  QString Raiz() const override { return QString::fromLatin1(E::kRaiz); }
  void LeGrupos(const TElementoXml& raiz, const TContextoDeLeitura& contexto) override {
    E::Tabela().Le(static_cast<E&>(*this), raiz, contexto);
  }
  void ListaGrupos(TListagem& listagem, const QString& caminho) const override {
    E::Tabela().Lista(static_cast<const E&>(*this), caminho, listagem);
  }
};

// The layout version of a totalizer, from its namespace: the 16 characters
// after the first "/evt/<raiz>/", cut at the quote that ends the namespace,
// exactly one of the six layouts; dfe::EDFeException otherwise.
TVersaoeSocial VersaoDoTotalizador(const QString& texto, const QString& raiz);
