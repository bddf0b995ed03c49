/*
 * Writes the S-2299 event, the end of an employment bond, as XML. GeraXML starts the document and
 * GeraInfoDeslig decides which groups follow, mostly from two things: the layout version in
 * VersaoDF and the reason in mtvDeslig. Simple fields are listed in tables whose rows may carry a
 * condition of their own, while nested groups have a method each. Severance pay is the deepest
 * branch, going from verbasResc to the statements, their current and earlier periods, and the
 * establishments.
 */
#include "esocial/events/EvtDeslig.h"

#include "esocial/framework/EscritaDeGrupos.h"

using namespace s2299;

namespace {

using T = TTipoCampoXML;
using V = TVersaoeSocial;

// The reason as a number; 0 when it is not one.
int Motivo(const TInfoDeslig& i) { return i.mtvDeslig.trimmed().toInt(); }
// Compares as numbers, so "09", "9" and " 9 " all match 9. A reason that is not a number counts as
// 0, which is in none of the lists passed here.
bool MotivoEm(const TInfoDeslig& i, std::initializer_list<int> motivos) {
  return std::find(motivos.begin(), motivos.end(), Motivo(i)) != motivos.end();
}
// Compares the exact text, unlike MotivoEm: "09" matches "09", but "9" does not. Codes passed here
// must keep their leading zero.
bool MotivoE(const TInfoDeslig& i, std::initializer_list<const char*> codigos) {
  for (const char* codigo : codigos)
    if (i.mtvDeslig == QLatin1String(codigo)) return true;
  return false;
}

// Wraps the amount with fromValue because TNumeroDecimal is not one of the types QVariant has a
// constructor for.
QVariant Decimal(const TNumeroDecimal& n) { return QVariant::fromValue(n); }

// A trailing lambda in a row decides whether that element is written for this event and layout.
// Rows without one are left to the shared writer and the figures in the row.
const TElemento<TInfoDeslig> kInfoDeslig[] = {
    {T::tcTexto, "mtvDeslig", 1, 2, 1, [](const TInfoDeslig& i) -> QVariant { return i.mtvDeslig; }},
    {T::tcData, "dtDeslig", 10, 10, 1, [](const TInfoDeslig& i) -> QVariant { return i.dtDeslig; }},
    {T::tcData, "dtAvPrv", 10, 10, 0, [](const TInfoDeslig& i) -> QVariant { return i.dtAvPrv; },
     [](const TInfoDeslig& i, const TContextoDaEscrita& c) {
       // Needs both the layout and a date: under 2.5 the notice date is left out even when it is
       // filled.
       return c.versao >= V::veS01_00_00 && DataInformada(i.dtAvPrv);
     }},
    {T::tcTexto, "indPagtoAPI", 1, 1, 1, [](const TInfoDeslig& i) -> QVariant { return SimNaoToStr(i.indPagtoAPI); }},
    {T::tcData, "dtProjFimAPI", 10, 10, 0, [](const TInfoDeslig& i) -> QVariant { return i.dtProjFimAPI; },
     [](const TInfoDeslig& i, const TContextoDaEscrita&) { return i.indPagtoAPI == tpSimNao::vS; }},
    {T::tcTexto, "pensAlim", 1, 1, 1,
     [](const TInfoDeslig& i) -> QVariant { return QString::number(static_cast<int>(i.pensAlim)); },
     [](const TInfoDeslig& i, const TContextoDaEscrita&) { return i.pensAlim != tpPensaoAlim::vNaoInformado; }},
    {T::tcDecimal2, "percAliment", 1, 5, 0, [](const TInfoDeslig& i) { return Decimal(i.percAliment); }},
    {T::tcDecimal2, "vrAlim", 1, 14, 0, [](const TInfoDeslig& i) { return Decimal(i.vrAlim); }},
    {T::tcTexto, "nrCertObito", 1, 32, 0, [](const TInfoDeslig& i) -> QVariant { return i.nrCertObito; },
     [](const TInfoDeslig& i, const TContextoDaEscrita& c) {
       // Both tests must hold. Reason "09" under layout 2.5 writes the certificate number; the
       // same reason under S-1.0 does not, nor does "11" under 2.5.
       return c.versao <= V::ve02_05_00 && MotivoE(i, {"09", "10"});
     }},
    {T::tcTexto, "nrProcTrab", 1, 20, 0, [](const TInfoDeslig& i) -> QVariant { return i.nrProcTrab; },
     [](const TInfoDeslig& i, const TContextoDaEscrita&) { return MotivoE(i, {"17"}); }},
    // A voluntary dismissal programme is told only where the reason allows
    // one; "N" is what the government assumes.
    {T::tcTexto, "indPDV", 1, 1, 1, [](const TInfoDeslig&) -> QVariant { return QStringLiteral("S"); },
     [](const TInfoDeslig& i, const TContextoDaEscrita& c) {
       // With indPDV at vS under S-1.2, reason 33 gets the element and reason 11 does not. The
       // value can be a fixed "S" because vS is the only answer that passes this test.
       return c.versao == V::veS01_02_00 && i.indPDV == tpSimNaoFacultativo::vS &&
              !MotivoEm(i, {10, 11, 12, 13, 28, 29, 30, 34, 36, 37, 40, 43, 44});
     }},
    {T::tcTexto, "indCumprParc", 1, 1, 1,
     [](const TInfoDeslig& i) -> QVariant { return IndCumprParcToStr(i.indCumprParc); }, AteV25<TInfoDeslig>},
    {T::tcInteiro, "qtdDiasInterm", 1, 2, 1, [](const TInfoDeslig& i) -> QVariant { return i.qtdDiasInterm; },
     [](const TInfoDeslig& i, const TContextoDaEscrita& c) {
       // A negative count means there is nothing to tell and drops the element, while 0 is a real
       // answer and is written.
       return c.versao <= V::ve02_05_00 && i.qtdDiasInterm >= 0;
     }},
};

// From S-1.0 on three of the five rows remain: dtAcConv, tpAcConv and dsc.
const TElemento<TIdeADCItem> kIdeADC[] = {
    {T::tcData, "dtAcConv", 10, 10, 0, [](const TIdeADCItem& a) -> QVariant { return a.dtAcConv; }},
    {T::tcTexto, "tpAcConv", 1, 1, 1, [](const TIdeADCItem& a) -> QVariant { return TpAcConvToStr(a.tpAcConv); }},
    // The competence of the agreement left the layout with S-1.0.
    {T::tcTexto, "compAcConv", 7, 7, 0, [](const TIdeADCItem& a) -> QVariant { return a.compAcConv; },
     AteV25<TIdeADCItem>},
    {T::tcData, "dtEfAcConv", 10, 10, 1, [](const TIdeADCItem& a) -> QVariant { return a.dtEfAcConv; },
     AteV25<TIdeADCItem>},
    {T::tcTexto, "dsc", 1, 255, 1, [](const TIdeADCItem& a) -> QVariant { return a.dsc; }},
};

// The same two members go out under different names. From S-1.0 on they are tpInsc and nrInsc;
// under 2.5 they are tpInscSuc and cnpjSucessora; older layouts get cnpjSucessora alone. The
// version conditions keep the two sets of names from appearing together.
const TElemento<TSucessaoVinc2> kSucessaoVinc[] = {
    {T::tcTexto, "tpInsc", 1, 1, 1, [](const TSucessaoVinc2& s) -> QVariant { return TpInscToStr(s.tpInsc); },
     DesdeS10<TSucessaoVinc2>},
    {T::tcTexto, "nrInsc", 14, 14, 1, [](const TSucessaoVinc2& s) -> QVariant { return s.nrInsc; },
     DesdeS10<TSucessaoVinc2>},
    {T::tcTexto, "tpInscSuc", 1, 1, 1, [](const TSucessaoVinc2& s) -> QVariant { return TpInscToStr(s.tpInsc); },
     [](const TSucessaoVinc2&, const TContextoDaEscrita& c) { return c.versao == V::ve02_05_00; }},
    {T::tcTexto, "cnpjSucessora", 14, 14, 1, [](const TSucessaoVinc2& s) -> QVariant { return s.nrInsc; },
     AteV25<TSucessaoVinc2>},
};

const TElemento<TtransfTit> kTransfTit[] = {
    {T::tcTexto, "cpfSubstituto", 11, 11, 1, [](const TtransfTit& t) -> QVariant { return t.cpfSubstituto; }},
    {T::tcData, "dtNascto", 10, 10, 1, [](const TtransfTit& t) -> QVariant { return t.dtNascto; }},
};

const TElemento<TRemunAposDeslig> kRemunAposDeslig[] = {
    {T::tcTexto, "indRemun", 1, 1, 1,
     [](const TRemunAposDeslig& r) -> QVariant { return IndRemunToStr(r.indRemun); }},
    {T::tcData, "dtFimRemun", 10, 10, 1, [](const TRemunAposDeslig& r) -> QVariant { return r.dtFimRemun; }},
};

// The yes or no of idConsig belongs to layout 2.4.1 only; the other two rows serve the later
// layouts as well.
const TElemento<TConsigFGTSItem> kConsigFGTS[] = {
    {T::tcTexto, "idConsig", 1, 1, 1, [](const TConsigFGTSItem& c) -> QVariant { return SimNaoToStr(c.idConsig); },
     [](const TConsigFGTSItem&, const TContextoDaEscrita& c) { return c.versao == V::ve02_04_01; }},
    {T::tcTexto, "insConsig", 0, 5, 0, [](const TConsigFGTSItem& c) -> QVariant { return c.insConsig; }},
    {T::tcTexto, "nrContr", 0, 40, 0, [](const TConsigFGTSItem& c) -> QVariant { return c.nrContr; }},
};

}  // namespace

