/*
 * Writes the XML of S-1220: the beneficiary, his dependants, and the income tax deductions, health
 * plans, reimbursements and processes under infoIR. Groups made of plain values are described by
 * tables that pair each element's name and sizes with a lambda fetching its value; groups that
 * nest others are opened and closed by hand around them. Everything goes to the one Gerador, so
 * the order of the calls is the order of the document. The alimony, private pension and dependant
 * deductions appear both as ordinary and as suspended amounts, and one method for each serves
 * both, told apart by a flag. Reading from INI is refused.
 */
#include "esocial/events/EvtInfoIR.h"

#include "esocial/framework/EscritaDeGrupos.h"
#include "esocial/framework/eSocialException.h"

using namespace esS1220;

namespace esS1220 {
namespace {

using T = TTipoCampoXML;

// Returns a QVariant already, which is why the lambdas for amounts need no explicit return type
// while the text and date ones do. The number is wrapped as it is, without passing through a
// double.
QVariant Decimal(const TNumeroDecimal& n) { return QVariant::fromValue(n); }

// In these tables the two numbers after the name are the least and greatest size, and the rows
// stand in the order of the elements. A cpfDep must have 11 characters, while nome may have from 0
// to 60.
const TElemento<TIdeDepCollectionItem> kIdeDep[] = {
    {T::tcTexto, "cpfDep", 11, 11, 1, [](const TIdeDepCollectionItem& d) -> QVariant { return d.cpfDep; }},
    {T::tcData, "dtNascto", 10, 10, 0, [](const TIdeDepCollectionItem& d) -> QVariant { return d.dtNascto; }},
    {T::tcTexto, "nome", 0, 60, 0, [](const TIdeDepCollectionItem& d) -> QVariant { return d.nome; }},
    {T::tcTexto, "relDep", 1, 2, 1, [](const TIdeDepCollectionItem& d) -> QVariant { return RelDepToStr(d.relDep); }},
    {T::tcTexto, "descrDep", 0, 30, 0, [](const TIdeDepCollectionItem& d) -> QVariant { return d.descrDep; }},
};

// The amounts infoIR holds directly. They are written ahead of its nested groups, so a new plain
// element added here also lands before dedDepen.
const TElemento<TInfoIR> kInfoIR[] = {
    {T::tcDecimal2, "vlrDedPC", 1, 14, 0, [](const TInfoIR& i) { return Decimal(i.vlrDedPC); }},
    {T::tcDecimal2, "vlrDedPensao", 1, 14, 0, [](const TInfoIR& i) { return Decimal(i.vlrDedPensao); }},
    {T::tcDecimal2, "vlrDedDepen", 1, 14, 0, [](const TInfoIR& i) { return Decimal(i.vlrDedDepen); }},
};

// vlrSaude is written as the plan holds it; the dependants' amounts in kInfoDep are neither added
// to it nor taken from it here.
const TElemento<TPlanSaudeCollectionItem> kPlanSaude[] = {
    {T::tcTexto, "cnpjOper", 14, 14, 1, [](const TPlanSaudeCollectionItem& p) -> QVariant { return p.cnpjOper; }},
    {T::tcTexto, "regANS", 0, 6, 0, [](const TPlanSaudeCollectionItem& p) -> QVariant { return p.regANS; }},
    {T::tcDecimal2, "vlrSaude", 1, 14, 1, [](const TPlanSaudeCollectionItem& p) { return Decimal(p.vlrSaude); }},
};

const TElemento<TInfoDepCollectionItem> kInfoDep[] = {
    {T::tcTexto, "cpfDep", 11, 11, 1, [](const TInfoDepCollectionItem& d) -> QVariant { return d.cpfDep; }},
    {T::tcDecimal2, "vlrSaude", 1, 14, 1, [](const TInfoDepCollectionItem& d) { return Decimal(d.vlrSaude); }},
};

// indOrgReemb goes out as the member holds it, without the ToStr conversion that tpInsc and
// tpProcRet get.
const TElemento<TInfoReembMedCollectionItem> kInfoReembMed[] = {
    {T::tcTexto, "indOrgReemb", 1, 1, 1, [](const TInfoReembMedCollectionItem& r) -> QVariant { return r.indOrgReemb; }},
    {T::tcTexto, "cnpjOper", 14, 14, 1, [](const TInfoReembMedCollectionItem& r) -> QVariant { return r.cnpjOper; }},
    {T::tcTexto, "regANS", 0, 6, 0, [](const TInfoReembMedCollectionItem& r) -> QVariant { return r.regANS; }},
};

// The holder's reimbursements take an inscription of up to 14 characters, the
// dependants' one of exactly 14.
template <int MinimoDoNrInsc>
const TElemento<TDetReembCollectionItem> kDetReemb[] = {
    {T::tcTexto, "tpInsc", 1, 1, 1, [](const TDetReembCollectionItem& d) -> QVariant { return TpInscToStr(d.tpInsc); }},
    {T::tcTexto, "nrInsc", MinimoDoNrInsc, 14, 1, [](const TDetReembCollectionItem& d) -> QVariant { return d.nrInsc; }},
    {T::tcDecimal2, "vlrReemb", 0, 14, 0, [](const TDetReembCollectionItem& d) { return Decimal(d.vlrReemb); }},
    {T::tcDecimal2, "vlrReembAnt", 0, 14, 0, [](const TDetReembCollectionItem& d) { return Decimal(d.vlrReembAnt); }},
};

// codSusp is held as a number and turned into decimal digits here, so it carries no leading zeros;
// nrProcRet is text and keeps its own.
const TElemento<TInfoProcRetCollectionItem> kInfoProcRet[] = {
    {T::tcTexto, "tpProcRet", 1, 1, 1,
     [](const TInfoProcRetCollectionItem& p) -> QVariant { return TpProcRetToStr(p.tpProcRet); }},
    {T::tcTexto, "nrProcRet", 21, 21, 1, [](const TInfoProcRetCollectionItem& p) -> QVariant { return p.nrProcRet; }},
    {T::tcTexto, "codSusp", 14, 14, 1,
     [](const TInfoProcRetCollectionItem& p) -> QVariant { return QString::number(p.codSusp); }},
};

}  // namespace
}  // namespace esS1220

