/*
 * Writes the S-1200 event as XML, from the groups held by a TEvtRemun into Gerador. The worker
 * goes out first, then the statements, each followed down through establishments and pay items to
 * the rubrics, so the order of the calls is the order of the groups. Groups with a flat run of
 * fields are described by tables, some fields with a condition; VersaoDF decides which of the
 * other parts a layout gets. A group is opened by its name and closed by the same name after a
 * slash. The period and the earlier periods share the establishment and pay-item methods, told
 * apart by a flag or by the group's name.
 */
#include "esocial/events/EvtRemun.h"

#include "esocial/framework/EscritaDeGrupos.h"

using namespace esS1200;

// Inside the event's namespace its group names win over the shared ones.
namespace esS1200 {
namespace {

using T = TTipoCampoXML;
using V = TVersaoeSocial;

// An exact match, not a lower bound: a field under this condition goes out in layout 2.4.1 and is
// dropped again from 2.4.2 on. The group is left unnamed because only the layout counts here.
template <typename G>
bool SoV241(const G&, const TContextoDaEscrita& c) {
  return c.versao == V::ve02_04_01;
}

// Outside layout 2.4.1 the three conditional fields drop out, so with ve02_05_00 only nmTrab and
// dtNascto remain. The previous employer is a group of its own, written by GeraInfoComplem after
// these fields.
const TElemento<TInfoComplem> kInfoComplem[] = {
    {T::tcTexto, "nmTrab", 1, 70, 1, [](const TInfoComplem& i) -> QVariant { return i.nmTrab; }},
    {T::tcData, "dtNascto", 10, 10, 1, [](const TInfoComplem& i) -> QVariant { return i.dtNascto; }},
    {T::tcTexto, "codCBO", 1, 6, 1, [](const TInfoComplem& i) -> QVariant { return i.codCBO; }, SoV241<TInfoComplem>},
    {T::tcTexto, "natAtividade", 1, 1, 0,
     [](const TInfoComplem& i) -> QVariant { return NatAtividadeToStr(i.natAtividade); },
     [](const TInfoComplem& i, const TContextoDaEscrita& c) {
       // Both tests must hold: v0 leaves the field out even in layout 2.4.1.
       return c.versao == V::ve02_04_01 && i.natAtividade != tpNatAtividade::v0;
     }},
    {T::tcInteiro, "qtdDiasTrab", 1, 2, 0, [](const TInfoComplem& i) -> QVariant { return i.qtdDiasTrab; },
     SoV241<TInfoComplem>},
};

// One pair of members feeds two sets of names: tpInsc goes out as tpInsc or tpInscAnt, nrInsc as
// nrInsc or cnpjEmpregAnt, depending on the layout. tpInscAnt belongs to 2.5 alone, so 2.4.2 gets
// the number without the type. The type's code is text, turned into a number for an integer field;
// toInt gives 0 for text that is no number.
const TElemento<TSucessaoVinc> kSucessaoVinc[] = {
    {T::tcInteiro, "tpInsc", 1, 1, 1, [](const TSucessaoVinc& s) -> QVariant { return TpInscToStr(s.tpInsc).toInt(); },
     DesdeS10<TSucessaoVinc>},
    {T::tcTexto, "nrInsc", 14, 14, 1, [](const TSucessaoVinc& s) -> QVariant { return s.nrInsc; },
     DesdeS10<TSucessaoVinc>},
    {T::tcInteiro, "tpInscAnt", 1, 1, 1,
     [](const TSucessaoVinc& s) -> QVariant { return TpInscToStr(s.tpInsc).toInt(); },
     [](const TSucessaoVinc&, const TContextoDaEscrita& c) { return c.versao == V::ve02_05_00; }},
    {T::tcTexto, "cnpjEmpregAnt", 14, 14, 1, [](const TSucessaoVinc& s) -> QVariant { return s.nrInsc; },
     AteV25<TSucessaoVinc>},
    {T::tcTexto, "matricAnt", 1, 30, 0, [](const TSucessaoVinc& s) -> QVariant { return s.matricAnt; }},
    {T::tcData, "dtAdm", 10, 10, 1, [](const TSucessaoVinc& s) -> QVariant { return s.dtAdm; }},
    {T::tcTexto, "observacao", 1, 255, 0, [](const TSucessaoVinc& s) -> QVariant { return s.observacao; }},
};

// The agreement's own fields only; its periods are a list, which GeraInfoPerAnt writes after them
// and inside the same ideADC. compAcConv and dtEfAcConv are the two that depend on the layout.
const TElemento<TIdeADCCollectionItem> kIdeADC[] = {
    {T::tcData, "dtAcConv", 10, 10, 0, [](const TIdeADCCollectionItem& a) -> QVariant { return a.dtAcConv; }},
    {T::tcTexto, "tpAcConv", 1, 1, 1,
     [](const TIdeADCCollectionItem& a) -> QVariant { return TpAcConvToStr(a.tpAcConv); }},
    {T::tcTexto, "compAcConv", 7, 7, 0, [](const TIdeADCCollectionItem& a) -> QVariant { return a.compAcConv; },
     AteV25<TIdeADCCollectionItem>},
    {T::tcData, "dtEfAcConv", 10, 10, 0, [](const TIdeADCCollectionItem& a) -> QVariant { return a.dtEfAcConv; },
     AteV25<TIdeADCCollectionItem>},
    {T::tcTexto, "dsc", 1, 255, 1, [](const TIdeADCCollectionItem& a) -> QVariant { return a.dsc; }},
    {T::tcTexto, "remunSuc", 1, 1, 1,
     [](const TIdeADCCollectionItem& a) -> QVariant { return SimNaoToStr(a.remunSuc); }},
};

// No field here tests the layout, because GeraDmDev asks for 2.4.2 or later before it uses the
// table. An activity of v0 is left out, as in infoComplem.
const TElemento<TInfoComplCont> kInfoComplCont[] = {
    {T::tcTexto, "codCBO", 1, 6, 1, [](const TInfoComplCont& i) -> QVariant { return i.codCBO; }},
    {T::tcTexto, "natAtividade", 1, 1, 0,
     [](const TInfoComplCont& i) -> QVariant { return NatAtividadeToStr(i.natAtividade); },
     [](const TInfoComplCont& i, const TContextoDaEscrita&) { return i.natAtividade != tpNatAtividade::v0; }},
    {T::tcInteiro, "qtdDiasTrab", 1, 2, 0, [](const TInfoComplCont& i) -> QVariant { return i.qtdDiasTrab; }},
};

}  // namespace
}  // namespace esS1200

