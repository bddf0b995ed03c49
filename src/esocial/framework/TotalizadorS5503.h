#pragma once

// S-5503 (evtFGTSProcTrab): the FGTS of a labour lawsuit, per worker's
// contract and reference period.
#include <QString>

#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/IEventoeSocial.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/esConversaoeSocial.h"
#include "foundation/NumeroDecimal.h"

namespace s5503 {

class TideProc {
 public:
  tpOrigem origem{};
  QString nrProcTrab;
};

class TbasePerRefCollectionItem {
 public:
  QString perRef;
  int codCateg = 0;
  int tpValorProcTrab = 0;
  TNumeroDecimal remFGTSProcTrab;
  TNumeroDecimal dpsFGTSProcTrab;
  TNumeroDecimal remFGTSSefip;
  TNumeroDecimal dpsFGTSSefip;
  TNumeroDecimal remFGTSDecAnt;
  TNumeroDecimal dpsFGTSDecAnt;
};

class TbasePerRefCollection : public TListaeSocial<TbasePerRefCollectionItem> {};

class TideEstab {
 public:
  tpTpInsc tpInsc{};
  QString nrInsc;
  TbasePerRefCollection basePerRef;
};

class TinfoFGTSProcTrab {
 public:
  TNumeroDecimal totalFGTS;
  // One establishment per contract: the first the answer gives.
  TideEstab ideEstab;
};

class TinfoTrabFGTSCollectionItem {
 public:
  QString matricula;
  int codCateg = 0;
  int categOrig = 0;
  TinfoFGTSProcTrab infoFGTSProcTrab;
};

class TinfoTrabFGTSCollection : public TListaeSocial<TinfoTrabFGTSCollectionItem> {};

class TevtFGTSProcTrab : public TTotalizadorPorTabela<TevtFGTSProcTrab, TEventoTotalizadorVersionado> {
 public:
  static constexpr const char* kRaiz = "evtFGTSProcTrab";
  static const TTabela<TevtFGTSProcTrab>& Tabela();

  TideProc ideProc;
  TideTrabalhador ideTrabalhador;
  TinfoTrabFGTSCollection infoTrabFGTS;
};

}  // namespace s5503

class TS5503 : public TTotalizador<s5503::TevtFGTSProcTrab, TTipoEvento::teS5503> {
 public:
  s5503::TevtFGTSProcTrab& EvtFGTSProcTrab() { return Evento(); }
};
