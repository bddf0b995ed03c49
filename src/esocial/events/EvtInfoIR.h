/*
 * Models an S-1220 event as a tree of plain data and declares the event class that writes it as
 * XML. The tree starts at TIdeBenef, passes through TInfoIR and ends in lists of amounts. Sublists
 * sit in TSobDemanda members and are reached in three ways: a non-const accessor for filling, a
 * Tem query and a Criado pointer, the last two usable on const data. Callers fill the event that
 * an item of TS1220Collection gives through evtInfoIR(); the private Gera methods then receive the
 * groups as const references.
 */
#pragma once

#include <QDate>
#include <QString>

#include "esocial/events/ListaDeEventos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/eSocialEvento.h"
#include "foundation/NumeroDecimal.h"

// The groups of S-1220; S-1210 and the return readers have classes of some of
// these names.
namespace esS1220 {

// A new item has a null dtNascto, as a default QDate is, and a value-initialised relDep, so
// reading it before it is filled gives a defined value.
class TIdeDepCollectionItem {
 public:
  QString cpfDep;
  QDate dtNascto;
  QString nome;
  tpRelDep relDep{};
  QString descrDep;
};
class TIdeDepCollection : public TListaeSocial<TIdeDepCollectionItem> {};

// Serves two parents: TInfoIR directly and each process in infoProcRet. An item carries both the
// deducted and the suspended amount, and the place it is written from decides which one is used,
// through the `suspensos` argument of GeraDedDepen.
class TDedDepenCollectionItem {
 public:
  QString cpfDep;
  TNumeroDecimal vlrDeducao;
  TNumeroDecimal vlrDedSusp;
};
class TDedDepenCollection : public TListaeSocial<TDedDepenCollectionItem> {};

class TPenAlimCollectionItem {
 public:
  QString cpfDep;
  TNumeroDecimal vlrPensao;
  TNumeroDecimal vlrPensaoSusp;
};
class TPenAlimCollection : public TListaeSocial<TPenAlimCollectionItem> {};

class TPrevidComplCollectionItem {
 public:
  QString cnpjEntidPC;
  TNumeroDecimal vlrDedPC;
  TNumeroDecimal vlrDedPCSusp;
};
class TPrevidComplCollection : public TListaeSocial<TPrevidComplCollectionItem> {};

// Has no value of its own: an item only gathers two optional lists. The same list types hang from
// TInfoProcRetCollectionItem, so a change to their items is felt in both places.
class TInfoComplemDedCollectionItem {
 public:
  // Not const, so code that holds a const item cannot call it and has to use penAlimCriado(). Keep
  // this split in each such trio of accessors: it lets the writing side inspect the tree without
  // being able to change it.
  TPenAlimCollection& penAlim() { return m_penAlim.Obtem(); }
  bool TemPenAlim() const { return m_penAlim.Existe(); }
  const TPenAlimCollection* penAlimCriado() const { return m_penAlim.Criado(); }
  TPrevidComplCollection& previdCompl() { return m_previdCompl.Obtem(); }
  bool TemPrevidCompl() const { return m_previdCompl.Existe(); }
  const TPrevidComplCollection* previdComplCriado() const { return m_previdCompl.Criado(); }

 private:
  TSobDemanda<TPenAlimCollection> m_penAlim;
  TSobDemanda<TPrevidComplCollection> m_previdCompl;
};
class TInfoComplemDedCollection : public TListaeSocial<TInfoComplemDedCollectionItem> {};

class TInfoDepCollectionItem {
 public:
  QString cpfDep;
  TNumeroDecimal vlrSaude;
};
class TInfoDepCollection : public TListaeSocial<TInfoDepCollectionItem> {};

// vlrSaude here and vlrSaude in each infoDep item are separate fields; nothing in these classes
// adds one to the other.
class TPlanSaudeCollectionItem {
 public:
  QString cnpjOper;
  QString regANS;
  TNumeroDecimal vlrSaude;

  TInfoDepCollection& infoDep() { return m_infoDep.Obtem(); }
  bool TemInfoDep() const { return m_infoDep.Existe(); }
  const TInfoDepCollection* infoDepCriado() const { return m_infoDep.Criado(); }

