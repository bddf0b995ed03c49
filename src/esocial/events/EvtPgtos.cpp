/*
 * Writes the S-1210 payments event as XML, for the layouts up to 02_05_00 and for the S-1.x ones.
 * Data flows from the top down: GeraXML, the beneficiary, each payment and, from S-1.2, the
 * income-tax complement. Leaf fields come from constant tables, while the methods add the nested
 * groups the tables cannot express. A group is opened by its name and closed by the same name
 * after a slash, and since all methods write to the one Gerador, the calls must nest exactly as
 * the document does. Optional groups are reached through Criado pointers, where null means there
 * is nothing to write.
 */
#include "esocial/events/EvtPgtos.h"

#include "esocial/framework/EscritaDeGrupos.h"

using namespace esS1210;

namespace esS1210 {
namespace {

using T = TTipoCampoXML;
using V = TVersaoeSocial;

// TNumeroDecimal is a type of the program, so it enters a QVariant through fromValue. Because this
// already returns QVariant, the lambdas that call it need no explicit return type, unlike those
// returning a QString or a number.
QVariant Decimal(const TNumeroDecimal& n) { return QVariant::fromValue(n); }

// A template because each table's condition takes that table's own item type. The item is ignored:
// only the version counts, and 02_04_02 itself is included.
template <typename G>
bool DesdeV242(const G&, const TContextoDaEscrita& c) {
  return c.versao >= V::ve02_04_02;
}

// Used from S-1.0 on, where these fields sit directly in infoPgto with no detail group around
// them. Older layouts take the similar fields from kDetPgtoFl instead.
const TElemento<TInfoPgtoItem> kInfoPgtoS1[] = {
    {T::tcTexto, "perRef", 7, 7, 0, [](const TInfoPgtoItem& p) -> QVariant { return p.perRef; }},
    {T::tcTexto, "ideDmDev", 1, 30, 1, [](const TInfoPgtoItem& p) -> QVariant { return p.ideDmDev; }},
    {T::tcDecimal2, "vrLiq", 1, 14, 1, [](const TInfoPgtoItem& p) { return Decimal(p.vrLiq); }},
};

// Leaf fields of a detPgtoFl group, which GeraInfoPgto asks for only before S-1.0. The retPgtoTot
// and infoPgtoParc lists are not rows here: GeraDetPgtoFl writes them after these fields, inside
// the same group.
const TElemento<TdetPgtoFlItem> kDetPgtoFl[] = {
    {T::tcTexto, "perRef", 7, 7, 0, [](const TdetPgtoFlItem& d) -> QVariant { return d.perRef; }},
    {T::tcTexto, "ideDmDev", 1, 30, 1, [](const TdetPgtoFlItem& d) -> QVariant { return d.ideDmDev; }},
    {T::tcTexto, "indPgtoTt", 1, 1, 1, [](const TdetPgtoFlItem& d) -> QVariant { return SimNaoToStr(d.indPgtoTt); }},
    {T::tcDecimal2, "vrLiq", 1, 14, 1, [](const TdetPgtoFlItem& d) { return Decimal(d.vrLiq); }},
    {T::tcTexto, "nrRecArq", 1, 40, 0, [](const TdetPgtoFlItem& d) -> QVariant { return d.nrRecArq; }},
};

// Shared by retPgtoTot and detRubrFer, whose items have the same shape, so a change to a row
// reaches both groups. matricula is left out below 02_04_02.
const TElemento<TRubricasComPensaoItem> kRubricaComPensao[] = {
    {T::tcTexto, "matricula", 1, 30, 0, [](const TRubricasComPensaoItem& r) -> QVariant { return r.matricula; },
     DesdeV242<TRubricasComPensaoItem>},
    {T::tcTexto, "codRubr", 1, 30, 1, [](const TRubricasComPensaoItem& r) -> QVariant { return r.codRubr; }},
    {T::tcTexto, "ideTabRubr", 1, 8, 1, [](const TRubricasComPensaoItem& r) -> QVariant { return r.ideTabRubr; }},
    {T::tcDecimal2, "qtdRubr", 1, 6, 0, [](const TRubricasComPensaoItem& r) { return Decimal(r.qtdRubr); }},
    {T::tcDecimal2, "fatorRubr", 1, 5, 0, [](const TRubricasComPensaoItem& r) { return Decimal(r.fatorRubr); }},
    {T::tcDecimal2, "vrUnit", 1, 14, 0, [](const TRubricasComPensaoItem& r) { return Decimal(r.vrUnit); }},
    {T::tcDecimal2, "vrRubr", 1, 14, 1, [](const TRubricasComPensaoItem& r) { return Decimal(r.vrRubr); }},
};

// Close to kDetPgtoFl, but perRef is required here (1 instead of 0) and there is no nrRecArq.
const TElemento<TDetPgtoBenPr> kDetPgtoBenPr[] = {
    {T::tcTexto, "perRef", 7, 7, 1, [](const TDetPgtoBenPr& d) -> QVariant { return d.perRef; }},
    {T::tcTexto, "ideDmDev", 1, 30, 1, [](const TDetPgtoBenPr& d) -> QVariant { return d.ideDmDev; }},
    {T::tcTexto, "indPgtoTt", 1, 1, 1, [](const TDetPgtoBenPr& d) -> QVariant { return SimNaoToStr(d.indPgtoTt); }},
    {T::tcDecimal2, "vrLiq", 1, 14, 1, [](const TDetPgtoBenPr& d) { return Decimal(d.vrLiq); }},
};

// Leaf fields only; GeraDetPgtoFer adds the detRubrFer list after them. matricula follows the same
// version rule as in kRubricaComPensao.
const TElemento<TDetPgtoFerItem> kDetPgtoFer[] = {
    {T::tcInteiro, "codCateg", 1, 3, 1, [](const TDetPgtoFerItem& d) -> QVariant { return d.codCateg; }},
    {T::tcTexto, "matricula", 1, 30, 0, [](const TDetPgtoFerItem& d) -> QVariant { return d.matricula; },
     DesdeV242<TDetPgtoFerItem>},
    {T::tcData, "dtIniGoz", 10, 10, 1, [](const TDetPgtoFerItem& d) -> QVariant { return d.dtIniGoz; }},
    {T::tcInteiro, "qtDias", 1, 2, 1, [](const TDetPgtoFerItem& d) -> QVariant { return d.qtDias; }},
    {T::tcDecimal2, "vrLiq", 1, 14, 1, [](const TDetPgtoFerItem& d) { return Decimal(d.vrLiq); }},
};

// tpBcIRRF is converted from its enum to the layout's code here, so callers set the enum and not
// the text.
const TElemento<TInfoPgtoAntItem> kInfoPgtoAnt[] = {
    {T::tcTexto, "tpBcIRRF", 2, 2, 1,
     [](const TInfoPgtoAntItem& i) -> QVariant { return CodIncIRRFToStr(i.tpBcIRRF); }},
    {T::tcDecimal2, "vrBcIRRF", 1, 14, 1, [](const TInfoPgtoAntItem& i) { return Decimal(i.vrBcIRRF); }},
};

// frmTribut is a number in memory but a text element in the document, hence QString::number: 10
// becomes "10" and 5 becomes "5", with no zero in front.
const TElemento<TInfoPgtoExt> kInfoPgtoExt[] = {
    {T::tcTexto, "indNIF", 1, 1, 1, [](const TInfoPgtoExt& i) -> QVariant { return IndNIFToStr(i.indNIF); }},
    {T::tcTexto, "nifBenef", 1, 30, 0, [](const TInfoPgtoExt& i) -> QVariant { return i.nifBenef; }},
    {T::tcTexto, "frmTribut", 1, 2, 1, [](const TInfoPgtoExt& i) -> QVariant { return QString::number(i.frmTribut); }},
};

// Every row is optional, so the table alone never demands an address. Whether the group opens at
// all is decided in GeraInfoPgtoExt, by the street.
const TElemento<TEndExtV110> kEndExt[] = {
    {T::tcTexto, "endDscLograd", 1, 80, 0, [](const TEndExtV110& e) -> QVariant { return e.endDscLograd; }},
    {T::tcTexto, "endNrLograd", 1, 10, 0, [](const TEndExtV110& e) -> QVariant { return e.endNrLograd; }},
    {T::tcTexto, "endComplem", 1, 30, 0, [](const TEndExtV110& e) -> QVariant { return e.endComplem; }},
    {T::tcTexto, "endBairro", 1, 60, 0, [](const TEndExtV110& e) -> QVariant { return e.endBairro; }},
    {T::tcTexto, "endCidade", 1, 40, 0, [](const TEndExtV110& e) -> QVariant { return e.endCidade; }},
    {T::tcTexto, "endEstado", 1, 40, 0, [](const TEndExtV110& e) -> QVariant { return e.endEstado; }},
    {T::tcTexto, "endCodPostal", 1, 12, 0, [](const TEndExtV110& e) -> QVariant { return e.endCodPostal; }},
    {T::tcTexto, "telef", 1, 15, 0, [](const TEndExtV110& e) -> QVariant { return e.telef; }},
};

// Three rows have conditions. dtNascto is marked required, yet it is skipped when no date was
// informed. depIRRF has "S" as its only value: its lambda ignores the item, and any state other
// than vS leaves the element out instead of writing a "N". tpDep is turned from its code's text
// into an integer, and toInt gives 0 for text that is no number, so the not-informed state is kept
// away from it.
const TElemento<TinfoDepCollectionItem> kInfoDep[] = {
    {T::tcTexto, "cpfDep", 11, 11, 1, [](const TinfoDepCollectionItem& d) -> QVariant { return d.cpfDep; }},
    {T::tcData, "dtNascto", 10, 10, 1, [](const TinfoDepCollectionItem& d) -> QVariant { return d.dtNascto; },
     [](const TinfoDepCollectionItem& d, const TContextoDaEscrita&) { return DataInformada(d.dtNascto); }},
    {T::tcTexto, "nome", 1, 70, 0, [](const TinfoDepCollectionItem& d) -> QVariant { return d.nome; }},
    {T::tcTexto, "depIRRF", 1, 1, 1, [](const TinfoDepCollectionItem&) -> QVariant { return QStringLiteral("S"); },
     [](const TinfoDepCollectionItem& d, const TContextoDaEscrita&) {
       return d.depIRRF == tpSimNaoFacultativo::vS;
     }},
    {T::tcInteiro, "tpDep", 2, 2, 0, [](const TinfoDepCollectionItem& d) -> QVariant { return TpDepToStr(d.tpDep).toInt(); },
     [](const TinfoDepCollectionItem& d, const TContextoDaEscrita&) { return d.tpDep != tpTpDep::vNaoInformado; }},
    {T::tcTexto, "descrDep", 1, 100, 0, [](const TinfoDepCollectionItem& d) -> QVariant { return d.descrDep; }},
};

// The dependant is given by CPF only. Name and birth date belong to infoDep, which
// GeraInfoIRComplem writes earlier in the same complement.
const TElemento<TdedDepenCollectionItem> kDedDepen[] = {
    {T::tcInteiro, "tpRend", 2, 2, 1, [](const TdedDepenCollectionItem& d) -> QVariant { return d.tpRend; }},
    {T::tcTexto, "cpfDep", 11, 11, 1, [](const TdedDepenCollectionItem& d) -> QVariant { return d.cpfDep; }},
    {T::tcDecimal2, "vlrDedDep", 1, 14, 1, [](const TdedDepenCollectionItem& d) { return Decimal(d.vlrDedDep); }},
};

// Same shape as kDedDepen, but the amount has its own element name, so the two tables cannot be
// merged.
const TElemento<TpenAlimCollectionItem> kPenAlim[] = {
    {T::tcInteiro, "tpRend", 2, 2, 1, [](const TpenAlimCollectionItem& p) -> QVariant { return p.tpRend; }},
    {T::tcTexto, "cpfDep", 11, 11, 1, [](const TpenAlimCollectionItem& p) -> QVariant { return p.cpfDep; }},
    {T::tcDecimal2, "vlrDedPenAlim", 1, 14, 1,
     [](const TpenAlimCollectionItem& p) { return Decimal(p.vlrDedPenAlim); }},
};

// vlrPatrocFunp is the only optional row, with 0 where the required amount vlrDedPC has 1 as its
// lower limit.
const TElemento<TprevidComplCollectionItem> kPrevidCompl[] = {
    {T::tcTexto, "tpPrev", 1, 1, 1, [](const TprevidComplCollectionItem& p) -> QVariant { return TpPrevToStr(p.tpPrev); }},
    {T::tcTexto, "cnpjEntidPC", 14, 14, 1, [](const TprevidComplCollectionItem& p) -> QVariant { return p.cnpjEntidPC; }},
    {T::tcDecimal2, "vlrDedPC", 1, 14, 1, [](const TprevidComplCollectionItem& p) { return Decimal(p.vlrDedPC); }},
    {T::tcDecimal2, "vlrPatrocFunp", 0, 14, 0,
     [](const TprevidComplCollectionItem& p) { return Decimal(p.vlrPatrocFunp); }},
};

// codSusp is held as text in this event, so zeros in front of it are kept; the S-1220 groups hold
// theirs as a number.
const TElemento<TinfoProcRetCollectionItem> kInfoProcRet[] = {
    {T::tcTexto, "tpProcRet", 1, 1, 1,
     [](const TinfoProcRetCollectionItem& p) -> QVariant { return TpProcRetToStr(p.tpProcRet); }},
    {T::tcTexto, "nrProcRet", 1, 17, 1, [](const TinfoProcRetCollectionItem& p) -> QVariant { return p.nrProcRet; }},
    {T::tcTexto, "codSusp", 0, 14, 0, [](const TinfoProcRetCollectionItem& p) -> QVariant { return p.codSusp; }},
};

// Only indApuracao is required. dedSusp is missing from the rows because it is a list with a list
// of its own inside, which GeraInfoProcRet writes after these amounts.
const TElemento<TinfoValoresCollectionItem> kInfoValores[] = {
    {T::tcTexto, "indApuracao", 1, 1, 1,
     [](const TinfoValoresCollectionItem& v) -> QVariant { return IndApuracaoToStr(v.indApuracao); }},
    {T::tcDecimal2, "vlrNRetido", 0, 14, 0, [](const TinfoValoresCollectionItem& v) { return Decimal(v.vlrNRetido); }},
    {T::tcDecimal2, "vlrDepJud", 0, 14, 0, [](const TinfoValoresCollectionItem& v) { return Decimal(v.vlrDepJud); }},
    {T::tcDecimal2, "vlrCmpAnoCal", 0, 14, 0,
     [](const TinfoValoresCollectionItem& v) { return Decimal(v.vlrCmpAnoCal); }},
    {T::tcDecimal2, "vlrCmpAnoAnt", 0, 14, 0,
     [](const TinfoValoresCollectionItem& v) { return Decimal(v.vlrCmpAnoAnt); }},
    {T::tcDecimal2, "vlrRendSusp", 0, 14, 0, [](const TinfoValoresCollectionItem& v) { return Decimal(v.vlrRendSusp); }},
};

// No row looks at indTpDeducao to decide whether cnpjEntidPC or vlrPatrocFunp applies, so the
// caller fills just the ones that fit the kind of deduction.
const TElemento<TdedSuspCollectionItem> kDedSusp[] = {
    {T::tcTexto, "indTpDeducao", 1, 1, 1,
     [](const TdedSuspCollectionItem& d) -> QVariant { return IndTpDeducaoToStr(d.indTpDeducao); }},
    {T::tcDecimal2, "vlrDedSusp", 0, 14, 0, [](const TdedSuspCollectionItem& d) { return Decimal(d.vlrDedSusp); }},
    {T::tcTexto, "cnpjEntidPC", 0, 14, 0, [](const TdedSuspCollectionItem& d) -> QVariant { return d.cnpjEntidPC; }},
    {T::tcDecimal2, "vlrPatrocFunp", 0, 14, 0, [](const TdedSuspCollectionItem& d) { return Decimal(d.vlrPatrocFunp); }},
};

const TElemento<TbenefPenCollectionItem> kBenefPen[] = {
    {T::tcTexto, "cpfDep", 11, 11, 1, [](const TbenefPenCollectionItem& b) -> QVariant { return b.cpfDep; }},
    {T::tcDecimal2, "vlrDepenSusp", 1, 14, 1, [](const TbenefPenCollectionItem& b) { return Decimal(b.vlrDepenSusp); }},
};

// vlrSaudeTit is written as the caller set it; the dependants' amounts go out separately through
// kInfoDepSau and are not added to it.
const TElemento<TplanSaudeCollectionItem> kPlanSaude[] = {
    {T::tcTexto, "cnpjOper", 14, 14, 1, [](const TplanSaudeCollectionItem& p) -> QVariant { return p.cnpjOper; }},
    {T::tcTexto, "regANS", 0, 6, 0, [](const TplanSaudeCollectionItem& p) -> QVariant { return p.regANS; }},
    {T::tcDecimal2, "vlrSaudeTit", 1, 14, 1, [](const TplanSaudeCollectionItem& p) { return Decimal(p.vlrSaudeTit); }},
};

const TElemento<TinfoDepSauCollectionItem> kInfoDepSau[] = {
    {T::tcTexto, "cpfDep", 11, 11, 1, [](const TinfoDepSauCollectionItem& d) -> QVariant { return d.cpfDep; }},
    {T::tcDecimal2, "vlrSaudeDep", 1, 14, 1, [](const TinfoDepSauCollectionItem& d) { return Decimal(d.vlrSaudeDep); }},
};

// cnpjOper and regANS go out only when indOrgReemb is exactly "1". The comparison does not trim,
// so " 1" would leave both out, and values filled under another code are silently dropped.
const TElemento<TInfoReembMedCollectionItem> kInfoReembMed[] = {
    {T::tcTexto, "indOrgReemb", 1, 1, 1, [](const TInfoReembMedCollectionItem& r) -> QVariant { return r.indOrgReemb; }},
    {T::tcTexto, "cnpjOper", 0, 14, 0, [](const TInfoReembMedCollectionItem& r) -> QVariant { return r.cnpjOper; },
     [](const TInfoReembMedCollectionItem& r, const TContextoDaEscrita&) { return r.indOrgReemb == QLatin1String("1"); }},
    {T::tcTexto, "regANS", 0, 6, 0, [](const TInfoReembMedCollectionItem& r) -> QVariant { return r.regANS; },
     [](const TInfoReembMedCollectionItem& r, const TContextoDaEscrita&) { return r.indOrgReemb == QLatin1String("1"); }},
};

// One table for both detReembTit and detReembDep, since their items are of the same type; a new
// row would appear in both groups.
const TElemento<TdetReembCollectionItem> kDetReemb[] = {
    {T::tcTexto, "tpInsc", 1, 1, 1, [](const TdetReembCollectionItem& d) -> QVariant { return TpInscToStr(d.tpInsc); }},
    {T::tcTexto, "nrInsc", 1, 15, 1, [](const TdetReembCollectionItem& d) -> QVariant { return d.nrInsc; }},
    {T::tcDecimal2, "vlrReemb", 0, 14, 0, [](const TdetReembCollectionItem& d) { return Decimal(d.vlrReemb); }},
    {T::tcDecimal2, "vlrReembAnt", 0, 14, 0, [](const TdetReembCollectionItem& d) { return Decimal(d.vlrReembAnt); }},
};

// "yyyy-mm" as yyyymm; 0 when it is no period.
int Periodo(const QString& perApur) {
  bool anoOk = false;
  bool mesOk = false;
  // For "2023-03", left(4) gives 2023 and mid(5, 2) gives 3, so the result is 2023 * 100 + 3 =
  // 202303. For a bare "2023" the second piece is empty, toInt fails and the result is 0, which
  // compares as earlier than any real period.
  const int ano = perApur.left(4).toInt(&anoOk);
  const int mes = perApur.mid(5, 2).toInt(&mesOk);
  return anoOk && mesOk ? ano * 100 + mes : 0;
}

}  // namespace
}  // namespace esS1210

