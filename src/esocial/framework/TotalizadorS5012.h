#pragma once

// S-5012 (evtIrrf): the employer's withheld income tax for a period, per
// revenue code; by month and by day from S-1.1.
#include <QString>

#include "esocial/framework/IEventoeSocial.h"
#include "esocial/framework/ListaeSocial.h"
#include "foundation/NumeroDecimal.h"

namespace s5012 {

// Not the S-5011 class of the same name.
class TInfoCRContribCollectionItem {
 public:
  QString tpCR;
  TNumeroDecimal vrCR;
};

class TInfoCRContribCollection : public TListaeSocial<TInfoCRContribCollectionItem> {};

class TInfoCRMenCollectionItem {
 public:
  QString CRMen;
  TNumeroDecimal vrCRMen;
  TNumeroDecimal vrCRMenSusp;
};

class TInfoCRMenCollection : public TListaeSocial<TInfoCRMenCollectionItem> {};

class TInfoCRDiaCollectionItem {
 public:
  int perApurDia = 0;
  QString CRDia;
  TNumeroDecimal vrCRDia;
  TNumeroDecimal vrCRDiaSusp;
};

class TInfoCRDiaCollection : public TListaeSocial<TInfoCRDiaCollectionItem> {};

class TInfoIRRF {
 public:
  QString nrRecArqBase;
  int indExistInfo = 0;
  // Layouts 2.x.
  TInfoCRContribCollection infoCRContrib;
  // From S-1.1.
  TInfoCRMenCollection& infoCRMen() { return m_infoCRMen.Obtem(); }
  bool TemInfoCRMen() const { return m_infoCRMen.Existe(); }
  TInfoCRDiaCollection& infoCRDia() { return m_infoCRDia.Obtem(); }
  bool TemInfoCRDia() const { return m_infoCRDia.Existe(); }

 private:
  TSobDemanda<TInfoCRMenCollection> m_infoCRMen;
  TSobDemanda<TInfoCRDiaCollection> m_infoCRDia;
};

class TEvtIrrf : public TTotalizadorPorTabela<TEvtIrrf, TEventoTotalizadorVersionado> {
 public:
  static constexpr const char* kRaiz = "evtIrrf";
  static const TTabela<TEvtIrrf>& Tabela();

  TInfoIRRF infoIRRF;
};

}  // namespace s5012

class TS5012 : public TTotalizador<s5012::TEvtIrrf, TTipoEvento::teS5012> {
 public:
  s5012::TEvtIrrf& EvtIrrf() { return Evento(); }
};
