#pragma once

// S-5002 (evtIrrfBenef): the income tax the government computed per
// beneficiary, by category in the 2.x layouts and by payment statement (dmDev)
// with the complementary income-tax information in the S-1.x layouts.
#include <QDate>
#include <QString>

#include "esocial/framework/GruposDoIRComplementar.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposRemuneracao.h"
#include "esocial/framework/GruposVinculo.h"
#include "esocial/framework/IEventoeSocial.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/esConversaoeSocial.h"
#include "foundation/NumeroDecimal.h"

namespace s5002 {

class TInfoDep {
 public:
  TNumeroDecimal vrDedDep;
};

class TbasesIrrfCollectionItem {
 public:
  int tpValor = 0;
  TNumeroDecimal valor;
};

class TbasesIrrfCollection : public TListaeSocial<TbasesIrrfCollectionItem> {};

class TirrfCollectionItem {
 public:
  QString tpCR;
  TNumeroDecimal vrIrrfDesc;
};

class TirrfCollection : public TListaeSocial<TirrfCollectionItem> {};

class TidePgtoExt {
 public:
  TIdePais idePais;
  TEndExt endExt;
};

class TInfoIrrfCollectionItem {
 public:
  int codCateg = 0;
  QString indResBr;
  TbasesIrrfCollection basesIrrf;
  TirrfCollection irrf;
  TidePgtoExt idePgtoExt;
};

class TInfoIrrfCollection : public TListaeSocial<TInfoIrrfCollectionItem> {};

class TInfoProcJudRubCollectionItem {
 public:
  QString nrProc;
  QString ufVara;
  int codMunic = 0;
  int idVara = 0;
};

class TInfoProcJudRubCollection : public TListaeSocial<TInfoProcJudRubCollectionItem> {};

class TinfoirCollectionItem {
 public:
  int tpInfoIR = 0;
  TNumeroDecimal valor;
  TInfoProcJudRubCollection& infoProcJudRub() { return m_infoProcJudRub.Obtem(); }
  bool TemInfoProcJudRub() const { return m_infoProcJudRub.Existe(); }

 private:
  TSobDemanda<TInfoProcJudRubCollection> m_infoProcJudRub;
};

class TinfoirCollection : public TListaeSocial<TinfoirCollectionItem> {};

class TtotApurMenCollectionItem {
 public:
  QString CRMen;
  TNumeroDecimal vlrCRMen;
  TNumeroDecimal vlrCRMenSusp;
};

class TtotApurMenCollection : public TListaeSocial<TtotApurMenCollectionItem> {};

class TtotApurDiaCollectionItem {
 public:
  int perApurDia = 0;
  QString CRDia;
  TNumeroDecimal vlrCRDia;
  TNumeroDecimal vlrCRDiaSusp;
};

class TtotApurDiaCollection : public TListaeSocial<TtotApurDiaCollectionItem> {};

// Not the S-1210 group of the same name.
class TInfoPgtoExt {
 public:
  int paisResidExt = 0;
  tpIndNIF indNIF{};
  QString nifBenef;
  int frmTribut = 0;
  TEndExtV110 endExt;
};

class TdmDevCollectionItem {
 public:
  QString perRef;
  QString ideDmDev;
  int tpPgto = 0;
  QDate dtPgto;
  int codCateg = 0;

  TinfoirCollection& infoIR() { return m_infoIR.Obtem(); }
  bool TemInfoIR() const { return m_infoIR.Existe(); }
  TtotApurMenCollection& totApurMen() { return m_totApurMen.Obtem(); }
  bool TemTotApurMen() const { return m_totApurMen.Existe(); }
  TtotApurDiaCollection& totApurDia() { return m_totApurDia.Obtem(); }
  bool TemTotApurDia() const { return m_totApurDia.Existe(); }
  TInfoRRA& infoRRA() { return m_infoRRA.Obtem(); }
  bool TemInfoRRA() const { return m_infoRRA.Existe(); }
  TInfoPgtoExt& infoPgtoExt() { return m_infoPgtoExt.Obtem(); }
  bool TemInfoPgtoExt() const { return m_infoPgtoExt.Existe(); }