// The version-dependent flag is true up to 02_05_00 and false after it. Both callbacks read this
// object's fields when they run, so the groups and VersaoDF must be set before the call.
bool TEvtPgtos::GeraXML() {
  return MontaXML(
      QStringLiteral("evtPgtos"), ideEmpregador,
      [this] { GeraIdeEvento3(ideEvento, true, VersaoDF <= V::ve02_05_00, true); },
      [this] { GeraIdeBenef(ideBenef); });
}

// deps and infoIRComplem never meet in one document: the first needs 02_05_00 or older, the second
// S-1.2 or newer. S-1.0 and S-1.1 carry neither, even when the caller filled them.
void TEvtPgtos::GeraIdeBenef(const TIdeBenef& benef) {
  Gerador.EscreveGrupo(QStringLiteral("ideBenef"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("cpfBenef"), 11, 11, 1, benef.cpfBenef);
  if (const TDeps* deps = benef.depsCriado(); deps != nullptr && VersaoDF <= V::ve02_05_00) {
    Gerador.EscreveGrupo(QStringLiteral("deps"));
    Gerador.EscreveCampo(T::tcDecimal2, {}, QStringLiteral("vrDedDep"), 1, 14, 1, Decimal(deps->vrDedDep));
    Gerador.EscreveGrupo(QStringLiteral("/deps"));
  }
  EscreveLista(Gerador, benef.infoPgto, QStringLiteral("infoPgto"), 60,
               QStringLiteral("Lista de Informações de Pagamento"),
               [this](const TInfoPgtoItem& pagamento) { GeraInfoPgto(pagamento); });
  // The version test drops a filled complement without any message in older layouts, so one set of
  // data can serve several versions.
  if (const TinfoIRComplem* complemento = benef.infoIRComplemCriado();
      complemento != nullptr && VersaoDF >= V::veS01_02_00)
    GeraInfoIRComplem(*complemento);
  Gerador.EscreveGrupo(QStringLiteral("/ideBenef"));
}

// Despite its name it writes nothing: it answers whether GeraInfoPgto may write paisResidExt and,
// with it, infoPgtoExt.
bool TEvtPgtos::GeraPaisResidExt(const TInfoPgtoItem& pagamento) const {
  const QString pais = pagamento.paisResidExt.trimmed();
  bool numero = false;
  const int codigo = pais.toInt(&numero);
  // toInt yields 0 and sets the flag to false for text that is no number, so `numero` is tested
  // along with the value. The comparison is numeric: "0105" is turned away just like "105".
  if (pais.isEmpty() || (numero && codigo == 105)) return false;
  // Both the layout and the period must allow it. An S-1.1 document for "2023-02" gives 202302,
  // below 202303, and gets no country; "2023-03" does. A perApur that Periodo cannot read counts
  // as 0 and so refuses too.
  return VersaoDF >= V::veS01_01_00 && Periodo(ideEvento.perApur) >= 202303;
}

// dtPgto and tpPgto are common to all layouts; after them the two branches share nothing. Data
// that belongs to the other branch, such as detPgtoFl in S-1.0, is left unwritten.
void TEvtPgtos::GeraInfoPgto(const TInfoPgtoItem& pagamento) {
  Gerador.EscreveGrupo(QStringLiteral("infoPgto"));
  Gerador.EscreveCampo(T::tcData, {}, QStringLiteral("dtPgto"), 10, 10, 1, pagamento.dtPgto);
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("tpPgto"), 1, 2, 1, TpPgtoToStr(pagamento.tpPgto));
  if (VersaoDF >= V::veS01_00_00) {
    EscreveElementos(Gerador, {VersaoDF}, pagamento, kInfoPgtoS1);
    if (GeraPaisResidExt(pagamento)) {
      // Trimmed again because GeraPaisResidExt judged the trimmed text; writing the raw field
      // could send spaces that the decision never saw.
      Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("paisResidExt"), 1, 3, 1, pagamento.paisResidExt.trimmed());
      // Nested under the country's test on purpose: the details of a payment abroad cannot appear
      // without paisResidExt before them, even when the caller created them.
      if (const TInfoPgtoExt* exterior = pagamento.infoPgtoExtCriado()) GeraInfoPgtoExt(*exterior);
    }
  } else {
    Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("indResBr"), 1, 1, 1, SimNaoToStr(pagamento.indResBr));
    // detPgtoFl is a direct member with no null pointer to signal its absence, so the payment type
    // decides here, while the three groups below are decided by their pointers.
    if (pagamento.tpPgto != tpTpPgto::v5) GeraDetPgtoFl(pagamento.detPgtoFl);
    if (const TDetPgtoBenPr* beneficio = pagamento.detPgtoBenPrCriado()) GeraDetPgtoBenPr(*beneficio);
    if (const TDetPgtoFerCollection* ferias = pagamento.detPgtoFerCriado()) GeraDetPgtoFer(*ferias);
    if (const TDetPgtoAntCollection* anteriores = pagamento.detPgtoAntCriado()) GeraDetPgtoAnt(*anteriores);
    // Keeps the group in agreement with the indResBr written above: only a "no" there brings the
    // country and address abroad. idePgtoExt is held by value, so what it contains is ignored in
    // the other case.
    if (pagamento.indResBr == tpSimNao::vN) {
      Gerador.EscreveGrupo(QStringLiteral("idePgtoExt"));
      GeraIdePais(pagamento.idePgtoExt.idePais);
      GeraEndExt(pagamento.idePgtoExt.endExt);
      Gerador.EscreveGrupo(QStringLiteral("/idePgtoExt"));
    }
  }
  Gerador.EscreveGrupo(QStringLiteral("/infoPgto"));
}

