/*
 * Writes the XML of S-2240, the worker's exposure to risks, from the event's members. Tables of
 * elements hold each field's name, size and value, and where needed a condition on the item or on
 * the layout version; the methods open the groups, walk the lists and hand each item to its table.
 * GeraXML leads to GeraInfoExpRisco, which calls the other writers in the order of the document.
 * VersaoDF is the state they share, and it reaches the conditions through the context built from
 * it.
 */
#include "esocial/events/EvtExpRisco.h"

#include "esocial/framework/EscritaDeGrupos.h"

using namespace s2240;

namespace {

using T = TTipoCampoXML;
using V = TVersaoeSocial;

// Noise by its limit: no assessment kind and no protection are told of it.
bool SemAvaliacao(const TAgNocCollectionItem& a) { return a.codAgNoc == QLatin1String("09.01.001"); }

// This has the signature of a table condition and ignores the item. The comparison follows the
// order of the versions, so it also holds for the layouts before S-1.0.
template <typename G>
bool AteS10(const G&, const TContextoDaEscrita& c) {
  return c.versao <= V::veS01_00_00;
}

// The conditions split the rows between two generations of layouts: the first four describe the
// place itself, while codAmb only refers to it by a code. The order of the rows is the order of
// the elements, so a new row goes where the layout expects it.
const TElemento<TInfoAmbCollectionItem> kInfoAmb[] = {
    {T::tcTexto, "localAmb", 1, 1, 1,
     [](const TInfoAmbCollectionItem& i) -> QVariant { return LocalAmbToStr(i.localAmb); },
     DesdeS10<TInfoAmbCollectionItem>},
    {T::tcTexto, "dscSetor", 1, 100, 1, [](const TInfoAmbCollectionItem& i) -> QVariant { return i.dscSetor; },
     DesdeS10<TInfoAmbCollectionItem>},
    {T::tcTexto, "tpInsc", 1, 1, 1, [](const TInfoAmbCollectionItem& i) -> QVariant { return TpInscToStr(i.tpInsc); },
     DesdeS10<TInfoAmbCollectionItem>},
    {T::tcTexto, "nrInsc", 12, 14, 1, [](const TInfoAmbCollectionItem& i) -> QVariant { return i.nrInsc; },
     DesdeS10<TInfoAmbCollectionItem>},
    {T::tcTexto, "codAmb", 1, 30, 1, [](const TInfoAmbCollectionItem& i) -> QVariant { return i.codAmb; },
     AteV25<TInfoAmbCollectionItem>},
};

// The decimals are wrapped by QVariant::fromValue, which also takes types that QVariant has no
// constructor for. The other rows rely on the declared return type to convert their value.
const TElemento<TAgNocCollectionItem> kAgNoc[] = {
    {T::tcTexto, "codAgNoc", 1, 10, 1, [](const TAgNocCollectionItem& a) -> QVariant { return a.codAgNoc; }},
    {T::tcTexto, "dscAgNoc", 1, 100, 0, [](const TAgNocCollectionItem& a) -> QVariant { return a.dscAgNoc; }},
    {T::tcTexto, "tpAval", 1, 1, 1, [](const TAgNocCollectionItem& a) -> QVariant { return TpAvalToStr(a.tpAval); },
     [](const TAgNocCollectionItem& a, const TContextoDaEscrita&) { return !SemAvaliacao(a); }},
    {T::tcDecimal4, "intConc", 1, 10, 0,
     [](const TAgNocCollectionItem& a) { return QVariant::fromValue(a.intConc); }},
    {T::tcDecimal4, "limTol", 1, 10, 0, [](const TAgNocCollectionItem& a) { return QVariant::fromValue(a.limTol); }},
    {T::tcInteiro, "unMed", 1, 2, 0, [](const TAgNocCollectionItem& a) -> QVariant { return a.unMed; }},
    {T::tcTexto, "tecMedicao", 1, 40, 0, [](const TAgNocCollectionItem& a) -> QVariant { return a.tecMedicao; }},
    // Benzene's exposure under a court decision.
    {T::tcTexto, "nrProcJud", 20, 20, 1, [](const TAgNocCollectionItem& a) -> QVariant { return a.nrProcJud; },
     [](const TAgNocCollectionItem& a, const TContextoDaEscrita& c) {
       // The version is compared for equality: the same agent and lawsuit number under S-1.1
       // produce no nrProcJud, and a layout added later stays without it until it is named here.
       // The emptiness test matters because the row is mandatory with exactly 20 characters once
       // its condition holds.
       return c.versao == V::veS01_02_00 && a.codAgNoc == QLatin1String("05.01.001") && !a.nrProcJud.isEmpty();
     }},
};

// Each answer on efficacy depends on the usage told just before it: eficEpc is written only when
// utilizEPC is v2, and eficEpi only when utilizEPI is v2. Any other usage leaves the answer out,
// even if the member holds one.
const TElemento<TEpcEpi> kEpcEpi[] = {
    {T::tcInteiro, "utilizEPC", 1, 1, 1, [](const TEpcEpi& e) -> QVariant { return UtilizEPCToStr(e.utilizEPC); }},
    {T::tcTexto, "eficEpc", 1, 1, 1, [](const TEpcEpi& e) -> QVariant { return SimNaoToStr(e.eficEpc); },
     [](const TEpcEpi& e, const TContextoDaEscrita&) { return e.utilizEPC == tpUtilizEPC::v2; }},
    {T::tcInteiro, "utilizEPI", 1, 1, 1, [](const TEpcEpi& e) -> QVariant { return UtilizEPIToStr(e.utilizEPI); }},
    {T::tcTexto, "eficEpi", 1, 1, 0, [](const TEpcEpi& e) -> QVariant { return SimNaoFacultativoToStr(e.eficEpi); },
     [](const TEpcEpi& e, const TContextoDaEscrita&) { return e.utilizEPI == tpUtilizEPI::v2; }},
};

// The six yes-or-no answers at the end belong to each piece of equipment in the old layouts. From
// S-1.0 the same six are given once for the whole set, through kEpiCompl.
const TElemento<TEpiCollectionItem> kEpi[] = {
    {T::tcTexto, "docAval", 1, 255, 0, [](const TEpiCollectionItem& e) -> QVariant { return e.docAval; },
     DesdeS10<TEpiCollectionItem>},
    {T::tcTexto, "caEPI", 1, 20, 0, [](const TEpiCollectionItem& e) -> QVariant { return e.caEPI; },
     AteV25<TEpiCollectionItem>},
    // S-1.1 and S-1.2 describe the equipment by its assessment alone.
    {T::tcTexto, "dscEPI", 1, 999, 0, [](const TEpiCollectionItem& e) -> QVariant { return e.dscEPI; },
     AteS10<TEpiCollectionItem>},
    {T::tcTexto, "medProtecao", 1, 1, 1, [](const TEpiCollectionItem& e) -> QVariant { return SimNaoToStr(e.medProtecao); },
     AteV25<TEpiCollectionItem>},
    {T::tcTexto, "condFuncto", 1, 1, 1, [](const TEpiCollectionItem& e) -> QVariant { return SimNaoToStr(e.condFuncto); },
     AteV25<TEpiCollectionItem>},
    {T::tcTexto, "usoInint", 1, 1, 1, [](const TEpiCollectionItem& e) -> QVariant { return SimNaoToStr(e.usoInint); },
     AteV25<TEpiCollectionItem>},
    {T::tcTexto, "przValid", 1, 1, 1, [](const TEpiCollectionItem& e) -> QVariant { return SimNaoToStr(e.przValid); },
     AteV25<TEpiCollectionItem>},
    {T::tcTexto, "periodicTroca", 1, 1, 1,
     [](const TEpiCollectionItem& e) -> QVariant { return SimNaoToStr(e.periodicTroca); }, AteV25<TEpiCollectionItem>},
    {T::tcTexto, "higienizacao", 1, 1, 1,
     [](const TEpiCollectionItem& e) -> QVariant { return SimNaoToStr(e.higienizacao); }, AteV25<TEpiCollectionItem>},
};

// These answers are optional, unlike their namesakes in kEpi, and their type has a value for not
// informed.
const TElemento<TEpiCompl> kEpiCompl[] = {
    {T::tcTexto, "medProtecao", 1, 1, 0, [](const TEpiCompl& e) -> QVariant { return SimNaoFacultativoToStr(e.medProtecao); }},
    {T::tcTexto, "condFuncto", 1, 1, 0, [](const TEpiCompl& e) -> QVariant { return SimNaoFacultativoToStr(e.condFuncto); }},
    {T::tcTexto, "usoInint", 1, 1, 0, [](const TEpiCompl& e) -> QVariant { return SimNaoFacultativoToStr(e.usoInint); }},
    {T::tcTexto, "przValid", 1, 1, 0, [](const TEpiCompl& e) -> QVariant { return SimNaoFacultativoToStr(e.przValid); }},
    {T::tcTexto, "periodicTroca", 1, 1, 0,
     [](const TEpiCompl& e) -> QVariant { return SimNaoFacultativoToStr(e.periodicTroca); }},
    {T::tcTexto, "higienizacao", 1, 1, 0,
     [](const TEpiCompl& e) -> QVariant { return SimNaoFacultativoToStr(e.higienizacao); }},
};

// v0 stands for no professional council, and the rows that describe one are left out with it.
bool ComConselho(const TRespRegCollectionItem& r, const TContextoDaEscrita&) { return r.ideOC != tpIdeOC::v0; }

// With ideOC v9 the council is also described by dscOC, next to its code, number and state. With
// another council dscOC is left out, and with v0 all four are.
const TElemento<TRespRegCollectionItem> kRespReg[] = {
    {T::tcTexto, "cpfResp", 1, 11, 1, [](const TRespRegCollectionItem& r) -> QVariant { return r.cpfResp; }},
    {T::tcTexto, "nisResp", 1, 11, 1, [](const TRespRegCollectionItem& r) -> QVariant { return r.nisResp; },
     AteV25<TRespRegCollectionItem>},
    {T::tcTexto, "nmResp", 1, 70, 1, [](const TRespRegCollectionItem& r) -> QVariant { return r.nmResp; },
     AteV25<TRespRegCollectionItem>},
    {T::tcTexto, "ideOC", 1, 1, 1, [](const TRespRegCollectionItem& r) -> QVariant { return IdeOCToStr(r.ideOC); },
     ComConselho},
    {T::tcTexto, "dscOC", 1, 20, 1, [](const TRespRegCollectionItem& r) -> QVariant { return r.dscOC; },
     [](const TRespRegCollectionItem& r, const TContextoDaEscrita&) { return r.ideOC == tpIdeOC::v9; }},
    {T::tcTexto, "nrOC", 1, 14, 1, [](const TRespRegCollectionItem& r) -> QVariant { return r.nrOC; }, ComConselho},
    {T::tcTexto, "ufOC", 2, 2, 0, [](const TRespRegCollectionItem& r) -> QVariant { return r.ufOC; }, ComConselho},
};

}  // namespace

