#pragma once

#include <QString>
#include <array>
#include <memory>

#include "esocial/framework/ContainerDeEventos.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/TiposEventoeSocial.h"

class TComponenteeSocial;
class TeSocialEvento;

// One event file written by the last save.
class TGeradosCollectionItem {
 public:
  TTipoEvento TipoEvento = TTipoEvento::teNaoIdentificado;
  // Folder and base name, without ".xml".
  QString NomeArquivo;
  QString XML;
  // The digits of the event's Id.
  QString IdEvento;
  // The event itself, for the types whose callers read it back (S-1000,
  // S-1005, S-1010, S-1020, S-1030, S-1050, S-2190, S-2200, S-2298, S-2299,
  // S-2300, S-2399, S-1200, S-1210); null for the others. Not owned.
  TeSocialEvento* Evento = nullptr;
};

class TGeradosCollection : public TListaeSocial<TGeradosCollectionItem> {};

// Every event of one component, in its four containers, and the files the last
// save wrote. Each operation runs the same pass over the containers in the order
// Iniciais, Tabelas, NaoPeriodicos, Periodicos; the first event that fails
// stops it with that event's error.
class TEventos {
 public:
  explicit TEventos(TComponenteeSocial* componente);
  ~TEventos();
  TEventos(const TEventos&) = delete;
  TEventos& operator=(const TEventos&) = delete;

  IContainerEventos& Iniciais() { return *m_containers[0]; }
  IContainerEventos& Tabelas() { return *m_containers[1]; }
  IContainerEventos& NaoPeriodicos() { return *m_containers[2]; }
  IContainerEventos& Periodicos() { return *m_containers[3]; }
  TGeradosCollection& Gerados() { return m_gerados; }
  TComponenteeSocial* ComponenteeSocial() const { return m_componente; }

  // Loading signs and validates what comes unsigned; off, event documents are
  // kept as they come and INI events are only built (for layouts whose
  // schemas do not ship).
  bool AssinaAoCarregar = true;

  // How many events the containers hold.
  qsizetype Count() const;
  // Every event, container by container, in pass (and batch) order.
  QList<TEventoNoContainer> Todos() const;

  void Limpa();
  void GeraXMLs();
  void Assina();
  void Valida();
  void Gera(bool assinaEValida);
  // Each container rebuilds the events it read back from their XML.
  void Refaz();
  // Each event to the folder of IdEmpregador and today (MontaPatheSocial), as
  // <digits of Id>-<S-xxxx>-<position in its list>.xml; Gerados gets one entry
  // per event and nothing else.
  void Salva();

  // Loads the events of a file (an XML file: a batch, or event documents one
  // after another; else an INI text) and, when Arquivos.Salvar is on, saves
  // once. True when the containers hold any event; `quantos` gets how many
  // events the file gave.
  bool CarregaArquivo(const QString& arquivo, bool xml = true, int* quantos = nullptr);
  bool CarregaArquivoINI(const QString& arquivo, int* quantos = nullptr);
  // The loading alone, without saving: how many events the file gave. Raises
  // "Arquivo: <nome> não encontrado." and, for a file that gave none,
  // "Nenhum evento reconhecido no arquivo <nome>.".
  int Carrega(const QString& arquivo, bool xml);
  // One event's INI text read by the container of its type (signed and
  // validated as AssinaAoCarregar says); false when no container knows it.
  // Raises "String INI informada não é válida." for a text that is no INI.
  bool CarregaTextoINI(const QString& texto);

  // The event documents of an XML text: the events of a batch (envioLoteEventos),
  // or the documents one after another up to each "</eSocial>".
  static QStringList DocumentosDoTexto(const QString& texto);

 private:
  int CarregaDocumento(const QString& documento);

  TComponenteeSocial* m_componente;
  std::array<std::unique_ptr<IContainerEventos>, 4> m_containers;
  TGeradosCollection m_gerados;
};