// The total and the partial lists differ in shape: retPgtoTot items may carry alimony and go
// through GeraRubricasComPensao, while infoPgtoParc items go through GeraItensRemun.
void TEvtPgtos::GeraDetPgtoFl(const TdetPgtoFlCollection& lista) {
  EscreveLista(Gerador, lista, QStringLiteral("detPgtoFl"), 200, QStringLiteral("Lista de Detalhamento de Pagamento"),
               [this](const TdetPgtoFlItem& item) {
                 Gerador.EscreveGrupo(QStringLiteral("detPgtoFl"));
                 EscreveElementos(Gerador, {VersaoDF}, item, kDetPgtoFl);
                 if (const TRubricasComPensaoCollection* total = item.retPgtoTotCriado())
                   GeraRubricasComPensao(*total, QStringLiteral("retPgtoTot"));
                 if (const TRubricaCollection* parcial = item.infoPgtoParcCriado())
                   GeraItensRemun(*parcial, QStringLiteral("infoPgtoParc"));
                 Gerador.EscreveGrupo(QStringLiteral("/detPgtoFl"));
               });
}

// The caller chooses the group's name, which serves as opening tag, as closing tag after a slash
// and as part of the list's label: "retPgtoTot" gives "/retPgtoTot" and "Lista de retPgtoTot". The
// lambda captures `grupo` by reference, so it may only run while this call lasts.
void TEvtPgtos::GeraRubricasComPensao(const TRubricasComPensaoCollection& lista, const QString& grupo) {
  EscreveLista(Gerador, lista, grupo, 99, QStringLiteral("Lista de ") + grupo,
               [this, &grupo](const TRubricasComPensaoItem& rubrica) {
                 Gerador.EscreveGrupo(grupo);
                 EscreveElementos(Gerador, {VersaoDF}, rubrica, kRubricaComPensao);
                 if (const TPensaoAlimCollection* pensao = rubrica.penAlimCriado())
                   GeraPensaoAlim(*pensao, QStringLiteral("penAlim"));
                 Gerador.EscreveGrupo(QLatin1Char('/') + grupo);
               });
}