bool TEvtExpRisco::GeraXML() {
  return MontaXML(
      QStringLiteral("evtExpRisco"), ideEmpregador, [this] { GeraIdeEvento2(ideEvento, true, true, false); },
      [this] {
        GeraIdeVinculo(ideVinculo, true);
        GeraInfoExpRisco(infoExpRisco);
      });
}

// The calls below follow the order of the groups in the document and cannot be swapped freely. The
// end date needs the layout, the start and the end to agree: under S-1.1 a condition begun on
// 2023-01-16 can carry its end, one begun on 2023-01-15 cannot.
void TEvtExpRisco::GeraInfoExpRisco(const TinfoExpRisco& info) {
  Gerador.EscreveGrupo(QStringLiteral("infoExpRisco"));
  Gerador.EscreveCampo(T::tcData, {}, QStringLiteral("dtIniCondicao"), 10, 10, 1, info.dtIniCondicao);
  // The end of a condition is told from S-1.1, of conditions begun from the
  // day the government started to take it.
  if (VersaoDF >= V::veS01_01_00 && DataInformada(info.dtIniCondicao) && info.dtIniCondicao >= QDate(2023, 1, 16) &&
      DataInformada(info.dtFimCondicao))
    Gerador.EscreveCampo(T::tcData, {}, QStringLiteral("dtFimCondicao"), 10, 10, 1, info.dtFimCondicao);
  GeraInfoAmb(info.infoAmb);
  GeraInfoAtiv(info.infoAtiv);
  GeraAgNoc(info.agNoc);
  GeraRespReg(info.respReg);
  GeraObs(info.obs);
  Gerador.EscreveGrupo(QStringLiteral("/infoExpRisco"));
}