bool TEvtInfoIR::GeraXML() {
  return MontaXML(
      QStringLiteral("evtInfoIR"), ideEmpregador, [this] { GeraIdeEvento3(ideEvento, true, false, false); },
      [this] {
        // A group is closed by writing its name again with a slash in front. Each opening needs
        // its closing on the same path, or the elements that follow end up nested in the wrong
        // group.
        Gerador.EscreveGrupo(QStringLiteral("ideBenef"));
        Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("cpfBenef"), 11, 11, 1, ideBenef.cpfBenef);
        EscreveListaDeGrupos(Gerador, {VersaoDF}, ideBenef.ideDepCriado(), "ideDep", 999, "Identificação dos dependentes", kIdeDep);
        // Called without a condition, unlike the nested lists: the infoIR tags are requested even
        // when the beneficiary has no deductions at all.
        GeraInfoIR(ideBenef.infoIR);
        Gerador.EscreveGrupo(QStringLiteral("/ideBenef"));
      });
}

// Throws whatever the argument and before touching the event, so a caller gets an exception and
// never a false.
bool TEvtInfoIR::LeINI(const QString&) {
  // Nothing of it is read from INI: an empty event would go out as a success.
  throw EeSocialException(QStringLiteral("O S-1220 não é lido de arquivos INI."));
}