// A single optional group, not a list, hence no EscreveLista. Here retPgtoTot goes through
// GeraItensRemun, without the alimony level it has under detPgtoFl.
void TEvtPgtos::GeraDetPgtoBenPr(const TDetPgtoBenPr& detalhe) {
  Gerador.EscreveGrupo(QStringLiteral("detPgtoBenPr"));
  EscreveElementos(Gerador, {VersaoDF}, detalhe, kDetPgtoBenPr);
  if (const TRubricaCollection* total = detalhe.retPgtoTotCriado())
    GeraItensRemun(*total, QStringLiteral("retPgtoTot"));
  if (const TRubricaCollection* parcial = detalhe.infoPgtoParcCriado())
    GeraItensRemun(*parcial, QStringLiteral("infoPgtoParc"));
  Gerador.EscreveGrupo(QStringLiteral("/detPgtoBenPr"));
}

// detRubrFer is passed on without a test because it is a direct member of the item; an empty one
// is left to EscreveLista to deal with.
void TEvtPgtos::GeraDetPgtoFer(const TDetPgtoFerCollection& lista) {
  EscreveLista(Gerador, lista, QStringLiteral("detPgtoFer"), 5, QStringLiteral("Lista de Detalhamento de Pagamento"),
               [this](const TDetPgtoFerItem& item) {
                 Gerador.EscreveGrupo(QStringLiteral("detPgtoFer"));
                 EscreveElementos(Gerador, {VersaoDF}, item, kDetPgtoFer);
                 GeraRubricasComPensao(item.detRubrFer, QStringLiteral("detRubrFer"));
                 Gerador.EscreveGrupo(QStringLiteral("/detPgtoFer"));
               });
}

