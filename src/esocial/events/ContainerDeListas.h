#pragma once

#include <memory>
#include <span>
#include <vector>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/ContainerDeEventos.h"

// One list of a container of event lists: its type, the element signed, its
// schema and how the list is made.
struct TLinhaDoContainer {
  TTipoEvento tipo;
  const char* elemento;
  TeSocialSchema esquema;
  std::unique_ptr<IListaDeEventos> (*cria)(TComponenteeSocial*);
};

template <typename TLista>
std::unique_ptr<IListaDeEventos> CriaLista(TComponenteeSocial* componente) {
  return std::make_unique<TLista>(componente);
}

// The passes of the non-periodic and periodic containers, driven by one table
// of their lists: every pass and load walks it in order. The events loaded
// from XML are left as they came by the build, signing and validation passes.
class TContainerDeListas : public IContainerEventos {
 public:
  TContainerDeListas(TComponenteeSocial* componente, std::span<const TLinhaDoContainer> linhas);
  ~TContainerDeListas() override;

  void Limpa() override;
  void GeraXMLs() override;
  void Assina() override;
  void Valida() override;
  bool CarregaXML(const QString& texto) override;
  bool CarregaINI(const QString& texto) override;
  qsizetype Count() const override;
  QList<TEventoNoContainer> Eventos() const override;
  std::vector<qsizetype> Quantidades() const override;
  void VoltaPara(const std::vector<qsizetype>& quantidades) override;
  void Refaz() override;

 protected:
  // The position of the type's list in the table; -1 for another type.
  int Posicao(TTipoEvento tipo) const;
  template <typename TLista>
  TLista& Lista(TTipoEvento tipo) const {
    return static_cast<TLista&>(*m_listas[static_cast<std::size_t>(Posicao(tipo))]);
  }

 private:
  // Every event the passes build, sign and validate: not the loaded ones.
  template <typename F>
  void CadaEventoFeitoAqui(F acao) const;

  TComponenteeSocial* m_componente;
  std::span<const TLinhaDoContainer> m_linhas;
  std::vector<std::unique_ptr<IListaDeEventos>> m_listas;
};
