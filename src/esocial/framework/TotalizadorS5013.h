#pragma once

// S-5013 (evtFGTS): the employer's FGTS for a period, consolidated; by
// establishment and tax unit (lotação) with earlier periods' bases from S-1.0,
// with the deposits made up to layout 2.5. Amounts are money (four places).
#include <QString>

#include "esocial/framework/BasesDoFGTS.h"
#include "esocial/framework/IEventoeSocial.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/esConversaoeSocial.h"
#include "foundation/Moeda.h"

namespace s5013 {

class TBasePerApurCollectionItem {
 public:
  int tpValor = 0;
  int indIncid = 0;
  Moeda baseFGTS;
  Moeda vrFGTS;
};

class TBasePerApurCollection : public TListaeSocial<TBasePerApurCollectionItem> {};

class TBasePerAntECollectionItem {
 public:
  int tpValorE = 0;
  int indIncidE = 0;
  Moeda baseFGTSE;
  Moeda vrFGTSE;
};

class TBasePerAntECollection : public TListaeSocial<TBasePerAntECollectionItem> {};

using TInfoBaseFGTS = basesDoFGTS::TInfoBaseFGTS<TBasePerApurCollection, TBasePerAntECollection>;

class TIdeLotacaoCollectionItem {
 public:
  QString codLotacao;
  QString tpLotacao;
  tpTpInsc tpInsc{};
  QString nrInsc;
  TInfoBaseFGTS& infoBaseFGTS() { return m_infoBaseFGTS.Obtem(); }
  bool TemInfoBaseFGTS() const { return m_infoBaseFGTS.Existe(); }

 private:
  TSobDemanda<TInfoBaseFGTS> m_infoBaseFGTS;
};

class TIdeLotacaoCollection : public TListaeSocial<TIdeLotacaoCollectionItem> {};

class TIdeEstabCollectionItem {
 public:
  QString nrInsc;
  tpTpInsc tpInsc{};
  TIdeLotacaoCollection& ideLotacao() { return m_ideLotacao.Obtem(); }
  bool TemIdeLotacao() const { return m_ideLotacao.Existe(); }

 private:
  TSobDemanda<TIdeLotacaoCollection> m_ideLotacao;
};

class TIdeEstabCollection : public TListaeSocial<TIdeEstabCollectionItem> {};

class TDpsPerApurCollectionItem {
 public:
  int tpDps = 0;
  Moeda vrFGTS;
};

class TDpsPerApurCollection : public TListaeSocial<TDpsPerApurCollectionItem> {};

class TInfoDpsFGTS {
 public:
  TDpsPerApurCollection& dpsPerApur() { return m_dpsPerApur.Obtem(); }
  bool TemDpsPerApur() const { return m_dpsPerApur.Existe(); }

 private:
  TSobDemanda<TDpsPerApurCollection> m_dpsPerApur;
};

class TInfoFGTS {
 public:
  QString nrRecArqBase;
  int indExistInfo = 0;
  // Up to layout 2.5.
  TInfoBaseFGTS& infoBaseFGTS() { return m_infoBaseFGTS.Obtem(); }
  bool TemInfoBaseFGTS() const { return m_infoBaseFGTS.Existe(); }
  TInfoDpsFGTS& infoDpsFGTS() { return m_infoDpsFGTS.Obtem(); }
  bool TemInfoDpsFGTS() const { return m_infoDpsFGTS.Existe(); }
  // From S-1.0.
  TIdeEstabCollection& ideEstab() { return m_ideEstab.Obtem(); }
  bool TemIdeEstab() const { return m_ideEstab.Existe(); }

 private:
  TSobDemanda<TInfoBaseFGTS> m_infoBaseFGTS;
  TSobDemanda<TInfoDpsFGTS> m_infoDpsFGTS;
  TSobDemanda<TIdeEstabCollection> m_ideEstab;
};

class TEvtFGTS : public TTotalizadorPorTabela<TEvtFGTS, TEventoTotalizadorVersionado> {
 public:
  static constexpr const char* kRaiz = "evtFGTS";
  static const TTabela<TEvtFGTS>& Tabela();

  TInfoFGTS infoFGTS;
};

}  // namespace s5013

class TS5013 : public TTotalizador<s5013::TEvtFGTS, TTipoEvento::teS5013> {
 public:
  s5013::TEvtFGTS& EvtFGTS() { return Evento(); }
};