 private:
  TSobDemanda<TInfoDepCollection> m_infoDep;
};
class TPlanSaudeCollection : public TListaeSocial<TPlanSaudeCollectionItem> {};

class TDetReembCollectionItem {
 public:
  tpTpInsc tpInsc{};
  QString nrInsc;
  TNumeroDecimal vlrReemb;
  TNumeroDecimal vlrReembAnt;
};
// Two distinct types over one item type. The fields are the same, but the compiler refuses one
// list where the other is expected, so the two cannot be swapped by mistake.
class TDetReembTitCollection : public TListaeSocial<TDetReembCollectionItem> {};
class TDetReembDepCollection : public TListaeSocial<TDetReembCollectionItem> {};

class TInfoReembDepCollectionItem {
 public:
  QString cpfBenef;

  TDetReembDepCollection& detReembDep() { return m_detReembDep.Obtem(); }
  bool TemDetReembDep() const { return m_detReembDep.Existe(); }
  const TDetReembDepCollection* detReembDepCriado() const { return m_detReembDep.Criado(); }

 private:
  TSobDemanda<TDetReembDepCollection> m_detReembDep;
};
class TInfoReembDepCollection : public TListaeSocial<TInfoReembDepCollectionItem> {};

// The reimbursements split in two depths: detReembTit hangs directly from the item, while those of
// dependants go through infoReembDep first, because there they are grouped by cpfBenef.
class TInfoReembMedCollectionItem {
 public:
  QString indOrgReemb;
  QString cnpjOper;
  QString regANS;

  TDetReembTitCollection& detReembTit() { return m_detReembTit.Obtem(); }
  bool TemDetReembTit() const { return m_detReembTit.Existe(); }
  const TDetReembTitCollection* detReembTitCriado() const { return m_detReembTit.Criado(); }
  TInfoReembDepCollection& infoReembDep() { return m_infoReembDep.Obtem(); }
  bool TemInfoReembDep() const { return m_infoReembDep.Existe(); }
  const TInfoReembDepCollection* infoReembDepCriado() const { return m_infoReembDep.Criado(); }

 private:
  TSobDemanda<TDetReembTitCollection> m_detReembTit;
  TSobDemanda<TInfoReembDepCollection> m_infoReembDep;
};
class TInfoReembMedCollection : public TListaeSocial<TInfoReembMedCollectionItem> {};

// Reuses the list types found elsewhere under TInfoIR, but as separate lists: filling dedDepen of
// a process leaves TInfoIR's own dedDepen untouched.
class TInfoProcRetCollectionItem {
 public:
  tpTpProcRet tpProcRet{};
  QString nrProcRet;
  // Up to 14 digits: more than 32 bits hold.
  qint64 codSusp = 0;

  TPenAlimCollection& penAlim() { return m_penAlim.Obtem(); }
  bool TemPenAlim() const { return m_penAlim.Existe(); }
  const TPenAlimCollection* penAlimCriado() const { return m_penAlim.Criado(); }
  TPrevidComplCollection& previdCompl() { return m_previdCompl.Obtem(); }
  bool TemPrevidCompl() const { return m_previdCompl.Existe(); }
  const TPrevidComplCollection* previdComplCriado() const { return m_previdCompl.Criado(); }
  TDedDepenCollection& dedDepen() { return m_dedDepen.Obtem(); }
  bool TemDedDepen() const { return m_dedDepen.Existe(); }
  const TDedDepenCollection* dedDepenCriado() const { return m_dedDepen.Criado(); }

 private:
  TSobDemanda<TPenAlimCollection> m_penAlim;
  TSobDemanda<TPrevidComplCollection> m_previdCompl;
  TSobDemanda<TDedDepenCollection> m_dedDepen;
};
class TInfoProcRetCollection : public TListaeSocial<TInfoProcRetCollectionItem> {};

// The three amounts are independent of the lists below them. Adding a dedDepen item does not
// change vlrDedDepen, so the caller sets both and keeps them in agreement.
class TInfoIR {
 public:
  TNumeroDecimal vlrDedPC;
  TNumeroDecimal vlrDedPensao;
  TNumeroDecimal vlrDedDepen;