namespace {

// From S-1.0 the group lists the days worked: without one of them it is left out.
bool TemDiaInformado(const TinfoIntermCollection& interm, TVersaoeSocial versao) {
  // Older layouts send a count, not days, so the day is not looked at and the group may go out.
  if (versao < TVersaoeSocial::veS01_00_00) return true;
  for (qsizetype i = 0; i < interm.Count(); ++i)
    if (interm.Item(i).dia >= 1 && interm.Item(i).dia <= 31) return true;
  // An item with qtdDiasInterm 12 and dia 0 ends here from S-1.0 on: the count alone does not
  // bring the group out. With days 0 and 17 the second item is enough for true.
  return false;
}

}  // namespace

// The result is MontaXML's own. The employer is handed over as data, while the event's
// identification and the body are callbacks that write through this object's Gerador.
bool TEvtRemun::GeraXML() {
  return MontaXML(
      QStringLiteral("evtRemun"), ideEmpregador, [this] { GeraIdeEvento3(ideEvento, true, true, true); },
      [this] {
        GeraIdeTrabalhador(ideTrabalhador);
        GeraDmDev(dmDev);
      });
}

// The optional groups are asked for through the Criado accessors, which give a pointer that is
// null when the group was not created. Asking through the plain accessors would go through Obtem,
// which a const worker does not allow.
void TEvtRemun::GeraIdeTrabalhador(const TeS1200IdeTrabalhador& trabalhador) {
  Gerador.EscreveGrupo(QStringLiteral("ideTrabalhador"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("cpfTrab"), 11, 11, 1, trabalhador.cpfTrab);
  if (VersaoDF <= V::ve02_05_00)
    Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nisTrab"), 1, 11, 0, trabalhador.nisTrab);
  if (const TInfoMV* infoMV = trabalhador.infoMVCriado()) GeraInfoMV(*infoMV);
  if (const TInfoComplem* infoComplem = trabalhador.infoComplemCriado()) GeraInfoComplem(*infoComplem);
  if (const TProcJudTrabCollection* processos = trabalhador.procJudTrabCriado()) GeraProcJudTrab(*processos, true);
  // The null test has to come first, since the count and the days are read through the pointer.
  // The days are checked here as well as in GeraInfoInterm, so that a list without a valid day
  // never reaches the writer.
  if (const TinfoIntermCollection* interm = trabalhador.infoIntermCriado();
      interm != nullptr && interm->Count() > 0 && VersaoDF >= V::ve02_04_02 && TemDiaInformado(*interm, VersaoDF))
    GeraInfoInterm(*interm);
  Gerador.EscreveGrupo(QStringLiteral("/ideTrabalhador"));
}

void TEvtRemun::GeraInfoComplem(const TInfoComplem& info) {
  Gerador.EscreveGrupo(QStringLiteral("infoComplem"));
  EscreveElementos(Gerador, {VersaoDF}, info, kInfoComplem);
  // The previous employer goes inside infoComplem, so it is sent only when the worker has that
  // group too.
  if (const esS1200::TSucessaoVinc* sucessao = info.sucessaoVincCriado())
    EscreveGrupoDeElementos(Gerador, QStringLiteral("sucessaoVinc"), {VersaoDF}, *sucessao, kSucessaoVinc);
  Gerador.EscreveGrupo(QStringLiteral("/infoComplem"));
}

void TEvtRemun::GeraInfoInterm(const TinfoIntermCollection& infoInterm) {
  // Up to layout 2.5 the month's days of intermittent work are one number, the
  // first item's; from S-1.0 each day worked is a group of its own.
  const bool porDia = VersaoDF >= V::veS01_00_00;
  // Shared by reference between the calls for the items, so it outlives each one. In layout 2.5
  // items with counts 10 and 5 give one group, with 10; in S-1.0 items with days 3, 0 and 17 give
  // two, for 3 and 17.
  bool primeiro = true;
  EscreveLista(Gerador, infoInterm, QStringLiteral("infoInterm"), 31,
               QStringLiteral("Informações relativas ao trabalho intermitente"),
               [&](const TinfoIntermCollectionItem& item) {
                 // Both early returns come before the group is opened, so a skipped item leaves no
                 // open group behind.
                 if (!porDia && !primeiro) return;
                 // A day 0 is no day worked: a count of days kept without
                 // the days themselves never goes out as one.
                 if (porDia && (item.dia < 1 || item.dia > 31)) return;
                 primeiro = false;
                 Gerador.EscreveGrupo(QStringLiteral("infoInterm"));
                 if (porDia)
                   Gerador.EscreveCampo(T::tcInteiro, {}, QStringLiteral("dia"), 1, 2, 1, item.dia);
                 else
                   Gerador.EscreveCampo(T::tcInteiro, {}, QStringLiteral("qtdDiasInterm"), 1, 2, 1, item.qtdDiasInterm);
                 Gerador.EscreveGrupo(QStringLiteral("/infoInterm"));
               });
}

// Writes one dmDev per statement, the period before the earlier periods. infoPerApur goes out as
// soon as it was created, even with no establishment in it, while infoPerAnt also needs at least
// one agreement.
void TEvtRemun::GeraDmDev(const TDMDevCollectionS1200& lista) {
  EscreveLista(
      Gerador, lista, QStringLiteral("dmDev"), 999, QStringLiteral("Lista de Demostrativo de Valores"),
      [this](const TDMDevCollectionItemS1200& item) {
        Gerador.EscreveGrupo(QStringLiteral("dmDev"));
        Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("ideDmDev"), 1, 30, 1, item.ideDmDev);
        Gerador.EscreveCampo(T::tcInteiro, {}, QStringLiteral("codCateg"), 1, 3, 1, item.codCateg);
        GeraRRADoDemonstrativo(*this, item.indRRA, item.infoRRACriado());
        if (const TInfoPerApur* apur = item.infoPerApurCriado()) {
          Gerador.EscreveGrupo(QStringLiteral("infoPerApur"));
          GeraIdeEstabLot(apur->ideEstabLot, true);
          Gerador.EscreveGrupo(QStringLiteral("/infoPerApur"));
        }
        if (const TInfoPerAnt* ant = item.infoPerAntCriado(); ant != nullptr && ant->ideADC.Count() > 0)
          GeraInfoPerAnt(*ant);
        // The statement's own list is for layout 2.4.1 alone. The pay items have a list of the
        // same type, which GeraRemunPer writes up to 2.5, so in 2.4.1 both places are written.
        if (VersaoDF == V::ve02_04_01) GeraInfoTrabInterm(item.infoTrabInterm);
        if (const TInfoComplCont* complemento = item.infoComplContCriado(); complemento != nullptr && VersaoDF >= V::ve02_04_02)
          EscreveGrupoDeElementos(Gerador, QStringLiteral("infoComplCont"), {VersaoDF}, *complemento, kInfoComplCont);
        Gerador.EscreveGrupo(QStringLiteral("/dmDev"));
      });
}