void TEvtPgtos::GeraDetPgtoAnt(const TDetPgtoAntCollection& lista) {
  EscreveLista(Gerador, lista, QStringLiteral("detPgtoAnt"), 99,
               QStringLiteral("Lista de Detalhamento de Pagamento Anterior"), [this](const TDetPgtoAntItem& item) {
                 Gerador.EscreveGrupo(QStringLiteral("detPgtoAnt"));
                 Gerador.EscreveCampo(T::tcInteiro, {}, QStringLiteral("codCateg"), 1, 3, 1, item.codCateg);
                 // The address is taken because EscreveListaDeGrupos expects a pointer.
                 // infoPgtoAnt is a direct member, so this pointer is never null, unlike the
                 // Criado ones given to the same function elsewhere.
                 EscreveListaDeGrupos(Gerador, {VersaoDF}, &item.infoPgtoAnt, "infoPgtoAnt", 99,
                                         "Lista de Detalhamento de Pagamento", kInfoPgtoAnt);
                 Gerador.EscreveGrupo(QStringLiteral("/detPgtoAnt"));
               });
}

void TEvtPgtos::GeraInfoPgtoExt(const TInfoPgtoExt& exterior) {
  Gerador.EscreveGrupo(QStringLiteral("infoPgtoExt"));
  EscreveElementos(Gerador, {VersaoDF}, exterior, kInfoPgtoExt);
  // The street alone decides: an address with only a city or a postal code is left out entirely,
  // and a street of spaces counts as none.
  if (!exterior.endExt.endDscLograd.trimmed().isEmpty())
    EscreveGrupoDeElementos(Gerador, QStringLiteral("endExt"), {VersaoDF}, exterior.endExt, kEndExt);
  Gerador.EscreveGrupo(QStringLiteral("/infoPgtoExt"));
}