  TDedDepenCollection& dedDepen() { return m_dedDepen.Obtem(); }
  bool TemDedDepen() const { return m_dedDepen.Existe(); }
  const TDedDepenCollection* dedDepenCriado() const { return m_dedDepen.Criado(); }
  TInfoComplemDedCollection& infoComplemDed() { return m_infoComplemDed.Obtem(); }
  bool TemInfoComplemDed() const { return m_infoComplemDed.Existe(); }
  const TInfoComplemDedCollection* infoComplemDedCriado() const { return m_infoComplemDed.Criado(); }
  TPlanSaudeCollection& planSaude() { return m_planSaude.Obtem(); }
  bool TemPlanSaude() const { return m_planSaude.Existe(); }
  const TPlanSaudeCollection* planSaudeCriado() const { return m_planSaude.Criado(); }
  TInfoReembMedCollection& infoReembMed() { return m_infoReembMed.Obtem(); }
  bool TemInfoReembMed() const { return m_infoReembMed.Existe(); }
  const TInfoReembMedCollection* infoReembMedCriado() const { return m_infoReembMed.Criado(); }
  TInfoProcRetCollection& infoProcRet() { return m_infoProcRet.Obtem(); }
  bool TemInfoProcRet() const { return m_infoProcRet.Existe(); }
  const TInfoProcRetCollection* infoProcRetCriado() const { return m_infoProcRet.Criado(); }

 private:
  TSobDemanda<TDedDepenCollection> m_dedDepen;
  TSobDemanda<TInfoComplemDedCollection> m_infoComplemDed;
  TSobDemanda<TPlanSaudeCollection> m_planSaude;
  TSobDemanda<TInfoReembMedCollection> m_infoReembMed;
  TSobDemanda<TInfoProcRetCollection> m_infoProcRet;
};

class TIdeBenef {
 public:
  QString cpfBenef;
  // Held by value, so it exists as soon as the beneficiary does and has no Tem query; ideDep, in
  // contrast, is held on demand.
  TInfoIR infoIR;

  TIdeDepCollection& ideDep() { return m_ideDep.Obtem(); }
  bool TemIdeDep() const { return m_ideDep.Existe(); }
  const TIdeDepCollection* ideDepCriado() const { return m_ideDep.Criado(); }

 private:
  TSobDemanda<TIdeDepCollection> m_ideDep;
};

}  // namespace esS1220

// S-1220: a beneficiary's income-tax deductions of the period. No schema of
// it ships with the program and no INI of it is read: callers fill it, and a
// document of it is kept as it came.
class TEvtInfoIR : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento3 ideEvento;
  TIdeEmpregador ideEmpregador;
  esS1220::TIdeBenef ideBenef;

  bool GeraXML() override;
  // Refused: "O S-1220 não é lido de arquivos INI.".
  bool LeINI(const QString& textoOuArquivo);

 private:
  // Receives the group as const, which leaves it the Tem and Criado accessors only.
  void GeraInfoIR(const esS1220::TInfoIR& infoIR);
  // `suspensos`: inside infoProcRet, where the suspended amounts go instead.
  void GeraPenAlim(const esS1220::TPenAlimCollection& lista, bool suspensos);
  void GeraPrevidCompl(const esS1220::TPrevidComplCollection& lista, bool suspensos);
  void GeraDedDepen(const esS1220::TDedDepenCollection& lista, bool suspensos);
};

// Binds the event class to its type code at compile time. evtInfoIR() is a const method that
// returns a mutable reference, so a const item does not keep its event from being changed.
class TS1220CollectionItem : public TItemDeEvento<TEvtInfoIR, TTipoEvento::teS1220> {
 public:
  using TItemDeEvento::TItemDeEvento;
  TEvtInfoIR& evtInfoIR() const { return Evento(); }
};

// Declaring Adiciona as deleted hides the inherited name, so a call through this type fails when
// compiled rather than at run time.
class TS1220Collection : public TListaDeEventos<TS1220CollectionItem> {
 public:
  using TListaDeEventos::TListaDeEventos;
  // The list offers Novo only.
  TS1220CollectionItem& Adiciona() = delete;
};
