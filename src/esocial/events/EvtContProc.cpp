/*
 * Writes and reads the amounts owed by each worker under a labour lawsuit: contribution bases by
 * period, income tax withheld with its deductions, and further data on dependants. The lawsuit's
 * own group is made of elements, but everything from ideTrab down carries its data in attributes,
 * so those tags are assembled as text by Elemento and the Atr helpers. Several groups depend on
 * the layout in VersaoDF, and lists that were never created are skipped. LeINI fills the tree from
 * sections named by the joined indexes of their parents and then passes the event to Conclui.
 */
#include "esocial/events/EvtContProc.h"

#include "esocial/dfe/Acentos.h"
#include "esocial/dfe/ConversoesDFe.h"
#include "esocial/events/CamposDoIRComplementar.h"
#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraDeRemuneracao.h"
#include "esocial/events/LeituraPorPlano.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/EscritaDeGrupos.h"

using namespace s2501;

namespace {

using T = TTipoCampoXML;

// Zero and negative amounts both fail, so 0.01 passes while 0 and -5 do not.
bool Positivo(const TNumeroDecimal& n) { return !n.EhZero() && !n.EhNegativo(); }

// Attribute values: amounts with two decimals and ".", dates YYYY-MM-DD; a
// text's line breaks become blanks, and the free texts lose their accents
// whatever the writer's options say.
QString AtrValor(const TGerador& g, const char* nome, const TNumeroDecimal& valor) {
  // A zero is still written: 0 gives "0.00" and 1234.5 gives "1234.50". Use AtrValorPositivo where
  // a zero has to leave the attribute out.
  return Atributo(g, nome, dfe::NumeroFixo(valor, 2));
}
QString AtrValorPositivo(const TGerador& g, const char* nome, const TNumeroDecimal& valor) {
  // The empty string adds nothing when the callers join attributes with +, so the attribute
  // disappears as a whole.
  return Positivo(valor) ? AtrValor(g, nome, valor) : QString();
}
QString AtrTexto(const TGerador& g, const char* nome, QString valor) {
  // valor is a copy, so the event's own text keeps its line breaks. A break made of both
  // characters becomes two blanks.
  valor.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  return Atributo(g, nome, valor);
}
QString AtrTextoLivre(const TGerador& g, const char* nome, const QString& valor) {
  return AtrTexto(g, nome, dfe::TiraAcentos(valor));
}
QString AtrData(const TGerador& g, const char* nome, const QDate& data) {
  // A date that was not given yields no attribute at all, so callers can add the result without
  // testing the date themselves.
  return DataInformada(data) ? Atributo(g, nome, data.toString(QStringLiteral("yyyy-MM-dd"))) : QString();
}

// Gates the groups and attributes that change with veS01_02_00; it holds for that layout and later
// ones.
bool S12(TVersaoeSocial versao) { return versao >= TVersaoeSocial::veS01_02_00; }

// Decides whether GeraInfoIR writes anything. A description alone is enough to keep the group,
// even with no amount. Negative amounts count as empty here, whereas LeInfoIR treats only zero as
// empty when it reads.
bool InfoIRVazio(const TinfoIRCollectionItem& r) {
  return !Positivo(r.vrRendTrib) && !Positivo(r.vrRendTrib13) && !Positivo(r.vrRendMoleGrave) &&
         !Positivo(r.vrRendIsen65) && !Positivo(r.vrJurosMora) && !Positivo(r.vrRendIsenNTrib) &&
         r.descIsenNTrib.isEmpty() && !Positivo(r.vrPrevOficial);
}

// Only the five amounts are looked at; neither indApuracao nor a list of suspended deductions
// keeps the group by itself.
bool InfoValoresVazio(const TinfoValoresCollectionItem& v) {
  return !Positivo(v.vlrNRetido) && !Positivo(v.vlrDepJud) && !Positivo(v.vlrCmpAnoCal) &&
         !Positivo(v.vlrCmpAnoAnt) && !Positivo(v.vlrRendSusp);
}

// A list created on first access, written item by item with its limit.
template <typename L, typename F>
void ListaCriada(TGerador& g, const L* lista, const char* tag, int maximo, const char* descricao, F escreve) {
  // Null means that the list was never asked for, so nothing is written and the limit is not
  // looked at.
  if (lista != nullptr)
    EscreveLista(g, *lista, QString::fromLatin1(tag), maximo, QString::fromUtf8(descricao), escreve);
}

}  // namespace

