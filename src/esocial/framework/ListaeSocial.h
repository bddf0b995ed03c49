#pragma once

#include <QtGlobal>
#include <memory>
#include <vector>

// The owning list of the event groups: items stay in insertion order, Item
// indexes from 0 (std::out_of_range past the end), and the list frees them.
template <typename T>
class TListaeSocial {
 public:
  TListaeSocial() = default;
  TListaeSocial(const TListaeSocial&) = delete;
  TListaeSocial& operator=(const TListaeSocial&) = delete;

  T& Novo() {
    m_itens.push_back(std::make_unique<T>());
    return *m_itens.back();
  }
  T& Adiciona() { return Novo(); }
  T& Item(qsizetype indice) { return *m_itens.at(static_cast<std::size_t>(indice)); }
  const T& Item(qsizetype indice) const { return *m_itens.at(static_cast<std::size_t>(indice)); }
  qsizetype Count() const { return static_cast<qsizetype>(m_itens.size()); }
  void Limpa() { m_itens.clear(); }

 private:
  std::vector<std::unique_ptr<T>> m_itens;
};

// A group created on first access: reading it creates it, and its Tem test
// tells whether anyone did, so writers leave out what was never filled.
template <typename T>
class TSobDemanda {
 public:
  T& Obtem() {
    if (!m_objeto) m_objeto = std::make_unique<T>();
    return *m_objeto;
  }
  bool Existe() const { return m_objeto != nullptr; }
  // The group when it was created, else null: writers read it without
  // creating it.
  const T* Criado() const { return m_objeto.get(); }

 private:
  std::unique_ptr<T> m_objeto;
};