 private:
  TSobDemanda<TinfoirCollection> m_infoIR;
  TSobDemanda<TtotApurMenCollection> m_totApurMen;
  TSobDemanda<TtotApurDiaCollection> m_totApurDia;
  TSobDemanda<TInfoRRA> m_infoRRA;
  TSobDemanda<TInfoPgtoExt> m_infoPgtoExt;
};

class TdmDevCollection : public TListaeSocial<TdmDevCollectionItem> {};

class TideDepCollectionItem {
 public:
  QString cpfDep;
  QString nome;
  QString descrDep;
  QDate dtNascto;
  tpSimNaoFacultativo depIRRF{};
  tpTpDep tpDep{};
};

class TideDepCollection : public TListaeSocial<TideDepCollectionItem> {};

using irComplementar::TdedDepenCollectionItem;
using irComplementar::TdedDepenCollection;
using irComplementar::TpenAlimCollectionItem;
using irComplementar::TpenAlimCollection;
using irComplementar::TprevidComplCollectionItem;
using irComplementar::TprevidComplCollection;
using irComplementar::TbenefPenCollectionItem;
using irComplementar::TbenefPenCollection;
using irComplementar::TdedSuspCollectionItem;
using irComplementar::TdedSuspCollection;
using irComplementar::TinfoValoresCollectionItem;
using irComplementar::TinfoValoresCollection;

using TinfoProcRetCollectionItem = irComplementar::TinfoProcRetItem<TinfoValoresCollection>;
class TinfoProcRetCollection : public TListaeSocial<TinfoProcRetCollectionItem> {};

using TinfoIRCRCollectionItem = irComplementar::TinfoIRCRItem<TinfoProcRetCollection>;
class TinfoIRCRCollection : public TListaeSocial<TinfoIRCRCollectionItem> {};

using irComplementar::TinfoDepSauCollectionItem;
using irComplementar::TinfoDepSauCollection;
using irComplementar::TplanSaudeCollectionItem;
using irComplementar::TplanSaudeCollection;
using irComplementar::TdetReembCollectionItem;
using irComplementar::TdetReembTitCollectionItem;
using irComplementar::TdetReembDepCollectionItem;
using irComplementar::TdetReembTitCollection;
using irComplementar::TdetReembDepCollection;
using irComplementar::TinfoReembDepCollectionItem;
using irComplementar::TinfoReembDepCollection;
using irComplementar::TInfoReembMedCollectionItem;
using irComplementar::TInfoReembMedCollection;

class TinfoIRComplem {
 public:
  QDate dtLaudo;
  TideDepCollection& ideDep() { return m_ideDep.Obtem(); }
  bool TemIdeDep() const { return m_ideDep.Existe(); }
  TinfoIRCRCollection& infoIRCR() { return m_infoIRCR.Obtem(); }
  bool TemInfoIRCR() const { return m_infoIRCR.Existe(); }
  TplanSaudeCollection& planSaude() { return m_planSaude.Obtem(); }
  bool TemPlanSaude() const { return m_planSaude.Existe(); }
  TInfoReembMedCollection& infoReembMed() { return m_infoReembMed.Obtem(); }
  bool TemInfoReembMed() const { return m_infoReembMed.Existe(); }

 private:
  TSobDemanda<TideDepCollection> m_ideDep;
  TSobDemanda<TinfoIRCRCollection> m_infoIRCR;
  TSobDemanda<TplanSaudeCollection> m_planSaude;
  TSobDemanda<TInfoReembMedCollection> m_infoReembMed;
};

class TideTrabalhador4 : public TideTrabalhador3 {
 public:
  // The layout 2.x names the beneficiary cpfTrab, S-1.x cpfBenef.
  QString cpfBenef;
  TdmDevCollection& dmDev() { return m_dmDev.Obtem(); }
  bool TemDmDev() const { return m_dmDev.Existe(); }
  // One for the whole beneficiary: the layout puts it under ideTrabalhador,
  // and what earlier answers put inside a dmDev joins it.
  TinfoIRComplem& infoIRComplem() { return m_infoIRComplem.Obtem(); }
  bool TemInfoIRComplem() const { return m_infoIRComplem.Existe(); }

 private:
  TSobDemanda<TdmDevCollection> m_dmDev;
  TSobDemanda<TinfoIRComplem> m_infoIRComplem;
};

class TEvtIrrfBenef : public TTotalizadorPorTabela<TEvtIrrfBenef, TEventoTotalizadorVersionado> {
 public:
  static constexpr const char* kRaiz = "evtIrrfBenef";
  static const TTabela<TEvtIrrfBenef>& Tabela();

  TideTrabalhador4 ideTrabalhador;
  TInfoDep infoDep;
  TInfoIrrfCollection infoIrrf;
};

}  // namespace s5002

class TS5002 : public TTotalizador<s5002::TEvtIrrfBenef, TTipoEvento::teS5002> {
 public:
  s5002::TEvtIrrfBenef& EvtIrrfBenef() { return Evento(); }
};