// Writes a start tag, lets filhos write the content, and writes the end tag. An empty lambda gives
// a start tag followed at once by its end tag, not a self-closing one. The template is defined
// ahead of its callers so that each call can instantiate it.
template <typename F>
void TEvtContProc::Elemento(const char* nome, const QString& atributos, F filhos) {
  // No blank is put between the name and the attributes, so the attribute text must bring its own
  // separator.
  Gerador.AcrescentaXML(QLatin1Char('<') + QLatin1String(nome) + atributos + QLatin1Char('>'));
  filhos();
  Gerador.AcrescentaXML(QStringLiteral("</") + QLatin1String(nome) + QLatin1Char('>'));
}

bool TEvtContProc::GeraXML() {
  return MontaXML(
      QStringLiteral("evtContProc"), ideEmpregador, [this] { GeraIdeEvento2(ideEvento, true, true, false); },
      [this] {
        GeraIdeProc();
        // The workers are written in a plain loop, with no limit passed, unlike the lists that go
        // through EscreveLista.
        for (qsizetype i = 0; i < ideTrab.Count(); ++i) GeraIdeTrab(ideTrab.Item(i));
      });
}

void TEvtContProc::GeraIdeProc() {
  Gerador.EscreveGrupo(QStringLiteral("ideProc"));
  // This group uses EscreveCampo, with lengths and a mandatory mark, because its data are
  // elements; the attributes further down get no such length check here.
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nrProcTrab"), 15, 20, 1, ideProc.nrProcTrab);
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("perApurPgto"), 7, 7, 1, ideProc.perApurPgto);
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("obs"), 0, 999, 0, ideProc.obs);
  Gerador.EscreveGrupo(QStringLiteral("/ideProc"));
}

void TEvtContProc::GeraIdeTrab(const TIdeTrabCollectionItem& trabalhador) {
  // Elemento calls the lambda before it returns, so capturing trabalhador by reference is sound.
  Elemento("ideTrab", AtrTexto(Gerador, "cpfTrab", trabalhador.cpfTrab), [&] {
    ListaCriada(Gerador, trabalhador.calcTribCriado(), "calcTrib", 999,
                "Identificação do período e da base de cálculo dos tributos",
                [this](const TCalcTribCollectionItem& p) { GeraCalcTrib(p); });
    // A plain loop again, with no limit given for the withholdings of one worker.
    if (const TInfoCRIRRFCollection* retencoes = trabalhador.infoCRIRRFCriado())
      for (qsizetype i = 0; i < retencoes->Count(); ++i) GeraInfoCRIRRF(retencoes->Item(i));
    if (const TinfoIRComplem* complemento = trabalhador.infoIRComplemCriado()) GeraInfoIRComplem(*complemento);
  });
}

// The shape depends on the layout. Before veS01_02_00 a period has five attributes and no
// children; from that layout on it has three attributes, and the contributions follow as child
// elements.
void TEvtContProc::GeraCalcTrib(const TCalcTribCollectionItem& periodo) {
  QString atributos = AtrTexto(Gerador, "perRef", periodo.perRef) +
                      AtrValor(Gerador, "vrBcCpMensal", periodo.vrBcCpMensal) +
                      AtrValor(Gerador, "vrBcCp13", periodo.vrBcCp13);
  if (!S12(VersaoDF))
    atributos += AtrValor(Gerador, "vrRendIRRF", periodo.vrRendIRRF) +
                 AtrValor(Gerador, "vrRendIRRF13", periodo.vrRendIRRF13);
  Elemento("calcTrib", atributos, [&] {
    // This return leaves only the lambda, so Elemento still writes the end tag of calcTrib.
    if (!S12(VersaoDF)) return;
    ListaCriada(Gerador, periodo.infoCRContribCriado(), "infoCRContrib", 99,
                "Informações das contribuições sociais devidas à Previdência Social e Outras Entidades e Fundos",
                [this](const TInfoCRContribCollectionItem& c) { GeraInfoCRContrib(c); });
  });
}

void TEvtContProc::GeraInfoCRContrib(const TInfoCRContribCollectionItem& contribuicao) {
  Elemento("infoCRContrib", AtrTexto(Gerador, "tpCR", contribuicao.tpCR) + AtrValor(Gerador, "vrCR", contribuicao.vrCR),
           [] {});
}