// `doPeriodo`: under infoPerApur (days of notice and remunPerApur), else under
// an earlier period (remunPerAnt).
void TEvtRemun::GeraIdeEstabLot(const TIdeEstabLotCollectionS1200& lista, bool doPeriodo) {
  // The limit depends on the parent group: 500 establishments under infoPerApur, 99 under each
  // idePeriodo.
  const int maximo = doPeriodo ? 500 : 99;
  const QString descricao = doPeriodo ? QStringLiteral("Lista de Estabelecimentos/Locação")
                                      : QStringLiteral("Lista de Estabelecimento/Lotação");
  EscreveLista(Gerador, lista, QStringLiteral("ideEstabLot"), maximo, descricao,
               [this, doPeriodo](const TIdeEstabLotCollectionItemS1200& item) {
                 Gerador.EscreveGrupo(QStringLiteral("ideEstabLot"));
                 Gerador.EscreveCampo(T::tcInteiro, {}, QStringLiteral("tpInsc"), 1, 1, 1,
                                      TpInscToStr(item.tpInsc).toInt());
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nrInsc"), 1, 15, 1, item.nrInsc);
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("codLotacao"), 1, 30, 1, item.codLotacao);
                 // An establishment holds both lists of pay items, but only the one that fits the
                 // parent is written; the other is ignored even when filled. Days of notice go out
                 // for the period alone.
                 if (doPeriodo) {
                   Gerador.EscreveCampo(T::tcInteiro, {}, QStringLiteral("qtdDiasAv"), 1, 2, 0, item.qtdDiasAv);
                   GeraRemunPer(item.remunPerApur, QStringLiteral("remunPerApur"));
                 } else {
                   GeraRemunPer(item.remunPerAnt, QStringLiteral("remunPerAnt"));
                 }
                 Gerador.EscreveGrupo(QStringLiteral("/ideEstabLot"));
               });
}