bool TEvtDeslig::GeraXML() {
  return MontaXML(
      QStringLiteral("evtDeslig"), ideEmpregador, [this] { GeraIdeEvento2(ideEvento, true, true, true); },
      [this] {
        GeraIdeVinculo(ideVinculo, false);
        GeraInfoDeslig(infoDeslig);
      });
}

// The group is not const because the severance pay is handed on to GeraVerbasResc, which takes a
// non-const reference. The calls below set the order of the elements in the XML, so a new group
// has to be placed where the layout expects it.
void TEvtDeslig::GeraInfoDeslig(TInfoDeslig& info) {
  Gerador.EscreveGrupo(QStringLiteral("infoDeslig"));
  EscreveElementos(Gerador, {VersaoDF}, info, kInfoDeslig);
  if (const TinfoIntermCollection* interm = info.infoIntermCriado(); interm != nullptr && VersaoDF >= V::veS01_00_00)
    GeraInfoInterm(*interm);
  // The two remarks exclude each other: 2.4.1 takes the single text in observacao, later layouts
  // the list in observacoes. Filling just one of them leaves the other layouts without a remark.
  if (VersaoDF > V::ve02_04_01) GeraObservacoes(info.observacoes);
  if (VersaoDF == V::ve02_04_01)
    Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("observacao"), 1, 255, 0, info.observacao);
  // The reason alone is not enough: without a registration number of the successor the group is
  // left out.
  if (MotivoEm(info, {11, 12, 13, 25, 28, 29, 30}) && !info.sucessaoVinc.nrInsc.isEmpty())
    GeraSucessaoVinc(info.sucessaoVinc);
  if (!info.transfTit.cpfSubstituto.isEmpty() && MotivoE(info, {"34"})) GeraTransfTit(info.transfTit);
  // Tests only layout and reason, so for reason "36" the group is handed to its writer even if the
  // new CPF was not filled.
  if (VersaoDF >= V::ve02_05_00 && MotivoE(info, {"36"})) GeraMudancaCPF3(info.mudancaCPF);
  // A transfer, a succession or a change of holder carries no severance pay.
  if (info.TemVerbasResc() && !MotivoE(info, {"11", "12", "13", "25", "28", "29", "30", "34", "36"}))
    GeraVerbasResc(info.verbasResc());
  GeraQuarentena(info.quarentena);
  // v0 stands for no pay after the dismissal and leaves the whole group out.
  if (VersaoDF >= V::veS01_01_00 && info.remunAposDeslig.indRemun != tpIndRemun::v0)
    GeraRemunAposDeslig(info.remunAposDeslig);
  // Called without a test, as the method makes its own choice by layout.
  GeraConsigFGTS(info.consigFGTS);
  Gerador.EscreveGrupo(QStringLiteral("/infoDeslig"));
}