// The test comes before the group is opened, so a complement with nothing but dtLaudo leaves no
// empty infoIRComplem behind. One existing list is enough to pass, and dtLaudo then goes out too
// if informed.
void TEvtPgtos::GeraInfoIRComplem(const TinfoIRComplem& complemento) {
  // Only the date of the medical report is no information of its own.
  if (!complemento.TemInfoDep() && !complemento.TemInfoIRCR() && !complemento.TemPlanSaude() &&
      !complemento.TemInfoReembMed())
    return;
  const TContextoDaEscrita contexto{VersaoDF};
  Gerador.EscreveGrupo(QStringLiteral("infoIRComplem"));
  if (DataInformada(complemento.dtLaudo))
    Gerador.EscreveCampo(T::tcData, {}, QStringLiteral("dtLaudo"), 10, 10, 1, complemento.dtLaudo);
  // The possibly null pointer goes straight to EscreveListaDeGrupos. The three lists after it are
  // tested first because their methods take references, which cannot stand for an absent list.
  EscreveListaDeGrupos(Gerador, contexto, complemento.infoDepCriado(), "infoDep", 999,
                          "Informações de dependentes não cadastrados pelos eventos", kInfoDep);
  if (const TinfoIRCRCollection* creditos = complemento.infoIRCRCriado()) GeraInfoIRCR(*creditos);
  if (const TplanSaudeCollection* planos = complemento.planSaudeCriado()) GeraPlanSaude(*planos);
  if (const TInfoReembMedCollection* reembolsos = complemento.infoReembMedCriado()) GeraInfoReembMed(*reembolsos);
  Gerador.EscreveGrupo(QStringLiteral("/infoIRComplem"));
}

