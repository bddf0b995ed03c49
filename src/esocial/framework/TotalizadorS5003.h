#pragma once

// S-5003 (evtBasesFGTS): per worker, the FGTS bases and deposits the
// government computed, by establishment and tax unit (lotação); one tree up
// to layout 2.5, another from S-1.0.
#include <QDate>
#include <QString>
#include <optional>

#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/BasesDoFGTS.h"
#include "esocial/framework/IEventoeSocial.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/esConversaoeSocial.h"
#include "foundation/NumeroDecimal.h"

namespace s5003 {

class TideProcessoFGTSCollectionItem {
 public:
  QString nrProc;
};

class TideProcessoFGTSCollection : public TListaeSocial<TideProcessoFGTSCollectionItem> {};

class TdetRubrSuspCollectionItem {
 public:
  QString codRubr;
  QString ideTabRubr;
  TNumeroDecimal vrRubr;
  TideProcessoFGTSCollection& ideProcessoFGTS() { return m_ideProcessoFGTS.Obtem(); }
  bool TemIdeProcessoFGTS() const { return m_ideProcessoFGTS.Existe(); }

 private:
  TSobDemanda<TideProcessoFGTSCollection> m_ideProcessoFGTS;
};

class TdetRubrSuspCollection : public TListaeSocial<TdetRubrSuspCollectionItem> {};

class TBasePerApurCollectionItem {
 public:
  int tpValor = 0;
  int indIncid = 0;
  TNumeroDecimal remFGTS;
  TNumeroDecimal dpsFGTS;
  TdetRubrSuspCollection& detRubrSusp() { return m_detRubrSusp.Obtem(); }
  bool TemDetRubrSusp() const { return m_detRubrSusp.Existe(); }

 private:
  TSobDemanda<TdetRubrSuspCollection> m_detRubrSusp;
};

class TBasePerApurCollection : public TListaeSocial<TBasePerApurCollectionItem> {};

class TBasePerAntECollectionItem {
 public:
  int tpValorE = 0;
  int indIncidE = 0;
  TNumeroDecimal remFGTSE;
  TNumeroDecimal dpsFGTSE;
  TdetRubrSuspCollection& detRubrSusp() { return m_detRubrSusp.Obtem(); }
  bool TemDetRubrSusp() const { return m_detRubrSusp.Existe(); }

 private:
  TSobDemanda<TdetRubrSuspCollection> m_detRubrSusp;
};

class TBasePerAntECollection : public TListaeSocial<TBasePerAntECollectionItem> {};

using TInfoBaseFGTS = basesDoFGTS::TInfoBaseFGTS<TBasePerApurCollection, TBasePerAntECollection>;

class TProcCS {
 public:
  QString nrProcJud;
};

class TsucessaoVinc {
 public:
  tpTpInsc tpInsc{};
  QString nrInsc;
  QString matricAnt;
  QDate dtAdm;
};

class TInfoTrabFGTSCollectionItem {
 public:
  QString matricula;
  int codCateg = 0;
  int categOrig = 0;
  tpTpRegTrab tpRegTrab{};
  tpSimNaoFacultativo remunSuc{};
  QDate dtAdm;
  QDate dtDeslig;
  QDate dtInicio;
  QString mtvDeslig;
  QDate dtTerm;
  QString mtvDesligTSV;
  TProcCS procCS;
  TInfoBaseFGTS infoBaseFGTS;
  TsucessaoVinc sucessaoVinc;
};

class TInfoTrabFGTSCollection : public TListaeSocial<TInfoTrabFGTSCollectionItem> {};

class TideLotacaoCOllectionItem {
 public:
  QString codLotacao;
  QString tpLotacao;
  std::optional<tpTpInsc> tpInsc;  // optional from S-1.0
  QString nrInsc;
  TInfoTrabFGTSCollection& infoTrabFGTS() { return m_infoTrabFGTS.Obtem(); }
  bool TemInfoTrabFGTS() const { return m_infoTrabFGTS.Existe(); }

