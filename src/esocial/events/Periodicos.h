#pragma once

#include "esocial/events/ContainerDeListas.h"
#include "esocial/events/EventosDoPeriodo.h"
#include "esocial/events/EvtAqProd.h"
#include "esocial/events/EvtBenPrRP.h"
#include "esocial/events/EvtComProd.h"
#include "esocial/events/EvtContratAvNP.h"
#include "esocial/events/EvtInfoComplPer.h"
#include "esocial/events/EvtInfoIR.h"
#include "esocial/events/EvtPgtos.h"
#include "esocial/events/EvtRemun.h"
#include "esocial/events/EvtRmnRPPS.h"

// The thirteen lists of the periodic events (S-1200 to S-1300) of one
// component: pay, payments, rural production, the period's other information
// and its closing. One table of the lists (Periodicos.cpp) gives their order,
// signing element and schema; every pass and load walks it.
class TPeriodicos : public TContainerDeListas {
 public:
  static constexpr std::size_t kListas = 13;

  explicit TPeriodicos(TComponenteeSocial* componente);

  TS1200Collection& S1200() const { return Lista<TS1200Collection>(TTipoEvento::teS1200); }
  TS1202Collection& S1202() const { return Lista<TS1202Collection>(TTipoEvento::teS1202); }
  TS1207Collection& S1207() const { return Lista<TS1207Collection>(TTipoEvento::teS1207); }
  TS1210Collection& S1210() const { return Lista<TS1210Collection>(TTipoEvento::teS1210); }
  TS1220Collection& S1220() const { return Lista<TS1220Collection>(TTipoEvento::teS1220); }
  TS1250Collection& S1250() const { return Lista<TS1250Collection>(TTipoEvento::teS1250); }
  TS1260Collection& S1260() const { return Lista<TS1260Collection>(TTipoEvento::teS1260); }
  TS1270Collection& S1270() const { return Lista<TS1270Collection>(TTipoEvento::teS1270); }
  TS1280Collection& S1280() const { return Lista<TS1280Collection>(TTipoEvento::teS1280); }
  TS1295Collection& S1295() const { return Lista<TS1295Collection>(TTipoEvento::teS1295); }
  TS1298Collection& S1298() const { return Lista<TS1298Collection>(TTipoEvento::teS1298); }
  TS1299Collection& S1299() const { return Lista<TS1299Collection>(TTipoEvento::teS1299); }
  TS1300Collection& S1300() const { return Lista<TS1300Collection>(TTipoEvento::teS1300); }
};
