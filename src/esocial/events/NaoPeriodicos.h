#pragma once

#include <array>
#include <memory>

#include "esocial/events/ContainerDeListas.h"
#include "esocial/events/EvtAdmPrelim.h"
#include "esocial/events/EvtAdmissao.h"
#include "esocial/events/EvtAfastTemp.h"
#include "esocial/events/EvtAltCadastral.h"
#include "esocial/events/EvtAltContratual.h"
#include "esocial/events/EvtAvPrevio.h"
#include "esocial/events/EvtCAT.h"
#include "esocial/events/EvtCdBenAlt.h"
#include "esocial/events/EvtCdBenIn.h"
#include "esocial/events/EvtCdBenTerm.h"
#include "esocial/events/EvtCdBenefAlt.h"
#include "esocial/events/EvtCdBenefIn.h"
#include "esocial/events/EvtCessao.h"
#include "esocial/events/EvtContProc.h"
#include "esocial/events/EvtConvInterm.h"
#include "esocial/events/EvtDeslig.h"
#include "esocial/events/EvtExcProcTrab.h"
#include "esocial/events/EvtExclusao.h"
#include "esocial/events/EvtExpRisco.h"
#include "esocial/events/EvtMonit.h"
#include "esocial/events/EvtProcTrab.h"
#include "esocial/events/EvtReativBen.h"
#include "esocial/events/EvtReintegr.h"
#include "esocial/events/EvtTSVAltContr.h"
#include "esocial/events/EvtTSVInicio.h"
#include "esocial/events/EvtTSVTermino.h"
#include "esocial/events/EvtToxic.h"
#include "esocial/events/EvtTreiCap.h"
#include "esocial/events/ListaDeEventos.h"

// The 28 lists of the non-periodic events (S-2190 to S-3500) of one
// component. One table of the lists (NaoPeriodicos.cpp) gives their order,
// signing element and schema; every pass and load walks it.
class TNaoPeriodicos : public TContainerDeListas {
 public:
  static constexpr std::size_t kListas = 28;

  explicit TNaoPeriodicos(TComponenteeSocial* componente);

  TS2190Collection& S2190() const { return Lista<TS2190Collection>(TTipoEvento::teS2190); }
  TS2200Collection& S2200() const { return Lista<TS2200Collection>(TTipoEvento::teS2200); }
  TS2205Collection& S2205() const { return Lista<TS2205Collection>(TTipoEvento::teS2205); }
  TS2206Collection& S2206() const { return Lista<TS2206Collection>(TTipoEvento::teS2206); }
  TS2210Collection& S2210() const { return Lista<TS2210Collection>(TTipoEvento::teS2210); }
  TS2220Collection& S2220() const { return Lista<TS2220Collection>(TTipoEvento::teS2220); }
  TS2221Collection& S2221() const { return Lista<TS2221Collection>(TTipoEvento::teS2221); }
  TS2230Collection& S2230() const { return Lista<TS2230Collection>(TTipoEvento::teS2230); }
  TS2231Collection& S2231() const { return Lista<TS2231Collection>(TTipoEvento::teS2231); }
  TS2240Collection& S2240() const { return Lista<TS2240Collection>(TTipoEvento::teS2240); }
  TS2245Collection& S2245() const { return Lista<TS2245Collection>(TTipoEvento::teS2245); }
  TS2250Collection& S2250() const { return Lista<TS2250Collection>(TTipoEvento::teS2250); }
  TS2260Collection& S2260() const { return Lista<TS2260Collection>(TTipoEvento::teS2260); }
  TS2298Collection& S2298() const { return Lista<TS2298Collection>(TTipoEvento::teS2298); }
  TS2299Collection& S2299() const { return Lista<TS2299Collection>(TTipoEvento::teS2299); }
  TS2300Collection& S2300() const { return Lista<TS2300Collection>(TTipoEvento::teS2300); }
  TS2306Collection& S2306() const { return Lista<TS2306Collection>(TTipoEvento::teS2306); }
  TS2399Collection& S2399() const { return Lista<TS2399Collection>(TTipoEvento::teS2399); }
  TS2400Collection& S2400() const { return Lista<TS2400Collection>(TTipoEvento::teS2400); }
  TS2405Collection& S2405() const { return Lista<TS2405Collection>(TTipoEvento::teS2405); }
  TS2410Collection& S2410() const { return Lista<TS2410Collection>(TTipoEvento::teS2410); }
  TS2416Collection& S2416() const { return Lista<TS2416Collection>(TTipoEvento::teS2416); }
  TS2418Collection& S2418() const { return Lista<TS2418Collection>(TTipoEvento::teS2418); }
  TS2420Collection& S2420() const { return Lista<TS2420Collection>(TTipoEvento::teS2420); }
  TS2500Collection& S2500() const { return Lista<TS2500Collection>(TTipoEvento::teS2500); }
  TS2501Collection& S2501() const { return Lista<TS2501Collection>(TTipoEvento::teS2501); }
  TS3000Collection& S3000() const { return Lista<TS3000Collection>(TTipoEvento::teS3000); }
  TS3500Collection& S3500() const { return Lista<TS3500Collection>(TTipoEvento::teS3500); }
};