void TEvtContProc::GeraInfoCRIRRF(const TInfoCRIRRFCollectionItem& retencao) {
  Elemento("infoCRIRRF", AtrTexto(Gerador, "tpCR", retencao.tpCR) + AtrValor(Gerador, "vrCR", retencao.vrCR), [&] {
    // In earlier layouts the element keeps its two attributes but has no children. As in
    // GeraCalcTrib, the return ends the lambda only and the end tag still follows.
    if (!S12(VersaoDF)) return;
    if (const TinfoIRCollection* rendimentos = retencao.infoIRCriado())
      for (qsizetype i = 0; i < rendimentos->Count(); ++i) GeraInfoIR(rendimentos->Item(i));
    // The children go out in the order of these statements: income, installments, dependants,
    // alimony, lawsuits. Moving one changes the order of the elements in the XML.
    if (const TInfoRRA* rra = retencao.infoRRACriado()) GeraInfoRRA(*rra);
    ListaCriada(Gerador, retencao.dedDepenCriado(), "dedDepen", 999,
                "Dedução do rendimento tributável relativa a dependentes",
                [this](const TdedDepenCollectionItem& d) { GeraDedDepen(d); });
    ListaCriada(Gerador, retencao.penAlimCriado(), "penAlim", 99,
                "Informação dos beneficiários da pensão alimentícia",
                [this](const TpenAlimCollectionItem& p) { GeraPenAlim(p); });
    ListaCriada(Gerador, retencao.infoProcRetCriado(), "infoProcRet", 50,
                "Informações de processos relacionados a não retenção de tributos ou a depósitos judiciais",
                [this](const TinfoProcRetCollectionItem& p) { GeraInfoProcRet(p); });
  });
}

void TEvtContProc::GeraInfoIR(const TinfoIRCollectionItem& r) {
  // A group without content would otherwise become a tag with no attributes, since each attribute
  // below is left out when it is not positive or is empty.
  if (InfoIRVazio(r)) return;
  // With only vrRendTrib at 100, the element carries the single attribute vrRendTrib with
  // "100.00".
  Elemento("infoIR",
           AtrValorPositivo(Gerador, "vrRendTrib", r.vrRendTrib) +
               AtrValorPositivo(Gerador, "vrRendTrib13", r.vrRendTrib13) +
               AtrValorPositivo(Gerador, "vrRendMoleGrave", r.vrRendMoleGrave) +
               AtrValorPositivo(Gerador, "vrRendIsen65", r.vrRendIsen65) +
               AtrValorPositivo(Gerador, "vrJurosMora", r.vrJurosMora) +
               AtrValorPositivo(Gerador, "vrRendIsenNTrib", r.vrRendIsenNTrib) +
               (r.descIsenNTrib.isEmpty() ? QString() : AtrTextoLivre(Gerador, "descIsenNTrib", r.descIsenNTrib)) +
               AtrValorPositivo(Gerador, "vrPrevOficial", r.vrPrevOficial),
           [] {});
}

// The number of months has one decimal, not two: 12 goes out as "12.0". The description is written
// even when it is empty, unlike descIsenNTrib in GeraInfoIR.
void TEvtContProc::GeraInfoRRA(const TInfoRRA& rra) {
  Elemento("infoRRA",
           AtrTextoLivre(Gerador, "descRRA", rra.descRRA) +
               Atributo(Gerador, "qtdMesesRRA", dfe::NumeroFixo(rra.qtdMesesRRA, 1)),
           [&] {
             // The expenses are a single optional object and come before the lawyers; null means
             // that none were given.
             if (const TDespProcJud* despesas = rra.despProcJudCriado()) GeraDespProcJud(*despesas);
             ListaCriada(Gerador, rra.ideAdvCriado(), "ideAdv", 99, "Identificação dos advogados",
                         [this](const TIdeAdvCollectionItem& a) { GeraIdeAdv(a); });
           });
}

// Both amounts are written once the object exists, so if only the costs were given the lawyers'
// expenses go out as "0.00".
void TEvtContProc::GeraDespProcJud(const TDespProcJud& despesas) {
  Elemento("despProcJud",
           AtrValor(Gerador, "vlrDespCustas", despesas.vlrDespCustas) +
               AtrValor(Gerador, "vlrDespAdvogados", despesas.vlrDespAdvogados),
           [] {});
}