void TEvtExpRisco::GeraInfoAmb(const TInfoAmbCollection& infoAmb) {
  EscreveLista(Gerador, infoAmb, QStringLiteral("infoAmb"), 99, QStringLiteral("Lista de Informações Ambientais"),
               [this](const TInfoAmbCollectionItem& item) {
                 // The braces build the writing context from the layout version, which the
                 // conditions in the table read as c.versao.
                 EscreveGrupoDeElementos(Gerador, QStringLiteral("infoAmb"), {VersaoDF}, item, kInfoAmb);
               });
}

void TEvtExpRisco::GeraInfoAtiv(const TInfoAtiv& infoAtiv) {
  Gerador.EscreveGrupo(QStringLiteral("infoAtiv"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("dscAtivDes"), 1, 999, 1, infoAtiv.dscAtivDes);
  Gerador.EscreveGrupo(QStringLiteral("/infoAtiv"));
}

void TEvtExpRisco::GeraAgNoc(const TAgNocCollection& agNoc) {
  EscreveLista(Gerador, agNoc, QStringLiteral("agNoc"), 999, QStringLiteral("Lista de Fatores de Riscos"),
               [this](const TAgNocCollectionItem& item) {
                 // The group is opened and closed by hand because epcEpi has to be nested inside
                 // it, after the agent's own fields; lists without an inner group leave this to
                 // EscreveGrupoDeElementos.
                 Gerador.EscreveGrupo(QStringLiteral("agNoc"));
                 EscreveElementos(Gerador, {VersaoDF}, item, kAgNoc);
                 // For code 09.01.001 the whole epcEpi group is left out, just as kAgNoc leaves
                 // out tpAval.
                 if (!SemAvaliacao(item)) GeraEpcEpi(item.epcEpi);
                 Gerador.EscreveGrupo(QStringLiteral("/agNoc"));
               });
}

void TEvtExpRisco::GeraEpcEpi(const TEpcEpi& epcEpi) {
  Gerador.EscreveGrupo(QStringLiteral("epcEpi"));
  EscreveElementos(Gerador, {VersaoDF}, epcEpi, kEpcEpi);
  // The pointer is null when the equipment list was never created, and asking this way does not
  // create it. In that case epiCompl is not written either, whatever it holds.
  if (const TEpiCollection* epi = epcEpi.epiCriado()) {
    GeraEpi(*epi);
    // The complement needs equipment in use (v2) and a layout from S-1.0 on; before that the
    // answers go with each item in kEpi.
    if (epcEpi.utilizEPI == tpUtilizEPI::v2 && VersaoDF >= V::veS01_00_00) GeraEpiCompl(epcEpi.epiCompl);
  }
  Gerador.EscreveGrupo(QStringLiteral("/epcEpi"));
}

void TEvtExpRisco::GeraEpi(const TEpiCollection& epi) {
  EscreveLista(Gerador, epi, QStringLiteral("epi"), 50, QStringLiteral("Lista de EPI"),
               [this](const TEpiCollectionItem& item) {
                 EscreveGrupoDeElementos(Gerador, QStringLiteral("epi"), {VersaoDF}, item, kEpi);
               });
}

void TEvtExpRisco::GeraEpiCompl(const TEpiCompl& epiCompl) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("epiCompl"), {VersaoDF}, epiCompl, kEpiCompl);
}

void TEvtExpRisco::GeraRespReg(const TRespRegCollection& respReg) {
  EscreveLista(Gerador, respReg, QStringLiteral("respReg"), 9, QStringLiteral("Lista de Responsáveis pelo registro"),
               [this](const TRespRegCollectionItem& item) {
                 EscreveGrupoDeElementos(Gerador, QStringLiteral("respReg"), {VersaoDF}, item, kRespReg);
               });
}

void TEvtExpRisco::GeraObs(const TObs& obs) {
  const bool antigo = VersaoDF <= V::ve02_05_00;
  // The group is skipped when it would have nothing to carry. metErg counts only in the old
  // layouts: with metErg alone filled, ve02_05_00 writes the group and S-1.0 writes nothing.
  if (obs.obsCompl.isEmpty() && !(antigo && !obs.metErg.isEmpty())) return;
  Gerador.EscreveGrupo(QStringLiteral("obs"));
  if (antigo) Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("metErg"), 1, 999, 0, obs.metErg);
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("obsCompl"), 1, 999, 0, obs.obsCompl);
  Gerador.EscreveGrupo(QStringLiteral("/obs"));
}