// A nested list is reached through a pointer that is null when the list was not created, and its
// group is then skipped. The infoIR object is only read, so generating the XML twice from the same
// data makes the same calls.
void TEvtInfoIR::GeraInfoIR(const TInfoIR& infoIR) {
  Gerador.EscreveGrupo(QStringLiteral("infoIR"));
  EscreveElementos(Gerador, {VersaoDF}, infoIR, kInfoIR);
  // false asks for the ordinary amounts, written as vlrDeducao. The suspended ones are written
  // further down, inside infoProcRet.
  if (const TDedDepenCollection* deducoes = infoIR.dedDepenCriado()) GeraDedDepen(*deducoes, false);
  if (const TInfoComplemDedCollection* complementos = infoIR.infoComplemDedCriado())
    EscreveLista(Gerador, *complementos, QStringLiteral("infoComplemDed"), 3,
                 QStringLiteral("Informações complementares relativas a deduções do rendimento tributável"),
                 [this](const TInfoComplemDedCollectionItem& item) {
                   // The group has no values of its own, only the two lists. An item with neither
                   // still gets its opening and closing tags.
                   Gerador.EscreveGrupo(QStringLiteral("infoComplemDed"));
                   if (const TPenAlimCollection* pensoes = item.penAlimCriado()) GeraPenAlim(*pensoes, false);
                   if (const TPrevidComplCollection* planos = item.previdComplCriado()) GeraPrevidCompl(*planos, false);
                   Gerador.EscreveGrupo(QStringLiteral("/infoComplemDed"));
                 });
  if (const TPlanSaudeCollection* planos = infoIR.planSaudeCriado())
    EscreveLista(Gerador, *planos, QStringLiteral("planSaude"), 99, QStringLiteral("Plano de saúde coletivo"),
                 [this](const TPlanSaudeCollectionItem& plano) {
                   Gerador.EscreveGrupo(QStringLiteral("planSaude"));
                   // The plan's own elements come first and its dependants after them, all inside
                   // the same planSaude.
                   EscreveElementos(Gerador, {VersaoDF}, plano, kPlanSaude);
                   EscreveListaDeGrupos(Gerador, {VersaoDF}, plano.infoDepCriado(), "infoDep", 99,
                         "Informações de dependente de plano de saúde coletivo empresarial", kInfoDep);
                   Gerador.EscreveGrupo(QStringLiteral("/planSaude"));
                 });
  if (const TInfoReembMedCollection* reembolsos = infoIR.infoReembMedCriado())
    EscreveLista(
        Gerador, *reembolsos, QStringLiteral("infoReembMed"), 99,
        QStringLiteral("Informações relativas a reembolsos efetuados no período de apuração"),
        [this](const TInfoReembMedCollectionItem& reembolso) {
          Gerador.EscreveGrupo(QStringLiteral("infoReembMed"));
          EscreveElementos(Gerador, {VersaoDF}, reembolso, kInfoReembMed);
          // The minimum of 0 lets the holder's nrInsc be shorter than 14: an 11-digit CPF lies
          // within 0 to 14 here, but would fall short under the kDetReemb<14> used for dependants.
          EscreveListaDeGrupos(Gerador, {VersaoDF}, reembolso.detReembTitCriado(), "detReembTit", 99,
                "Informação de reembolso do titular do plano de saúde coletivo empresarial", kDetReemb<0>);
          if (const TInfoReembDepCollection* dependentes = reembolso.infoReembDepCriado())
            EscreveLista(Gerador, *dependentes, QStringLiteral("infoReembDep"), 99,
                         QStringLiteral("Informação de reembolso do dependente do plano de saúde coletivo "
                                        "empresarial."),
                         [this](const TInfoReembDepCollectionItem& dependente) {
                           Gerador.EscreveGrupo(QStringLiteral("infoReembDep"));
                           // This is the dependant's CPF, although the element has the same name
                           // as the beneficiary's own directly under ideBenef.
                           Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("cpfBenef"), 11, 11, 1,
                                                dependente.cpfBenef);
                           // "{perApur}" is part of the description as the layout gives it.
                           EscreveListaDeGrupos(Gerador, {VersaoDF}, dependente.detReembDepCriado(), "detReembDep", 99,
                                 "Detalhamento dos reembolsos efetuados em {perApur} pelo empregador ao "
                                 "trabalhador referente a despesas médicas ou odontológicas",
                                 kDetReemb<14>);
                           Gerador.EscreveGrupo(QStringLiteral("/infoReembDep"));
                         });
          Gerador.EscreveGrupo(QStringLiteral("/infoReembMed"));
        });
  if (const TInfoProcRetCollection* processos = infoIR.infoProcRetCriado())
    EscreveLista(Gerador, *processos, QStringLiteral("infoProcRet"), 4,
                 QStringLiteral("Informações de processos relacionados a não retenção de tributos ou depósitos "
                                "judiciais."),
                 [this](const TInfoProcRetCollectionItem& processo) {
                   Gerador.EscreveGrupo(QStringLiteral("infoProcRet"));
                   EscreveElementos(Gerador, {VersaoDF}, processo, kInfoProcRet);
                   // true switches the three shared methods to the suspended amounts. The order
                   // also differs from the one above: here dedDepen closes the process, while
                   // under infoIR it comes before the other groups.
                   if (const TPenAlimCollection* pensoes = processo.penAlimCriado()) GeraPenAlim(*pensoes, true);
                   if (const TPrevidComplCollection* planos = processo.previdComplCriado())
                     GeraPrevidCompl(*planos, true);
                   if (const TDedDepenCollection* deducoes = processo.dedDepenCriado()) GeraDedDepen(*deducoes, true);
                   Gerador.EscreveGrupo(QStringLiteral("/infoProcRet"));
                 });
  Gerador.EscreveGrupo(QStringLiteral("/infoIR"));
}