 private:
  TSobDemanda<TInfoTrabFGTSCollection> m_infoTrabFGTS;
};

class TideLotacaoCollection : public TListaeSocial<TideLotacaoCOllectionItem> {};

class TIdeEstabCollectionItem {
 public:
  std::optional<tpTpInsc> tpInsc;  // optional from S-1.0
  QString nrInsc;
  TideLotacaoCollection& ideLotacao() { return m_ideLotacao.Obtem(); }
  bool TemIdeLotacao() const { return m_ideLotacao.Existe(); }

 private:
  TSobDemanda<TideLotacaoCollection> m_ideLotacao;
};

class TIdeEstabCollection : public TListaeSocial<TIdeEstabCollectionItem> {};

class TIdeEstabLot2CollectionItem {
 public:
  tpTpInsc tpInsc{};
  QString nrInsc;
  QString codLotacao;
  TInfoTrabFGTSCollection& infoTrabFGTS() { return m_infoTrabFGTS.Obtem(); }
  bool TemInfoTrabFGTS() const { return m_infoTrabFGTS.Existe(); }

 private:
  TSobDemanda<TInfoTrabFGTSCollection> m_infoTrabFGTS;
};

class TIdeEstabLot2Collection : public TListaeSocial<TIdeEstabLot2CollectionItem> {};

class TDpsPerApurCollectionItem {
 public:
  int tpDps = 0;
  TNumeroDecimal dpsFGTS;
};

class TDpsPerApurCollection : public TListaeSocial<TDpsPerApurCollectionItem> {};

class TInfoTrabDpsCollectionItem {
 public:
  QString matricula;
  int codCateg = 0;
  TDpsPerApurCollection& dpsPerApur() { return m_dpsPerApur.Obtem(); }
  bool TemDpsPerApur() const { return m_dpsPerApur.Existe(); }

 private:
  TSobDemanda<TDpsPerApurCollection> m_dpsPerApur;
};

class TInfoTrabDpsCollection : public TListaeSocial<TInfoTrabDpsCollectionItem> {};

class TInfoDpsFGTS {
 public:
  TInfoTrabDpsCollection& infoTrabDps() { return m_infoTrabDps.Obtem(); }
  bool TemInfoTrabDps() const { return m_infoTrabDps.Existe(); }

 private:
  TSobDemanda<TInfoTrabDpsCollection> m_infoTrabDps;
};

class TInfoFGTS {
 public:
  QDate dtVenc;
  // From S-1.0, when the government gives it.
  std::optional<tpClassTrib> classTrib;
  // Up to layout 2.5.
  TIdeEstabLot2Collection& ideEstabLot() { return m_ideEstabLot.Obtem(); }
  bool TemIdeEstabLot() const { return m_ideEstabLot.Existe(); }
  TInfoDpsFGTS& infoDpsFGTS() { return m_infoDpsFGTS.Obtem(); }
  bool TemInfoDpsFGTS() const { return m_infoDpsFGTS.Existe(); }
  // From S-1.0.
  TIdeEstabCollection& ideEstab() { return m_ideEstab.Obtem(); }
  bool TemIdeEstab() const { return m_ideEstab.Existe(); }

 private:
  TSobDemanda<TIdeEstabLot2Collection> m_ideEstabLot;
  TSobDemanda<TInfoDpsFGTS> m_infoDpsFGTS;
  TSobDemanda<TIdeEstabCollection> m_ideEstab;
};

class TEvtBasesFGTS : public TTotalizadorPorTabela<TEvtBasesFGTS, TEventoTotalizadorVersionado> {
 public:
  static constexpr const char* kRaiz = "evtBasesFGTS";
  static const TTabela<TEvtBasesFGTS>& Tabela();

  TideTrabalhador2 ideTrabalhador;
  TInfoFGTS infoFGTS;
};

}  // namespace s5003

class TS5003 : public TTotalizador<s5003::TEvtBasesFGTS, TTipoEvento::teS5003> {
 public:
  s5003::TEvtBasesFGTS& EvtBasesFGTS() { return Evento(); }
};