void TEvtContProc::GeraIdeAdv(const TIdeAdvCollectionItem& advogado) {
  // The lawyer's type and number are always written, while the fee is left out unless it is
  // positive.
  Elemento("ideAdv",
           Atributo(Gerador, "tpInsc", TpInscToStr(advogado.tpInsc)) + AtrTexto(Gerador, "nrInsc", advogado.nrInsc) +
               AtrValorPositivo(Gerador, "vlrAdv", advogado.vlrAdv),
           [] {});
}

// The deduction is written even at zero, as "0.00". tpRend goes out as a plain whole number, with
// no conversion table.
void TEvtContProc::GeraDedDepen(const TdedDepenCollectionItem& deducao) {
  Elemento("dedDepen",
           Atributo(Gerador, "tpRend", QString::number(deducao.tpRend)) + AtrTexto(Gerador, "cpfDep", deducao.cpfDep) +
               AtrValor(Gerador, "vlrDeducao", deducao.vlrDeducao),
           [] {});
}

void TEvtContProc::GeraPenAlim(const TpenAlimCollectionItem& pensao) {
  Elemento("penAlim",
           Atributo(Gerador, "tpRend", QString::number(pensao.tpRend)) + AtrTexto(Gerador, "cpfDep", pensao.cpfDep) +
               AtrValor(Gerador, "vlrPensao", pensao.vlrPensao),
           [] {});
}

void TEvtContProc::GeraInfoProcRet(const TinfoProcRetCollectionItem& processo) {
  Elemento("infoProcRet",
           Atributo(Gerador, "tpProcRet", TpProcRetToStr(processo.tpProcRet)) +
               AtrTexto(Gerador, "nrProcRet", processo.nrProcRet) +
               (processo.codSusp.isEmpty() ? QString() : AtrTexto(Gerador, "codSusp", processo.codSusp)),
           [&] {
             // At most two items are expected for one lawsuit, and their deductions are nested two
             // levels further down.
             ListaCriada(Gerador, processo.infoValoresCriado(), "infoValores", 2,
                         "Informações de valores relacionados a não retenção de tributos "
                         "ou a depósitos judiciais",
                         [this](const TinfoValoresCollectionItem& v) { GeraInfoValores(v); });
           });
}

void TEvtContProc::GeraInfoValores(const TinfoValoresCollectionItem& valores) {
  // Left out when empty, but still counted against the list's limit.
  if (InfoValoresVazio(valores)) return;
  // At least one of the five amounts is positive at this point, so the element never goes out with
  // indApuracao alone.
  Elemento("infoValores",
           Atributo(Gerador, "indApuracao", IndApuracaoToStr(valores.indApuracao)) +
               AtrValorPositivo(Gerador, "vlrNRetido", valores.vlrNRetido) +
               AtrValorPositivo(Gerador, "vlrDepJud", valores.vlrDepJud) +
               AtrValorPositivo(Gerador, "vlrCmpAnoCal", valores.vlrCmpAnoCal) +
               AtrValorPositivo(Gerador, "vlrCmpAnoAnt", valores.vlrCmpAnoAnt) +
               AtrValorPositivo(Gerador, "vlrRendSusp", valores.vlrRendSusp),
           [&] {
             ListaCriada(Gerador, valores.dedSuspCriado(), "dedSusp", 25,
                         "Detalhamento das deduções com exigibilidade suspensa",
                         [this](const TdedSuspCollectionItem& d) { GeraDedSusp(d); });
           });
}

// There is no test for emptiness as in GeraInfoValores: a deduction without a positive amount is
// still written, with its kind and any beneficiaries.
void TEvtContProc::GeraDedSusp(const TdedSuspCollectionItem& deducao) {
  Elemento("dedSusp",
           Atributo(Gerador, "indTpDeducao", IndTpDeducaoSuspToStr(deducao.indTpDeducao)) +
               AtrValorPositivo(Gerador, "vlrDedSusp", deducao.vlrDedSusp),
           [&] {
             ListaCriada(Gerador, deducao.benefPenCriado(), "benefPen", 99,
                         "Informação das deduções suspensas por dependentes "
                         "e beneficiários da pensão alimentícia",
                         [this](const TbenefPenCollectionItem& b) { GeraBenefPen(b); });
           });
}