// Each item is one tpCR with its own deductions. The first three lists are flat and need just a
// table; infoProcRet has further levels inside and gets its own method. The context is built once
// and captured by reference, which holds because it outlives the EscreveLista call.
void TEvtPgtos::GeraInfoIRCR(const TinfoIRCRCollection& lista) {
  const TContextoDaEscrita contexto{VersaoDF};
  EscreveLista(
      Gerador, lista, QStringLiteral("infoIRCR"), 99,
      QStringLiteral("Informações de Imposto de Renda, por Código de Receita - CR"),
      [this, &contexto](const TinfoIRCRCollectionItem& item) {
        Gerador.EscreveGrupo(QStringLiteral("infoIRCR"));
        Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("tpCR"), 6, 6, 1, item.tpCR);
        EscreveListaDeGrupos(Gerador, contexto, item.dedDepenCriado(), "dedDepen", 999,
                                "Dedução do rendimento tributável relativa a dependentes", kDedDepen);
        EscreveListaDeGrupos(Gerador, contexto, item.penAlimCriado(), "penAlim", 99,
                                "Informação dos beneficiários da pensão alimentícia", kPenAlim);
        EscreveListaDeGrupos(Gerador, contexto, item.previdComplCriado(), "previdCompl", 99,
                                "Informações relativas a planos de previdência complementar", kPrevidCompl);
        if (const TinfoProcRetCollection* processos = item.infoProcRetCriado()) GeraInfoProcRet(*processos);
        Gerador.EscreveGrupo(QStringLiteral("/infoIRCR"));
      });
}

