#pragma once

// The pay, lawsuit and process groups: pay items by establishment, health
// plans, multiple employment, lawsuits, invoices, alimony, accumulated income
// and the accident-insurance rates.
#include <QDate>
#include <QString>

#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/esConversaoeSocial.h"
#include "foundation/NumeroDecimal.h"

class TRubricaCollectionItem {
 public:
  QString codRubr;
  QString ideTabRubr;
  TNumeroDecimal qtdRubr;
  TNumeroDecimal fatorRubr;
  TNumeroDecimal vrUnit;
  TNumeroDecimal vrRubr;
  tpIndApurIR indApurIR{};
  // The registration the pay item belongs to, as the worker register fills it.
  QString matricula;
};

class TRubricaCollection : public TListaeSocial<TRubricaCollectionItem> {};

class TDetPlanoCollectionItem {
 public:
  tpTpDep tpDep{};
  QString cpfDep;
  QDate dtNascto;
  QString nmDep;
  TNumeroDecimal vlrPgDep;
};

class TDetPlanoCollection : public TListaeSocial<TDetPlanoCollectionItem> {};

class TDetOperCollectionItem {
 public:
  QString cnpjOper;
  QString regANS;
  TNumeroDecimal vrPgTit;
  TDetPlanoCollection detPlano;
};

class TDetOperCollection : public TListaeSocial<TDetOperCollectionItem> {};

class TInfoSaudeColet {
 public:
  TDetOperCollection detOper;
};

class TInfoAgNocivo {
 public:
  tpGrauExp grauExp{};
};

class TinfoSimples {
 public:
  tpIndSimples indSimples{};
};

class TideEstabLotItem {
 public:
  tpTpInsc tpInsc{};
  QString nrInsc;
  QString codLotacao;
  TRubricaCollection detVerbas;

  TInfoSaudeColet& infoSaudeColet() { return m_infoSaudeColet.Obtem(); }
  bool TemInfoSaudeColet() const { return m_infoSaudeColet.Existe(); }
  const TInfoSaudeColet* infoSaudeColetCriado() const { return m_infoSaudeColet.Criado(); }
  TInfoAgNocivo& infoAgNocivo() { return m_infoAgNocivo.Obtem(); }
  bool TemInfoAgNocivo() const { return m_infoAgNocivo.Existe(); }
  const TInfoAgNocivo* infoAgNocivoCriado() const { return m_infoAgNocivo.Criado(); }
  TinfoSimples& infoSimples() { return m_infoSimples.Obtem(); }
  bool TemInfoSimples() const { return m_infoSimples.Existe(); }
  const TinfoSimples* infoSimplesCriado() const { return m_infoSimples.Criado(); }

 private:
  TSobDemanda<TInfoSaudeColet> m_infoSaudeColet;
  TSobDemanda<TInfoAgNocivo> m_infoAgNocivo;
  TSobDemanda<TinfoSimples> m_infoSimples;
};

class TideEstabLotCollection : public TListaeSocial<TideEstabLotItem> {};

// The base of the items of the remunPerApur and remunPerAnt lists.
class TRemunPerCollectionItem {
 public:
  virtual ~TRemunPerCollectionItem() = default;
  QString matricula;
  // The worker's Simples indicator, as the worker register fills it.
  tpIndSimples indSimples{};
  TRubricaCollection itensRemun;

  TInfoSaudeColet& infoSaudeColet() { return m_infoSaudeColet.Obtem(); }
  bool TemInfoSaudeColet() const { return m_infoSaudeColet.Existe(); }
  const TInfoSaudeColet* infoSaudeColetCriado() const { return m_infoSaudeColet.Criado(); }

 private:
  TSobDemanda<TInfoSaudeColet> m_infoSaudeColet;
};

class TRemunOutrEmprCollectionItem {
 public:
  tpTpInsc tpInsc{};
  QString nrInsc;
  int codCateg = 0;
  TNumeroDecimal vlrRemunOE;
};

class TRemunOutrEmprCollection : public TListaeSocial<TRemunOutrEmprCollectionItem> {};

class TInfoMV {
 public:
  tpIndMV indMV{};
  TRemunOutrEmprCollection remunOutrEmpr;
};

class TProcJudTrabCollectionItem {
 public:
  tpTpTrib tpTrib{};
  QString nrProcJud;
  QString codSusp;
};

class TProcJudTrabCollection : public TListaeSocial<TProcJudTrabCollectionItem> {};

