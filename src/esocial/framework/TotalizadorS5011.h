#pragma once

// S-5011 (evtCS): the employer's social contributions for a period,
// consolidated by establishment and tax unit (lotação).
#include <QString>

#include "esocial/framework/IEventoeSocial.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/esConversaoeSocial.h"
#include "foundation/NumeroDecimal.h"

namespace s5011 {

class TInfoCPSeg {
 public:
  TNumeroDecimal vrDescCP;
  TNumeroDecimal vrCpSeg;
};

class TInfoAtConc {
 public:
  // Four places.
  TNumeroDecimal fatorMes;
  TNumeroDecimal fator13;
};

class TInfoPJ {
 public:
  int indCoop = 0;
  int indConstr = 0;
  int indSubstPatr = 0;
  TNumeroDecimal percRedContrib;
  tpPercTransf percTransf{};
  TInfoAtConc infoAtConc;
};

class TInfoContrib {
 public:
  // As written ("01"): not converted.
  QString classTrib;
  TInfoPJ infoPJ;
};

class TInfoComplObra {
 public:
  int indSubstPatrObra = 0;
};

class TInfoEstab {
 public:
  QString cnaePrep;
  QString cnpjResp;
  tpAliqRat AliqRat{};
  // Four places, as aliqRatAjust.
  TNumeroDecimal fap;
  TNumeroDecimal aliqRatAjust;
  TInfoComplObra infoComplObra;
};

class TInfoTercSuspCollectionItem {
 public:
  QString codTerc;
};

class TInfoTercSuspCollection : public TListaeSocial<TInfoTercSuspCollectionItem> {};

class TInfoEmprParcial {
 public:
  int tpInscContrat = 0;
  QString nrInscContrat;
  int tpInscProp = 0;
  QString nrInscProp;
  // From S-1.0.
  QString cnoObra;
};

class TdadosOpPort {
 public:
  QString cnpjOpPortuario;
  tpAliqRat AliqRat{};
  TNumeroDecimal fap;
  TNumeroDecimal aliqRatAjust;
};

class TbasesCp {
 public:
  TNumeroDecimal vrBcCp00;
  TNumeroDecimal vrBcCp15;
  TNumeroDecimal vrBcCp20;
  TNumeroDecimal vrBcCp25;
  TNumeroDecimal vrSuspBcCp00;
  TNumeroDecimal vrSuspBcCp15;
  TNumeroDecimal vrSuspBcCp20;
  TNumeroDecimal vrSuspBcCp25;
  TNumeroDecimal vrBcCp00VA;
  TNumeroDecimal vrBcCp15VA;
  TNumeroDecimal vrBcCp20VA;
  TNumeroDecimal vrBcCp25VA;
  TNumeroDecimal vrSuspBcCp00VA;
  TNumeroDecimal vrSuspBcCp15VA;
  TNumeroDecimal vrSuspBcCp20VA;
  TNumeroDecimal vrSuspBcCp25VA;
  TNumeroDecimal vrDescSest;
  TNumeroDecimal vrCalcSest;
  TNumeroDecimal vrDescSenat;
  TNumeroDecimal vrCalcSenat;
  TNumeroDecimal vrSalFam;
  TNumeroDecimal vrSalMat;
  TNumeroDecimal vrBcCpSM;
};

class TbasesremunCollectionItem {
 public:
  int indIncid = 0;
  int codCateg = 0;
  TbasesCp basesCp;
};

class TbasesremunCollection : public TListaeSocial<TbasesremunCollectionItem> {};

class TbasesAvNport {
 public:
  TNumeroDecimal vrBcCp00;
  TNumeroDecimal vrBcCp15;
  TNumeroDecimal vrBcCp20;
  TNumeroDecimal vrBcCp25;
  TNumeroDecimal vrBcCp13;
  TNumeroDecimal vrBcFgts;
  TNumeroDecimal vrDescCP;
};

class TinfoSubstPatrOpPortCollectionItem {
 public:
  QString cnpjOpPortuario;
};

class TinfoSubstPatrOpPortCollection : public TListaeSocial<TinfoSubstPatrOpPortCollectionItem> {};

class TideLotacaoCollectionItem {
 public:
  QString codLotacao;
  int fpas = 0;
  QString codTercs;
  QString codTercsSusp;
  TInfoTercSuspCollection infoTercSusp;
  TInfoEmprParcial infoEmprParcial;
  // Up to layout 2.5, from this lotação's own infoEmprParcial.
  QString cnoObra;
  TdadosOpPort dadosOpPort;
  TbasesremunCollection basesRemun;
  TbasesAvNport basesAvNPort;
  TinfoSubstPatrOpPortCollection infoSubstPatrOpPort;
};

class TideLotacaoCollection : public TListaeSocial<TideLotacaoCollectionItem> {};

class TbasesAquisCollectionItem {
 public:
  int indAquis = 0;
  TNumeroDecimal vlrAquis;
  TNumeroDecimal vrCPDescPR;
  TNumeroDecimal vrCPNRet;
  TNumeroDecimal vrRatNRet;
  TNumeroDecimal vrSenarNRet;
  TNumeroDecimal vrCPCalcPR;
  TNumeroDecimal vrRatDescPR;
  TNumeroDecimal vrRatCalcPR;
  TNumeroDecimal vrSenarDesc;
  TNumeroDecimal vrSenarCalc;
};

class TbasesAquisCollection : public TListaeSocial<TbasesAquisCollectionItem> {};

class TbasesComercCollectionItem {
 public:
  int indComerc = 0;
  TNumeroDecimal vrBcComPr;
  TNumeroDecimal vrCPSusp;
  TNumeroDecimal vrRatSusp;
  TNumeroDecimal vrSenarSusp;
};

class TbasesComercCollection : public TListaeSocial<TbasesComercCollectionItem> {};

class TinfoCREstabCollectionItem {
 public:
  QString tpCR;
  TNumeroDecimal vrCR;
  TNumeroDecimal vrSuspCR;
};

class TinfoCREstabCollection : public TListaeSocial<TinfoCREstabCollectionItem> {};

class TideEstabCollectionItem {
 public:
  tpTpInsc tpInsc{};
  QString nrInsc;
  TInfoEstab infoEstab;
  TideLotacaoCollection ideLotacao;
  TbasesAquisCollection basesAquis;
  TbasesComercCollection basesComerc;
  TinfoCREstabCollection infoCREstab;
};

class TideEstabCollection : public TListaeSocial<TideEstabCollectionItem> {};

// Not the S-5012 class of the same name.
class TInfoCRContribCollectionItem {
 public:
  QString tpCR;
  TNumeroDecimal vrCR;
  TNumeroDecimal vrCRSusp;
};

class TInfoCRContribCollection : public TListaeSocial<TInfoCRContribCollectionItem> {};

class TInfoCS {
 public:
  // The receipt of the base file: in infoCS, not in ideEvento.
  QString nrRecArqBase;
  int indExistInfo = 0;
  TInfoCPSeg infoCPSeg;
  TInfoContrib infoContrib;
  TideEstabCollection ideEstab;
  TInfoCRContribCollection infoCRContrib;
};

class TEvtCS : public TTotalizadorPorTabela<TEvtCS, TEventoTotalizadorVersionado> {
 public:
  static constexpr const char* kRaiz = "evtCS";
  static const TTabela<TEvtCS>& Tabela();

  TInfoCS infoCS;
};

}  // namespace s5011

class TS5011 : public TTotalizador<s5011::TEvtCS, TTipoEvento::teS5011> {
 public:
  s5011::TEvtCS& EvtCS() { return Evento(); }
};
