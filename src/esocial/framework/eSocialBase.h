#pragma once

#include <QString>
#include <memory>
#include <vector>

class TComponenteeSocial;

// The base of every event: its identifier and the sequence number used when
// the identifier is generated.
class TeSocial {
 public:
  TeSocial() = default;
  virtual ~TeSocial() = default;
  TeSocial(const TeSocial&) = delete;
  TeSocial& operator=(const TeSocial&) = delete;

  QString Id;
  int Sequencial = 0;
};

// An item of an event list; each list's item holds its event.
class TeSocialCollectionItem {
 public:
  virtual ~TeSocialCollectionItem() = default;
};

// The base of every event list and of the batch: an owning list that keeps
// the component it belongs to and hands it to every item it creates.
class TeSocialCollection {
 public:
  explicit TeSocialCollection(TComponenteeSocial* componente) : m_componente(componente) {}
  virtual ~TeSocialCollection() = default;
  TeSocialCollection(const TeSocialCollection&) = delete;
  TeSocialCollection& operator=(const TeSocialCollection&) = delete;

  TComponenteeSocial* ComponenteeSocial() const { return m_componente; }
  qsizetype Count() const { return static_cast<qsizetype>(m_itens.size()); }
  void Limpa() { m_itens.clear(); }
  // The first `quantos` items stay, the later ones are freed.
  void Trunca(qsizetype quantos) {
    if (quantos < Count()) m_itens.erase(m_itens.begin() + quantos, m_itens.end());
  }

 protected:
  // Items are made with the owning component, as their events need it.
  template <typename TItem>
  TItem& NovoItem() {
    auto item = std::make_unique<TItem>(m_componente);
    TItem& referencia = *item;
    m_itens.push_back(std::move(item));
    return referencia;
  }
  template <typename TItem>
  TItem& AnexaItem(std::unique_ptr<TItem> item) {
    TItem& referencia = *item;
    m_itens.push_back(std::move(item));
    return referencia;
  }
  TeSocialCollectionItem& ItemBase(qsizetype indice) { return *m_itens.at(static_cast<std::size_t>(indice)); }
  const TeSocialCollectionItem& ItemBase(qsizetype indice) const {
    return *m_itens.at(static_cast<std::size_t>(indice));
  }

 private:
  TComponenteeSocial* m_componente;
  std::vector<std::unique_ptr<TeSocialCollectionItem>> m_itens;
};

// The typed list of one event code: TS1000Collection is
// TeSocialCollectionDe<TS1000CollectionItem>, or derives from it.
template <typename TItem>
class TeSocialCollectionDe : public TeSocialCollection {
 public:
  using TeSocialCollection::TeSocialCollection;
  TItem& Novo() { return NovoItem<TItem>(); }
  TItem& Adiciona() { return Novo(); }
  // An item made apart (a load fills its event first) joins the list last.
  TItem& Anexa(std::unique_ptr<TItem> item) { return AnexaItem(std::move(item)); }
  TItem& Item(qsizetype indice) { return static_cast<TItem&>(ItemBase(indice)); }
  const TItem& Item(qsizetype indice) const { return static_cast<const TItem&>(ItemBase(indice)); }
};