void TEvtDeslig::GeraSucessaoVinc(const TSucessaoVinc2& sucessao) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("sucessaoVinc"), {VersaoDF}, sucessao, kSucessaoVinc);
}

void TEvtDeslig::GeraTransfTit(const TtransfTit& transfTit) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("transfTit"), {VersaoDF}, transfTit, kTransfTit);
}

void TEvtDeslig::GeraInfoInterm(const TinfoIntermCollection& infoInterm) {
  EscreveLista(Gerador, infoInterm, QStringLiteral("infoInterm"), 31,
               QStringLiteral("Informações relativas ao trabalho intermitente"),
               [this](const TinfoIntermCollectionItem& item) {
                 Gerador.EscreveGrupo(QStringLiteral("infoInterm"));
                 Gerador.EscreveCampo(T::tcInteiro, {}, QStringLiteral("dia"), 1, 2, 1, item.dia);
                 Gerador.EscreveGrupo(QStringLiteral("/infoInterm"));
               });
}

// Reached only when the group exists and the reason is not one of those GeraInfoDeslig excludes.
// It takes a non-const reference because procJudTrab() and infoMV() are the filling accessors.
void TEvtDeslig::GeraVerbasResc(TVerbasRescS2299& verbas) {
  Gerador.EscreveGrupo(QStringLiteral("verbasResc"));
  GeraDmDev(verbas.dmDev);
  GeraProcJudTrab(verbas.procJudTrab(), true);
  // Asked first, so that infoMV() is not called for a group nobody filled.
  if (verbas.TemInfoMV()) GeraInfoMV(verbas.infoMV());
  if (VersaoDF >= V::ve02_04_02) GeraProcCS(verbas.procCS);
  Gerador.EscreveGrupo(QStringLiteral("/verbasResc"));
}

