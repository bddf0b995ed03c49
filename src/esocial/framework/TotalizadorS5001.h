/*
 * Holds the S-5001 event in memory as a tree of item classes and typed lists, with TEvtBasesTrab
 * as its root and TS5001 tying that root to its event type. The members know nothing of their
 * element names: the tables behind Tabela make that link, so a new field needs both a member here
 * and an entry there. Plain integers start at zero, so a zero alone does not show whether a value
 * was ever set.
 */
#pragma once

// S-5001 (evtBasesTrab): per worker and period, the contribution bases and the
// contributions the government computed from the remuneration events.
#include <QString>
#include <optional>

#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposRemuneracao.h"
#include "esocial/framework/IEventoeSocial.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/esConversaoeSocial.h"
#include "foundation/NumeroDecimal.h"

namespace s5001 {

// The worker's contract details of a totalizer (infoCompl/infoComplCont).
class TInfoComplContCollectionItem {
 public:
  QString codCBO;
  // The one code in this tree that can be empty. indSimples, tpInsc and classTrib are
  // value-initialized instead and cannot express an absent element.
  std::optional<tpNatAtividade> natAtividade;
  int qtdDiasTrab = 0;
};
class TInfoComplContCollection : public TListaeSocial<TInfoComplContCollectionItem> {};

class TInfoCompl5001 {
 public:
  TInfoComplContCollection infoComplCont;
};

// Extends the shared worker identification, so a change to TideTrabalhador3 reaches this event
// too.
class TIdeTrabalhador4 : public TideTrabalhador3 {
 public:
  TInfoCompl5001 infoCompl;
};

class TInfoCpCalcCollectionItem {
 public:
  // Text: a revenue code keeps its leading zeros.
  QString tpCR;
  TNumeroDecimal vrCpSeg;
  TNumeroDecimal vrDescSeg;
};

class TInfoCpCalcCollection : public TListaeSocial<TInfoCpCalcCollectionItem> {};

class TInfoBaseCSCollectionItem {
 public:
  int ind13 = 0;
  int tpValor = 0;
  TNumeroDecimal valor;
};

class TInfoBaseCSCollection : public TListaeSocial<TInfoBaseCSCollectionItem> {};

class TCalcTercCollectionItem {
 public:
  int tpCR = 0;
  TNumeroDecimal vrCsSegTerc;
  TNumeroDecimal vrDescTerc;
};

class TCalcTercCollection : public TListaeSocial<TCalcTercCollectionItem> {};

class TDetInfoPerRefCollectionItem {
 public:
  int ind13 = 0;
  int tpVrPerRef = 0;
  TNumeroDecimal vrPerRef;
};

class TDetInfoPerRefCollection : public TListaeSocial<TDetInfoPerRefCollectionItem> {};

class TInfoPerRefCollectionItem {
 public:
  QString perRef;
  // Not const, because it hands out a list the caller may change; with a const item only
  // TemDetInfoPerRef can be called.
  TDetInfoPerRefCollection& detInfoPerRef() { return m_detInfoPerRef.Obtem(); }
  bool TemDetInfoPerRef() const { return m_detInfoPerRef.Existe(); }

 private:
  TSobDemanda<TDetInfoPerRefCollection> m_detInfoPerRef;
};

class TInfoPerRefCollection : public TListaeSocial<TInfoPerRefCollectionItem> {};

class TInfoCategIncidCollectionItem {
 public:
  QString matricula;
  int codCateg = 0;
  tpIndSimples indSimples{};
  TInfoBaseCSCollection infoBaseCS;
  TCalcTercCollection calcTerc;
  TInfoPerRefCollection infoPerRef;
};

class TInfoCategIncidCollection : public TListaeSocial<TInfoCategIncidCollectionItem> {};

class TIdeEstabLotCollection5001Item {
 public:
  tpTpInsc tpInsc{};
  QString nrInsc;
  QString codLotacao;
  TInfoCategIncidCollection infoCategIncid;
};

class TIdeEstabLotCollection5001 : public TListaeSocial<TIdeEstabLotCollection5001Item> {};

class TInfoCp {
 public:
  tpClassTrib classTrib{};
  TIdeEstabLotCollection5001 ideEstabLot;
};

// Passes itself to its base as the template argument, which lets the base use the static Tabela
// and kRaiz without virtual calls.
class TEvtBasesTrab : public TTotalizadorPorTabela<TEvtBasesTrab> {
 public:
  static constexpr const char* kRaiz = "evtBasesTrab";
  static const TTabela<TEvtBasesTrab>& Tabela();

  TIdeTrabalhador4 ideTrabalhador;
  TInfoCpCalcCollection infoCpCalc;
  TInfoCp infoCp;
};

}  // namespace s5001

class TS5001 : public TTotalizador<s5001::TEvtBasesTrab, TTipoEvento::teS5001> {
 public:
  // Returns a reference rather than a copy, so it must not be used after the TS5001 object is
  // gone.
  s5001::TEvtBasesTrab& EvtBasesTrab() { return Evento(); }
};