void TEvtContProc::GeraBenefPen(const TbenefPenCollectionItem& beneficiario) {
  Elemento("benefPen",
           AtrTexto(Gerador, "cpfDep", beneficiario.cpfDep) +
               AtrValor(Gerador, "vlrDepenSusp", beneficiario.vlrDepenSusp),
           [] {});
}

// Three things can leave the whole group out: an earlier layout, or neither a list of dependants
// nor a report date. The test is whether the list was created, not whether it has items.
void TEvtContProc::GeraInfoIRComplem(const TinfoIRComplem& complemento) {
  if (!S12(VersaoDF)) return;
  const TinfoDepCollection* dependentes = complemento.infoDepCriado();
  if (dependentes == nullptr && !DataInformada(complemento.dtLaudo)) return;
  // When only dependants were given, AtrData returns an empty string and the element opens without
  // attributes.
  Elemento("infoIRComplem", AtrData(Gerador, "dtLaudo", complemento.dtLaudo), [&] {
    ListaCriada(Gerador, dependentes, "infoDep", 999, "Informações de dependentes não cadastrados pelos eventos",
                [this](const TinfoDepCollectionItem& d) { GeraInfoDep(d); });
  });
}

// depIRRF appears only for a yes, so a no and an unanswered value look the same in the XML. tpDep
// and descrDep are also left out when not given, but cpfDep and nome are always written.
void TEvtContProc::GeraInfoDep(const TinfoDepCollectionItem& d) {
  Elemento("infoDep",
           AtrTexto(Gerador, "cpfDep", d.cpfDep) + AtrData(Gerador, "dtNascto", d.dtNascto) +
               AtrTextoLivre(Gerador, "nome", d.nome) +
               (d.depIRRF == tpSimNaoFacultativo::vS ? Atributo(Gerador, "depIRRF", SimNaoFacultativoToStr(d.depIRRF))
                                                     : QString()) +
               (d.tpDep == tpTpDep::vNaoInformado ? QString() : Atributo(Gerador, "tpDep", TpDepToStr(d.tpDep))) +
               (d.descrDep.isEmpty() ? QString() : AtrTextoLivre(Gerador, "descrDep", d.descrDep)),
           [] {});
}