// The base of the termination pay groups of S-2299 and S-2399.
class TVerbasResc {
 public:
  virtual ~TVerbasResc() = default;
  TProcJudTrabCollection& procJudTrab() { return m_procJudTrab.Obtem(); }
  bool TemProcJudTrab() const { return m_procJudTrab.Existe(); }
  TInfoMV& infoMV() { return m_infoMV.Obtem(); }
  bool TemInfoMV() const { return m_infoMV.Existe(); }

 private:
  TSobDemanda<TProcJudTrabCollection> m_procJudTrab;
  TSobDemanda<TInfoMV> m_infoMV;
};

class TInfoProcJudItem {
 public:
  tpTpProc tpProc{};
  QString nrProcJud;
  // Up to 14 digits.
  qint64 codSusp = 0;
  TNumeroDecimal vrCPNRet;
  TNumeroDecimal vrRatNRet;
  TNumeroDecimal vrSenarNRet;
  TNumeroDecimal vrCPSusp;
  TNumeroDecimal vrRatSusp;
  TNumeroDecimal vrSenarSusp;
};

class TInfoProcJudCollection : public TListaeSocial<TInfoProcJudItem> {};

// The infoProcJ items of S-1250.
class TInfoProcJItem {
 public:
  QString nrProcJud;
  // Up to 14 digits.
  qint64 codSusp = 0;
  TNumeroDecimal vrCPNRet;
  TNumeroDecimal vrRatNRet;
  TNumeroDecimal vrSenarNRet;
};

class TInfoProcJCollection : public TListaeSocial<TInfoProcJItem> {};

class TNfsItem {
 public:
  QString serie;
  QString nrDocto;
  QDate dtEmisNF;
  TNumeroDecimal vlrBruto;
  TNumeroDecimal vrCPDescPR;
  TNumeroDecimal vrRatDescPR;
  TNumeroDecimal vrSenarDesc;
};

class TNfsColecao : public TListaeSocial<TNfsItem> {};

class TPensaoAlimCollectionItem {
 public:
  QString cpfBenef;
  QDate dtNasctoBenef;
  QString nmBenefic;
  TNumeroDecimal vlrPensao;
};

class TPensaoAlimCollection : public TListaeSocial<TPensaoAlimCollectionItem> {};

class TDespProcJud {
 public:
  TNumeroDecimal vlrDespCustas;
  TNumeroDecimal vlrDespAdvogados;
};

class TIdeAdvCollectionItem {
 public:
  tpTpInsc tpInsc{};
  QString nrInsc;
  TNumeroDecimal vlrAdv;
};

class TIdeAdvCollection : public TListaeSocial<TIdeAdvCollectionItem> {};

class TInfoRRA {
 public:
  tpTpProcRRA tpProcRRA{};
  QString nrProcRRA;
  QString descRRA;
  // One decimal place.
  TNumeroDecimal qtdMesesRRA;

  TDespProcJud& despProcJud() { return m_despProcJud.Obtem(); }
  bool TemDespProcJud() const { return m_despProcJud.Existe(); }
  const TDespProcJud* despProcJudCriado() const { return m_despProcJud.Criado(); }
  TIdeAdvCollection& ideAdv() { return m_ideAdv.Obtem(); }
  bool TemIdeAdv() const { return m_ideAdv.Existe(); }
  const TIdeAdvCollection* ideAdvCriado() const { return m_ideAdv.Criado(); }

 private:
  TSobDemanda<TDespProcJud> m_despProcJud;
  TSobDemanda<TIdeAdvCollection> m_ideAdv;
};

class TProcesso {
 public:
  virtual ~TProcesso() = default;
  QString nrProc;
  QString codSusp;
};

class TProcAdmJudRat : public TProcesso {
 public:
  tpTpProc tpProc{};
};

class TProcAdmJudFap : public TProcesso {
 public:
  tpTpProc tpProc{};
};

class TAliqGilRat {
 public:
  tpAliqRat aliqRat{};
  // Four decimal places.
  TNumeroDecimal fap;
  TNumeroDecimal aliqRatAjust;

  TProcAdmJudRat& procAdmJudRat() { return m_procAdmJudRat.Obtem(); }
  bool TemProcAdmJudRat() const { return m_procAdmJudRat.Existe(); }
  const TProcAdmJudRat* procAdmJudRatCriado() const { return m_procAdmJudRat.Criado(); }
  TProcAdmJudFap& procAdmJudFap() { return m_procAdmJudFap.Obtem(); }
  bool TemProcAdmJudFap() const { return m_procAdmJudFap.Existe(); }
  const TProcAdmJudFap* procAdmJudFapCriado() const { return m_procAdmJudFap.Criado(); }

 private:
  TSobDemanda<TProcAdmJudRat> m_procAdmJudRat;
  TSobDemanda<TProcAdmJudFap> m_procAdmJudFap;
};