void TEvtRemun::GeraRemunPer(const TRemunPer1200Collection& lista, const QString& grupo) {
  // Any name other than remunPerApur counts as an earlier period. The name is also the tag
  // written, so the caller must pass the list that belongs to it.
  const bool doPeriodo = grupo == QLatin1String("remunPerApur");
  EscreveLista(Gerador, lista, grupo, 8, QStringLiteral("Lista de ") + grupo,
               [this, &grupo, doPeriodo](const TRemunPer1200CollectionItem& item) {
                 Gerador.EscreveGrupo(grupo);
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("matricula"), 1, 30, 0, item.matricula);
                 // v0 means no code to send, so the field is skipped instead of being written with
                 // a value.
                 if (item.indSimples != tpIndSimples::v0)
                   Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("indSimples"), 1, 1, 0,
                                        IndSimplesToStr(item.indSimples));
                 GeraItensRemun(item.itensRemun, QStringLiteral("itensRemun"));
                 // Health-plan data needs all three: the period itself, a created group and a
                 // layout up to 2.5. Harmful agents, just below, go out for earlier periods too
                 // and in any layout.
                 if (const TInfoSaudeColet* saude = item.infoSaudeColetCriado();
                     doPeriodo && saude != nullptr && VersaoDF <= V::ve02_05_00)
                   GeraInfoSaudeColet(*saude);
                 if (const TInfoAgNocivo* agente = item.infoAgNocivoCriado()) GeraInfoAgNocivo(*agente);
                 if (VersaoDF <= V::ve02_05_00) GeraInfoTrabInterm(item.infoTrabInterm);
                 Gerador.EscreveGrupo(QLatin1Char('/') + grupo);
               });
}