namespace {

using namespace campos;
using leitura::Itens;

const TCampo<TIdeProc> kIdeProc[] = {
    {{"nrProcTrab"}, Texto<&TIdeProc::nrProcTrab>},
    {{"perApurPgto"}, Texto<&TIdeProc::perApurPgto>},
    {{"obs"}, Texto<&TIdeProc::obs>},
};
const TCampo<TIdeTrabCollectionItem> kIdeTrab[] = {
    {{"cpfTrab"}, Texto<&TIdeTrabCollectionItem::cpfTrab>},
};
// All amounts are read whatever the layout. GeraCalcTrib decides later whether the two vrRendIRRF
// values go out, so reading does not need to know the version.
const TCampo<TCalcTribCollectionItem> kCalcTrib[] = {
    {{"perRef"}, Texto<&TCalcTribCollectionItem::perRef>},
    {{"vrBcCpMensal", "0"}, Decimal<&TCalcTribCollectionItem::vrBcCpMensal>},
    {{"vrBcCp13", "0"}, Decimal<&TCalcTribCollectionItem::vrBcCp13>},
    {{"vrRendIRRF", "0"}, Decimal<&TCalcTribCollectionItem::vrRendIRRF>},
    {{"vrRendIRRF13", "0"}, Decimal<&TCalcTribCollectionItem::vrRendIRRF13>},
};
const TCampo<TInfoCRContribCollectionItem> kInfoCRContrib[] = {
    {{"tpCR"}, Texto<&TInfoCRContribCollectionItem::tpCR>},
    {{"vrCR", "0"}, Decimal<&TInfoCRContribCollectionItem::vrCR>},
};
// The item class is named as a second template argument because deduction from a pointer to an
// inherited member would give the base class, while this table needs readers for the item itself.
const TCampo<TInfoCRIRRFCollectionItem> kInfoCRIRRF[] = {
    {{"tpCR"}, Texto<&TInfoCRIRRFCollectionItem::tpCR, TInfoCRIRRFCollectionItem>},
    {{"vrCR", "0"}, Decimal<&TInfoCRIRRFCollectionItem::vrCR, TInfoCRIRRFCollectionItem>},
};
const TCampo<TinfoIRCollectionItem> kInfoIR[] = {
    {{"vrRendTrib", "0"}, Decimal<&TinfoIRCollectionItem::vrRendTrib>},
    {{"vrRendTrib13", "0"}, Decimal<&TinfoIRCollectionItem::vrRendTrib13>},
    {{"vrRendMoleGrave", "0"}, Decimal<&TinfoIRCollectionItem::vrRendMoleGrave>},
    {{"vrRendIsen65", "0"}, Decimal<&TinfoIRCollectionItem::vrRendIsen65>},
    {{"vrJurosMora", "0"}, Decimal<&TinfoIRCollectionItem::vrJurosMora>},
    {{"vrRendIsenNTrib", "0"}, Decimal<&TinfoIRCollectionItem::vrRendIsenNTrib>},
    {{"descIsenNTrib"}, Texto<&TinfoIRCollectionItem::descIsenNTrib>},
    {{"vrPrevOficial", "0"}, Decimal<&TinfoIRCollectionItem::vrPrevOficial>},
};
// The amounts of the expenses are in the same INI section but belong to another object, so they
// have their own table, kDespProcJud, and LeInfoCRIRRF reads the section with both.
const TCampo<TInfoRRA> kInfoRRA[] = {
    {{"nrProcRRA"}, Texto<&TInfoRRA::nrProcRRA>},
    {{"descRRA"}, Texto<&TInfoRRA::descRRA>},
    {{"qtdMesesRRA", "0"}, Decimal<&TInfoRRA::qtdMesesRRA>},
};
const TCampo<TDespProcJud> kDespProcJud[] = {
    {{"vlrDespCustas", "0"}, Decimal<&TDespProcJud::vlrDespCustas>},
    {{"vlrDespAdvogados", "0"}, Decimal<&TDespProcJud::vlrDespAdvogados>},
};
const TCampo<TIdeAdvCollectionItem> kIdeAdv[] = {
    {{"tpInsc"}, Codigo<&TIdeAdvCollectionItem::tpInsc, StrToTpInsc>},
    {{"nrInsc"}, Texto<&TIdeAdvCollectionItem::nrInsc>},
    {{"vlrAdv", "0"}, Decimal<&TIdeAdvCollectionItem::vlrAdv>},
};
// An empty income type is 1.
const TCampo<TdedDepenCollectionItem> kDedDepen[] = {
    {{"tpRend", "1"}, Inteiro<&TdedDepenCollectionItem::tpRend>},
    {{"cpfDep"}, Texto<&TdedDepenCollectionItem::cpfDep>},
    {{"vlrDeducao", "0"}, Decimal<&TdedDepenCollectionItem::vlrDeducao>},
};
const TCampo<TpenAlimCollectionItem> kPenAlim[] = {
    {{"tpRend", "1"}, Inteiro<&TpenAlimCollectionItem::tpRend>},
    {{"cpfDep"}, Texto<&TpenAlimCollectionItem::cpfDep>},
    {{"vlrPensao", "0"}, Decimal<&TpenAlimCollectionItem::vlrPensao>},
};
// A reference to a shared table instantiated for this event's item type. It avoids a copy and
// keeps the array type with its size; an edit to the shared template also reaches its other
// instantiations.
const auto& kInfoProcRet = campos_do_ir_complementar::kInfoProcRet<TinfoProcRetCollectionItem>;
const auto& kInfoValores = campos_do_ir_complementar::kInfoValores<TinfoValoresCollectionItem>;
const TCampo<TdedSuspCollectionItem> kDedSusp[] = {
    {{"indTpDeducao"}, Codigo<&TdedSuspCollectionItem::indTpDeducao, StrToIndTpDeducaoSusp>},
    {{"vlrDedSusp", "0"}, Decimal<&TdedSuspCollectionItem::vlrDedSusp>},
};
using campos_do_ir_complementar::kBenefPen;
const auto& kInfoIRComplem = campos_do_ir_complementar::kInfoIRComplem<TinfoIRComplem>;
// StrToTpDep is passed in because the conversion of the kind of dependant is a parameter of the
// shared table.
const auto& kInfoDep = campos_do_ir_complementar::kInfoDep<TinfoDepCollectionItem, StrToTpDep>;

// The income groups have no leading key: the first all-zero (or missing)
// section ends them.
void LeInfoIR(TLeitorDeGrupos& l, const QString& secao, TInfoCRIRRFCollectionItem& retencao) {
  // The index is a single digit, hence nine groups at most. For the first withholding of the first
  // worker wr is "000101", so the sections run from infoIR0001011 to infoIR0001019.
  for (int i = 1; i <= 9; ++i) {
    // Each section is read into a local item first, so the one that ends the loop never enters the
    // list.
    TinfoIRCollectionItem r;
    l.Grupo(secao + QString::number(i), "", {}, kInfoIR, r);
    // A group found after an empty one is never read, because the first empty one returns from the
    // method. If section 1 is filled, 2 is empty and 3 is filled, only section 1 is kept.
    if (r.vrRendTrib.EhZero() && r.vrRendTrib13.EhZero() && r.vrRendMoleGrave.EhZero() && r.vrRendIsen65.EhZero() &&
        r.vrJurosMora.EhZero() && r.vrRendIsenNTrib.EhZero() && r.descIsenNTrib.isEmpty() && r.vrPrevOficial.EhZero())
      return;
    // infoIR() creates the list on its first use, so a withholding without income groups keeps a
    // null list and the writer skips it.
    retencao.infoIR().Novo() = r;
  }
}

// Reads everything that hangs from one withholding. wr is the worker's four digits followed by the
// withholding's two, and every section name below starts its number with it.
void LeInfoCRIRRF(const TLeitorINI& ini, TLeitorDeGrupos& l, const QString& wr, TInfoCRIRRFCollectionItem& retencao) {
  LeInfoIR(l, QStringLiteral("infoIR") + wr, retencao);
  // The installments' group only when given, its expenses only when one of them is.
  const QString rra = QStringLiteral("infoRRA") + wr;
  // Testing for the section first matters because infoRRA() creates the group as soon as it is
  // called, and GeraInfoCRIRRF writes whatever was created.
  if (ini.Ini().SecaoExiste(rra)) {
    TInfoRRA& info = retencao.infoRRA();
    l.Grupo(rra, "", {}, kInfoRRA, info);
    // The raw text is compared, not the amount, so an explicit "0" counts as given and creates the
    // expenses.
    if (!ini.Texto(rra, QStringLiteral("vlrDespCustas")).isEmpty() ||
        !ini.Texto(rra, QStringLiteral("vlrDespAdvogados")).isEmpty())
      l.Grupo(rra, "", {}, kDespProcJud, info.despProcJud());
  }
  // infoRRA() is called for each lawyer found, so a lawyer's section creates the installments'
  // group even when its own section is absent.
  Itens(l, QStringLiteral("ideAdv") + wr, 2, kIdeAdv,
        [&]() -> TIdeAdvCollectionItem& { return retencao.infoRRA().ideAdv().Novo(); });
  // The index width differs by list: three digits for these deductions but two for alimony and
  // lawsuits. A wrong width would look for sections under other names.
  Itens(l, QStringLiteral("dedDepen") + wr, 3, TParada("tpRend", TFimDaLista::SoFim), kDedDepen,
        [&]() -> TdedDepenCollectionItem& { return retencao.dedDepen().Novo(); });
  Itens(l, QStringLiteral("penAlim") + wr, 2, TParada("tpRend", TFimDaLista::SoFim), kPenAlim,
        [&]() -> TpenAlimCollectionItem& { return retencao.penAlim().Novo(); });
  // Four lists are nested here, and each callback receives only its own item's index, so the names
  // must join all the indexes from the outside in.
  Itens(
      l, QStringLiteral("infoProcRet") + wr, 2, TParada("tpProcRet", TFimDaLista::SoFim), kInfoProcRet,
      [&]() -> TinfoProcRetCollectionItem& { return retencao.infoProcRet().Novo(); },
      [&](TinfoProcRetCollectionItem& processo, const QString& t) {
        // This index has one digit. With wr "000101" and the first lawsuit "01", the first values
        // are in infoValores000101011.
        Itens(
            l, QStringLiteral("infoValores") + wr + t, 1, kInfoValores,
            [&]() -> TinfoValoresCollectionItem& { return processo.infoValores().Novo(); },
            [&](TinfoValoresCollectionItem& valores, const QString& v) {
              // Continuing that example, the first suspended deduction is in dedSusp00010101101.
              Itens(
                  l, QStringLiteral("dedSusp") + wr + t + v, 2, TParada("indTpDeducao", TFimDaLista::SoFim),
                  kDedSusp, [&]() -> TdedSuspCollectionItem& { return valores.dedSusp().Novo(); },
                  [&](TdedSuspCollectionItem& deducao, const QString& s) {
                    // The deepest section joins all five indexes: benefPen0001010110101 is the
                    // first beneficiary in the same example. The list is created only when a first
                    // item is added.
                    Itens(l, QStringLiteral("benefPen") + wr + t + v + s, 2, TParada("cpfDep", TFimDaLista::SoFim),
                          kBenefPen, [&]() -> TbenefPenCollectionItem& { return deducao.benefPen().Novo(); });
                  });
            });
      });
}

// The further dependants and the medical report: read whenever either is
// given (a report date alone too).
void LeInfoIRComplem(const TLeitorINI& ini, TLeitorDeGrupos& l, const QString& w, TIdeTrabCollectionItem& trabalhador) {
  const QString complemento = QStringLiteral("infoIRComplem") + w;
  // Looks ahead at the first dependant, without creating anything. For worker 0001 the section is
  // infoDep0001001, which matches the three-digit index used by the list below.
  const QString primeiro = ini.Texto(QStringLiteral("infoDep") + w + QStringLiteral("001"), QStringLiteral("cpfDep"));
  // "FIM" in the key marks the end of a list, so in the first position it means that there are no
  // dependants.
  const bool temDependentes = !primeiro.isEmpty() && primeiro != QLatin1String("FIM");
  // Returning before infoIRComplem() is called keeps the object from being created, so the writer
  // finds null for this worker.
  if (!temDependentes && !ini.Ini().SecaoExiste(complemento)) return;
  TinfoIRComplem& info = trabalhador.infoIRComplem();
  // This also runs when only dependants were given and the section itself is absent; dtLaudo then
  // has nothing to be filled from.
  l.Grupo(complemento, "", {}, kInfoIRComplem, info);
  Itens(l, QStringLiteral("infoDep") + w, 3, TParada("cpfDep", TFimDaLista::SoFim), kInfoDep,
        [&]() -> TinfoDepCollectionItem& { return info.infoDep().Novo(); });
}

}  // namespace

