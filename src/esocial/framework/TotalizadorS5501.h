#pragma once

// S-5501 (evtTribProcTrab): the taxes the government computed for a labour
// lawsuit: contributions per reference period and income tax, per revenue code.
#include <QString>

#include "esocial/framework/GruposDoProcessoTrabalhista.h"
#include "esocial/framework/IEventoeSocial.h"
#include "esocial/framework/ListaeSocial.h"

namespace s5501 {

// Not the S-5011 and S-5012 classes of the same name.
using processoTrabalhista::TInfoCRContribCollectionItem;
using processoTrabalhista::TInfoCRContribCollection;

class TInfoTributosCollectionItem {
 public:
  QString perRef;
  TInfoCRContribCollection& infoCRContrib() { return m_infoCRContrib.Obtem(); }
  bool TemInfoCRContrib() const { return m_infoCRContrib.Existe(); }

 private:
  TSobDemanda<TInfoCRContribCollection> m_infoCRContrib;
};

class TInfoTributosCollection : public TListaeSocial<TInfoTributosCollectionItem> {};

using TInfoCRIRRFCollectionItem = processoTrabalhista::TValorDoCodigoDeReceita;

class TInfoCRIRRFCollection : public TListaeSocial<TInfoCRIRRFCollectionItem> {};

class TIdeProc {
 public:
  QString nrProcTrab;
  QString perApur;
  TInfoTributosCollection& infoTributos() { return m_infoTributos.Obtem(); }
  bool TemInfoTributos() const { return m_infoTributos.Existe(); }
  TInfoCRIRRFCollection& infoCRIRRF() { return m_infoCRIRRF.Obtem(); }
  bool TemInfoCRIRRF() const { return m_infoCRIRRF.Existe(); }

 private:
  TSobDemanda<TInfoTributosCollection> m_infoTributos;
  TSobDemanda<TInfoCRIRRFCollection> m_infoCRIRRF;
};

class TEvtTribProcTrab : public TTotalizadorPorTabela<TEvtTribProcTrab> {
 public:
  static constexpr const char* kRaiz = "evtTribProcTrab";
  static const TTabela<TEvtTribProcTrab>& Tabela();

  TIdeProc ideProc;
};

}  // namespace s5501

class TS5501 : public TTotalizador<s5501::TEvtTribProcTrab, TTipoEvento::teS5501> {
 public:
  s5501::TEvtTribProcTrab& EvtTribProcTrab() { return Evento(); }
};