// Writes four levels in one method: process, its values, their suspended deductions and the
// beneficiaries of each. Each lambda closes the group it opened after its inner list has been
// written, so a new subgroup has to go before that closing line or it would land in the parent.
void TEvtPgtos::GeraInfoProcRet(const TinfoProcRetCollection& lista) {
  const TContextoDaEscrita contexto{VersaoDF};
  EscreveLista(
      Gerador, lista, QStringLiteral("infoProcRet"), 50,
      QStringLiteral("Informações de processos relacionados a não retenção de tributos ou a depósitos judiciais"),
      [this, &contexto](const TinfoProcRetCollectionItem& processo) {
        Gerador.EscreveGrupo(QStringLiteral("infoProcRet"));
        EscreveElementos(Gerador, contexto, processo, kInfoProcRet);
        // A process without values is still written, with its own fields only.
        if (const TinfoValoresCollection* valores = processo.infoValoresCriado())
          EscreveLista(
              Gerador, *valores, QStringLiteral("infoValores"), 2,
              QStringLiteral(
                  "Informações de valores relacionados a não retenção de tributos ou a depósitos judiciais"),
              [this, &contexto](const TinfoValoresCollectionItem& valor) {
                Gerador.EscreveGrupo(QStringLiteral("infoValores"));
                EscreveElementos(Gerador, contexto, valor, kInfoValores);
                if (const TdedSuspCollection* deducoes = valor.dedSuspCriado())
                  EscreveLista(Gerador, *deducoes, QStringLiteral("dedSusp"), 25,
                               QStringLiteral("Detalhamento das deduções com exigibilidade suspensa"),
                               [this, &contexto](const TdedSuspCollectionItem& deducao) {
                                 Gerador.EscreveGrupo(QStringLiteral("dedSusp"));
                                 EscreveElementos(Gerador, contexto, deducao, kDedSusp);
                                 // The innermost level has leaf fields only, so the table-driven
                                 // helper opens and closes benefPen by itself and no further
                                 // lambda is needed.
                                 EscreveListaDeGrupos(Gerador, contexto, deducao.benefPenCriado(), "benefPen", 99,
                                                         "Informação das deduções suspensas por dependentes e "
                                                         "beneficiários da pensão alimentícia",
                                                         kBenefPen);
                                 Gerador.EscreveGrupo(QStringLiteral("/dedSusp"));
                               });
                Gerador.EscreveGrupo(QStringLiteral("/infoValores"));
              });
        Gerador.EscreveGrupo(QStringLiteral("/infoProcRet"));
      });
}

// The plan's own fields come before infoDepSau, inside the same group, so each dependant's cost
// stays attached to the plan it belongs to.
void TEvtPgtos::GeraPlanSaude(const TplanSaudeCollection& lista) {
  const TContextoDaEscrita contexto{VersaoDF};
  EscreveLista(Gerador, lista, QStringLiteral("planSaude"), 99, QStringLiteral("Plano de saúde coletivo"),
               [this, &contexto](const TplanSaudeCollectionItem& plano) {
                 Gerador.EscreveGrupo(QStringLiteral("planSaude"));
                 EscreveElementos(Gerador, contexto, plano, kPlanSaude);
                 EscreveListaDeGrupos(Gerador, contexto, plano.infoDepSauCriado(), "infoDepSau", 99,
                                         "Informações de dependente de plano de saúde coletivo empresarial",
                                         kInfoDepSau);
                 Gerador.EscreveGrupo(QStringLiteral("/planSaude"));
               });
}

void TEvtPgtos::GeraInfoReembMed(const TInfoReembMedCollection& lista) {
  const TContextoDaEscrita contexto{VersaoDF};
  // Kept in one place because the outer list and the dependants' list use the same description. It
  // is a narrow string with accented letters, hence fromUtf8: the source has to stay encoded as
  // UTF-8 for the text to come out right.
  static const char* const kReembolsos =
      "Informações relativas a reembolsos efetuados no período de apuração (perApur) pelo empregador ao "
      "trabalhador referente a despesas médicas ou odontológicas";
  EscreveLista(
      Gerador, lista, QStringLiteral("infoReembMed"), 99, QString::fromUtf8(kReembolsos),
      [this, &contexto](const TInfoReembMedCollectionItem& reembolso) {
        Gerador.EscreveGrupo(QStringLiteral("infoReembMed"));
        // The table's conditions look at indOrgReemb of this same item, so each reimbursement
        // decides for itself whether cnpjOper and regANS appear.
        EscreveElementos(Gerador, contexto, reembolso, kInfoReembMed);
        EscreveListaDeGrupos(Gerador, contexto, reembolso.detReembTitCriado(), "detReembTit", 99,
                                "Informação de reembolso do titular do plano de saúde coletivo empresarial.",
                                kDetReemb);
        // Dependants need one level more than the holder: cpfBenef says whose reimbursements
        // follow, and the detReembDep list after it uses the same table as detReembTit. A null
        // pointer skips the whole level.
        if (const TinfoReembDepCollection* dependentes = reembolso.infoReembDepCriado())
          EscreveLista(Gerador, *dependentes, QStringLiteral("infoReembDep"), 99, QString::fromUtf8(kReembolsos),
                       [this, &contexto](const TinfoReembDepCollectionItem& dependente) {
                         Gerador.EscreveGrupo(QStringLiteral("infoReembDep"));
                         Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("cpfBenef"), 11, 11, 1,
                                              dependente.cpfBenef);
                         EscreveListaDeGrupos(Gerador, contexto, dependente.detReembDepCriado(), "detReembDep", 99,
                                                 "Detalhamento dos reembolsos efetuados em perApur pelo empregador ao "
                                                 "trabalhador referente a despesas médicas ou odontológicas",
                                                 kDetReemb);
                         Gerador.EscreveGrupo(QStringLiteral("/infoReembDep"));
                       });
        Gerador.EscreveGrupo(QStringLiteral("/infoReembMed"));
      });
}