bool TEvtContProc::LeINI(const QString& textoOuArquivo) {
  // l is built on top of leitor, so leitor has to be declared first and live at least as long.
  TLeitorINI leitor(textoOuArquivo);
  TLeitorDeGruposINI l(leitor, ComponenteeSocial()->Configuracoes().Geral().VersaoDF);
  LeCabecalhoINI(leitor, l, *this, [this](TLeitorDeGrupos& g) { LeIdeEvento2(g, ideEvento, false); });
  l.Grupo("ideProc", "", {}, kIdeProc, ideProc);
  // w is the worker's index in four digits, "0001" for the first. It starts the number of every
  // section that belongs to that worker.
  Itens(
      l, QStringLiteral("ideTrab"), 4, kIdeTrab, [&]() -> TIdeTrabCollectionItem& { return ideTrab.Novo(); },
      [&](TIdeTrabCollectionItem& trabalhador, const QString& w) {
        Itens(
            l, QStringLiteral("calcTrib") + w, 3, kCalcTrib,
            [&]() -> TCalcTribCollectionItem& { return trabalhador.calcTrib().Novo(); },
            [&](TCalcTribCollectionItem& periodo, const QString& p) {
              // The period's three digits follow the worker's four: infoCRContrib000100101 is the
              // first contribution of the first period.
              Itens(l, QStringLiteral("infoCRContrib") + w + p, 2, kInfoCRContrib,
                    [&]() -> TInfoCRContribCollectionItem& { return periodo.infoCRContrib().Novo(); });
            });
        Itens(
            l, QStringLiteral("infoCRIRRF") + w, 2, kInfoCRIRRF,
            [&]() -> TInfoCRIRRFCollectionItem& { return trabalhador.infoCRIRRF().Novo(); },
            [&](TInfoCRIRRFCollectionItem& retencao, const QString& r) {
              // The two indexes are joined here, so the method receives one prefix and need not
              // know where the worker's part ends.
              LeInfoCRIRRF(leitor, l, w + r, retencao);
            });
        LeInfoIRComplem(leitor, l, w, trabalhador);
      });
  // All workers must be in the event by now, because Conclui takes it as it stands.
  leitor.Conclui(*this);
  return true;
}