void TEvtDeslig::GeraDmDev(const TDmDevCollectionS2299& dmDev) {
  EscreveLista(Gerador, dmDev, QStringLiteral("dmDev"), 50, QStringLiteral("Lista de Demonstrativos"),
               [this](const TDMDevCollectionItemS2299& item) {
                 // Opens the dmDev group and writes its head; the matching close is the last line
                 // of this lambda, so nothing may return in between.
                 AbreDemonstrativoDaRescisao(*this, item.ideDmDev, item.indRRA, item.infoRRACriado());
                 // The pointer is null when the group was never created. A statement can thus have
                 // current amounts, earlier ones, both or neither.
                 if (const TInfoPerApur* apur = item.infoPerApurCriado()) GeraInfoPerApur(*apur);
                 if (const TInfoPerAnt* ant = item.infoPerAntCriado()) GeraInfoPerAnt(*ant);
                 // The list of calls goes only into layouts up to 2.5; from S-1.0 on a filled list
                 // is passed over.
                 if (VersaoDF <= V::ve02_05_00) GeraInfoTrabInterm(item.infoTrabInterm);
                 Gerador.EscreveGrupo(QStringLiteral("/dmDev"));
               });
}

void TEvtDeslig::GeraInfoPerApur(const TInfoPerApur& infoPerApur) {
  Gerador.EscreveGrupo(QStringLiteral("infoPerApur"));
  GeraIdeEstabLot(infoPerApur.ideEstabLot);
  Gerador.EscreveGrupo(QStringLiteral("/infoPerApur"));
}