// Nests agreements, then their reference periods, then establishments. Passing false to
// GeraIdeEstabLot makes each establishment give its remunPerAnt items. GeraDmDev calls this only
// when there is an agreement, which keeps an empty infoPerAnt out of the XML.
void TEvtRemun::GeraInfoPerAnt(const TInfoPerAnt& infoPerAnt) {
  Gerador.EscreveGrupo(QStringLiteral("infoPerAnt"));
  EscreveLista(
      Gerador, infoPerAnt.ideADC, QStringLiteral("ideADC"), 8, QStringLiteral("Lista de Identificação de Instrumentos"),
      [this](const TIdeADCCollectionItem& adc) {
        Gerador.EscreveGrupo(QStringLiteral("ideADC"));
        EscreveElementos(Gerador, {VersaoDF}, adc, kIdeADC);
        EscreveLista(Gerador, adc.idePeriodo, QStringLiteral("idePeriodo"), 180, QStringLiteral("Lista de Periodos"),
                     [this](const TIdePeriodoCollectionItem& periodo) {
                       Gerador.EscreveGrupo(QStringLiteral("idePeriodo"));
                       Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("perRef"), 7, 7, 1, periodo.perRef);
                       GeraIdeEstabLot(periodo.ideEstabLot, false);
                       Gerador.EscreveGrupo(QStringLiteral("/idePeriodo"));
                     });
        Gerador.EscreveGrupo(QStringLiteral("/ideADC"));
      });
  Gerador.EscreveGrupo(QStringLiteral("/infoPerAnt"));
}

// Serves both the statement and the pay item; the callers test the layout, so a new call needs its
// own test.
void TEvtRemun::GeraInfoTrabInterm(const TInfoTrabIntermCollection& lista) {
  EscreveLista(Gerador, lista, QStringLiteral("infoTrabInterm"), 99, QStringLiteral("Lista de Informações de Convocação"),
               [this](const TInfoTrabIntermCollectionItem& item) {
                 Gerador.EscreveGrupo(QStringLiteral("infoTrabInterm"));
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("codConv"), 1, 30, 1, item.codConv);
                 Gerador.EscreveGrupo(QStringLiteral("/infoTrabInterm"));
               });
}