// Writes one penAlim for each item, with one of its two amounts. An item with vlrPensao 300 and
// vlrPensaoSusp 50 gives vlrPensao 300 under infoComplemDed, where suspensos is false, and
// vlrPensaoSusp 50 under infoProcRet. The amount not chosen is not written.
void TEvtInfoIR::GeraPenAlim(const TPenAlimCollection& lista, bool suspensos) {
  EscreveLista(Gerador, lista, QStringLiteral("penAlim"), 99,
               QStringLiteral("Informação dos beneficiários da pensão alimentícia"),
               [this, suspensos](const TPenAlimCollectionItem& item) {
                 Gerador.EscreveGrupo(QStringLiteral("penAlim"));
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("cpfDep"), 11, 11, 1, item.cpfDep);
                 // The flag is tested twice, once for the name and once for the value; the two
                 // choices must stay in step, or an amount goes out under the other's name.
                 Gerador.EscreveCampo(T::tcDecimal2, {},
                                      suspensos ? QStringLiteral("vlrPensaoSusp") : QStringLiteral("vlrPensao"), 0, 14,
                                      0, Decimal(suspensos ? item.vlrPensaoSusp : item.vlrPensao));
                 Gerador.EscreveGrupo(QStringLiteral("/penAlim"));
               });
}

// Works as GeraPenAlim does, for the pension plans. The ordinary amount is named vlrDedPC, like
// the element directly under infoIR, but it belongs to the single plan identified by cnpjEntidPC.
void TEvtInfoIR::GeraPrevidCompl(const TPrevidComplCollection& lista, bool suspensos) {
  EscreveLista(Gerador, lista, QStringLiteral("previdCompl"), 99,
               QStringLiteral("Informações relativas a planos de previdência complementar"),
               [this, suspensos](const TPrevidComplCollectionItem& item) {
                 Gerador.EscreveGrupo(QStringLiteral("previdCompl"));
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("cnpjEntidPC"), 0, 14, 1, item.cnpjEntidPC);
                 Gerador.EscreveCampo(T::tcDecimal2, {},
                                      suspensos ? QStringLiteral("vlrDedPCSusp") : QStringLiteral("vlrDedPC"), 0, 14,
                                      1, Decimal(suspensos ? item.vlrDedPCSusp : item.vlrDedPC));
                 Gerador.EscreveGrupo(QStringLiteral("/previdCompl"));
               });
}

// The third of the shared groups, and the one called directly from infoIR rather than through
// infoComplemDed. Its list is given 999 where the other two are given 99, the same number as
// ideDep.
void TEvtInfoIR::GeraDedDepen(const TDedDepenCollection& lista, bool suspensos) {
  EscreveLista(Gerador, lista, QStringLiteral("dedDepen"), 999,
               QStringLiteral("Dedução do rendimento tributável relativa a dependentes"),
               [this, suspensos](const TDedDepenCollectionItem& item) {
                 Gerador.EscreveGrupo(QStringLiteral("dedDepen"));
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("cpfDep"), 11, 11, 1, item.cpfDep);
                 // The ordinary name is vlrDeducao and the suspended one vlrDedSusp, so the second
                 // cannot be formed by adding a suffix to the first as in the other two methods.
                 Gerador.EscreveCampo(T::tcDecimal2, {},
                                      suspensos ? QStringLiteral("vlrDedSusp") : QStringLiteral("vlrDeducao"), 0, 14,
                                      0, Decimal(suspensos ? item.vlrDedSusp : item.vlrDeducao));
                 Gerador.EscreveGrupo(QStringLiteral("/dedDepen"));
               });
}
