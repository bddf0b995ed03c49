#pragma once

// The event lists of the containers: each list class (TS2200Collection…) is a
// TListaDeEventos of its item, and each item holds its type and its event.
// What a container does with a list (count it, build, sign, validate, load an
// event into it) goes through IListaDeEventos, so the container is one table
// of its lists and no code per event.
#include <QString>
#include <memory>

#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/Eventos.h"
#include "esocial/framework/MatrizEventoseSocial.h"
#include "esocial/framework/TiposEventoeSocial.h"
#include "esocial/framework/eSocialBase.h"
#include "esocial/framework/eSocialEvento.h"

class IListaDeEventos {
 public:
  virtual ~IListaDeEventos() = default;

  virtual qsizetype Quantos() const = 0;
  virtual TeSocialEvento& EventoDe(qsizetype indice) const = 0;
  // Loaded from XML: the passes leave it as it came (its objects are empty or
  // were read back; rebuilding them must be asked for, see Refaz).
  virtual bool Carregado(qsizetype indice) const = 0;
  virtual void Esvazia() = 0;
  // The first `quantos` events stay.
  virtual void VoltaPara(qsizetype quantos) = 0;
  // One event document: a new event takes it (signed and validated when it
  // came unsigned), its class reads it back when it can, and only then it joins
  // the list.
  virtual void CarregaXML(const QString& texto) = 0;
  // One INI text, when the event's class reads INI: false when it does not. The
  // event joins the list only once it was read, built, signed and validated.
  virtual bool CarregaINI(const QString& texto) = 0;
  // Every loaded event whose class reads its XML is built again from what was
  // read (the same Id), signed and validated.
  virtual void Refaz() = 0;
};

// An event the program has no class for yet: kept as it was loaded.
class TEventoCarregado : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;
};

template <typename TEvt, TTipoEvento Tipo>
class TItemDeEvento : public TeSocialCollectionItem {
 public:
  explicit TItemDeEvento(TComponenteeSocial* componente) : m_evento(std::make_unique<TEvt>(componente)) {}

  const TTipoEvento TipoEvento = Tipo;
  TEvt& Evento() const { return *m_evento; }
  bool Carregado = false;

 private:
  std::unique_ptr<TEvt> m_evento;
};

template <typename TItem>
class TListaDeEventos : public TeSocialCollectionDe<TItem>, public IListaDeEventos {
 public:
  using TeSocialCollectionDe<TItem>::TeSocialCollectionDe;

  qsizetype Quantos() const override { return this->Count(); }
  TeSocialEvento& EventoDe(qsizetype indice) const override { return this->Item(indice).Evento(); }
  bool Carregado(qsizetype indice) const override { return this->Item(indice).Carregado; }
  void Esvazia() override { this->Limpa(); }
  void VoltaPara(qsizetype quantos) override { this->Trunca(quantos); }

  void CarregaXML(const QString& texto) override {
    auto item = std::make_unique<TItem>(this->ComponenteeSocial());
    // Without signing (layouts whose schemas do not ship) it is kept as it came.
    if (this->ComponenteeSocial()->Eventos().AssinaAoCarregar)
      item->Evento().AssinaEValida(texto);
    else
      item->Evento().CarregaSemAssinar(texto);
    if constexpr (requires { item->Evento().LeXML(); }) item->Evento().LeXML();
    item->Carregado = true;
    this->Anexa(std::move(item));
  }

  bool CarregaINI(const QString& texto) override {
    if constexpr (requires { item().LeINI(texto); }) {
      auto item = std::make_unique<TItem>(this->ComponenteeSocial());
      item->Evento().LeINI(texto);
      this->Anexa(std::move(item));
      return true;
    } else {
      return false;
    }
  }

  void Refaz() override {
    if constexpr (requires { item().LeXML(); }) {
      for (qsizetype i = 0; i < this->Count(); ++i) {
        TItem& item = this->Item(i);
        if (!item.Carregado) continue;
        item.Evento().GeraXML();
        item.Evento().AssinaEValida(item.Evento().XML());
        item.Carregado = false;
      }
    }
  }

 private:
  // Only to ask, at compile time, what the event's class can do.
  static decltype(std::declval<TItem&>().Evento()) item();
};