// Earlier periods nest one level deeper than current ones: each agreement in ideADC holds its
// periods, and each period its establishments.
void TEvtDeslig::GeraInfoPerAnt(const TInfoPerAnt& infoPerAnt) {
  Gerador.EscreveGrupo(QStringLiteral("infoPerAnt"));
  GeraIdeADC(infoPerAnt.ideADC);
  Gerador.EscreveGrupo(QStringLiteral("/infoPerAnt"));
}

void TEvtDeslig::GeraIdeADC(const TIdeADCCollection& ideADC) {
  EscreveLista(Gerador, ideADC, QStringLiteral("ideADC"), 8, QStringLiteral("Lista de Identificação de ADC"),
               [this](const TIdeADCItem& item) {
                 Gerador.EscreveGrupo(QStringLiteral("ideADC"));
                 EscreveElementos(Gerador, {VersaoDF}, item, kIdeADC);
                 // Must come before the closing name, since the periods belong to this agreement
                 // and not to the list.
                 GeraIdePeriodo(item.idePeriodo);
                 Gerador.EscreveGrupo(QStringLiteral("/ideADC"));
               });
}

void TEvtDeslig::GeraIdePeriodo(const TIdePeriodoCollection& idePeriodo) {
  EscreveLista(Gerador, idePeriodo, QStringLiteral("idePeriodo"), 180,
               QStringLiteral("Lista de Identificação de Periodos"), [this](const TIdePeriodoItem& item) {
                 Gerador.EscreveGrupo(QStringLiteral("idePeriodo"));
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("perRef"), 7, 7, 1, item.perRef);
                 // The same writer serves the current period in GeraInfoPerApur, so a change to it
                 // shows in both branches.
                 GeraIdeEstabLot(item.ideEstabLot);
                 Gerador.EscreveGrupo(QStringLiteral("/idePeriodo"));
               });
}

void TEvtDeslig::GeraInfoTrabInterm(const TInfoTrabIntermCollection& infoTrabInterm) {
  EscreveLista(Gerador, infoTrabInterm, QStringLiteral("infoTrabInterm"), 99,
               QStringLiteral("Lista de Trabalhos Intermitente"), [this](const TInfoTrabIntermItem& item) {
                 Gerador.EscreveGrupo(QStringLiteral("infoTrabInterm"));
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("codConv"), 1, 30, 1, item.codConv);
                 Gerador.EscreveGrupo(QStringLiteral("/infoTrabInterm"));
               });
}

void TEvtDeslig::GeraProcCS(const TProcCS& procCS) {
  // Blanks count as empty, so a number made only of spaces writes no group at all.
  if (procCS.nrProcJud.trimmed().isEmpty()) return;
  Gerador.EscreveGrupo(QStringLiteral("procCS"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nrProcJud"), 1, 20, 1, procCS.nrProcJud);
  Gerador.EscreveGrupo(QStringLiteral("/procCS"));
}

void TEvtDeslig::GeraRemunAposDeslig(const TRemunAposDeslig& remun) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("remunAposDeslig"), {VersaoDF}, remun, kRemunAposDeslig);
}

void TEvtDeslig::GeraConsigFGTS(const TConsigFGTSCollection& consigFGTS) {
  // In this layout the loan is written only when there is exactly one: with none or with two, the
  // group is left out. The return keeps the list writer below from adding loans again.
  if (VersaoDF == V::ve02_04_01) {
    // The oldest layout takes one loan only.
    if (consigFGTS.Count() == 1)
      EscreveGrupoDeElementos(Gerador, QStringLiteral("consigFGTS"), {VersaoDF}, consigFGTS.Item(0), kConsigFGTS);
    return;
  }
  // Later layouts write each loan through the same table, where the condition on idConsig drops
  // that element.
  EscreveLista(Gerador, consigFGTS, QStringLiteral("consigFGTS"), 99,
               QStringLiteral("Informações sobre operação de crédito consignado com garantia de FGTS"),
               [this](const TConsigFGTSItem& item) {
                 EscreveGrupoDeElementos(Gerador, QStringLiteral("consigFGTS"), {VersaoDF}, item, kConsigFGTS);
               });
}
