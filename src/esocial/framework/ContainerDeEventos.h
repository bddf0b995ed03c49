#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "esocial/framework/TiposEventoeSocial.h"

class TComponenteeSocial;
class TeSocialEvento;

// One event as its container holds it: its type, its position in its own
// list and the event.
struct TEventoNoContainer {
  TTipoEvento TipoEvento = TTipoEvento::teNaoIdentificado;
  int Posicao = 0;
  TeSocialEvento* Evento = nullptr;
};

// What TEventos asks of each of its four containers (employer, tables,
// non-periodic and periodic events). The containers of the event classes live
// with those classes (the non-periodic and periodic ones in the events
// library, above the framework), which register them here; every pass visits
// the lists in the container's order and each list in its own order, and an
// event's failure ends the pass.
class IContainerEventos {
 public:
  virtual ~IContainerEventos() = default;

  virtual void Limpa() = 0;
  virtual void GeraXMLs() = 0;
  virtual void Assina() = 0;
  virtual void Valida() = 0;
  // One event document or INI text: true when this container took it (it
  // then holds one more event, already signed and validated).
  virtual bool CarregaXML(const QString& texto) = 0;
  virtual bool CarregaINI(const QString& texto) = 0;
  virtual qsizetype Count() const = 0;
  // Every event, in pass order.
  virtual QList<TEventoNoContainer> Eventos() const = 0;
  // How many events each of its lists holds, and the lists cut back to such
  // counts: a file refused halfway leaves the containers as they were.
  virtual std::vector<qsizetype> Quantidades() const = 0;
  virtual void VoltaPara(const std::vector<qsizetype>& quantidades) = 0;
  // After an event was saved under `nomeArquivo` (folder and base name).
  virtual void Salvou(const TEventoNoContainer& evento, const QString& nomeArquivo);
  // The events loaded from XML whose class reads its XML back are built again
  // from what was read, signed and validated; the others stay as loaded.
  virtual void Refaz();
};

// The four slots, in the order of every pass.
enum class TContainerDeEventos { Iniciais, Tabelas, NaoPeriodicos, Periodicos };

// The event types of a slot, list by list in the batch order.
const QList<TTipoEvento>& TiposDoContainer(TContainerDeEventos container);

using TFabricaDeContainer = std::function<std::unique_ptr<IContainerEventos>(TComponenteeSocial*)>;
// The library of a container registers its factory before the first component
// is made; an empty factory gives the stand-in back.
void RegistraContainerDeEventos(TContainerDeEventos container, TFabricaDeContainer fabrica);
// The registered container of the slot; else, for the employer and the tables,
// TIniciais and TTabelas of this library, and for the others, until one is
// registered, a stand-in that
// keeps each event document it loads as a base event (signed and validated
// when it came unsigned) in the list of its type; the build, signing and
// validation passes leave those events as they were loaded, and it reads no
// INI text.
std::unique_ptr<IContainerEventos> CriaContainerDeEventos(TContainerDeEventos container,
                                                          TComponenteeSocial* componente);
