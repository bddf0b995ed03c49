/*
 * Writes a work accident report as XML, from the identification groups down to the accident's
 * place, injured parts, causing agents, medical certificate and original report. Tables describe
 * the flat elements of each group, and GeraCAT fixes the order in which the groups follow them.
 * The layout version, the accident date and the configured environment decide which parts appear.
 * Optional groups hang on one key field each, so a group whose key is empty is left out even if
 * its other fields are filled.
 */
#include "esocial/events/EvtCAT.h"

#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/EscritaDeGrupos.h"

using namespace s2210;

namespace s2210 {

// The first day itself counts. An accident of 10/06/2022 gives false in production and true in
// restricted production, while a date that was not informed gives false in both.
bool InformaUltimoDiaTrabalhado(const QDate& dtAcid, bool producao) {
  return DataInformada(dtAcid) && dtAcid >= (producao ? QDate(2023, 1, 16) : QDate(2022, 1, 16));
}

}  // namespace s2210

namespace {

using T = TTipoCampoXML;
using V = TVersaoeSocial;

// Rows are written from top to bottom, each with its type, tag, minimum and maximum size, and 1
// for required or 0 for optional. Enumerations go through their text conversion in the getter, so
// the table holds the only place where their codes enter this group.
const TElemento<TCat> kCat[] = {
    {T::tcData, "dtAcid", 10, 10, 1, [](const TCat& c) -> QVariant { return c.dtAcid; }},
    {T::tcTexto, "tpAcid", 1, 6, 1, [](const TCat& c) -> QVariant { return c.tpAcid; }},
    {T::tcTexto, "hrAcid", 4, 4, 0, [](const TCat& c) -> QVariant { return c.hrAcid; }},
    {T::tcTexto, "hrsTrabAntesAcid", 4, 4, 0, [](const TCat& c) -> QVariant { return c.hrsTrabAntesAcid; }},
    {T::tcTexto, "tpCat", 1, 1, 1, [](const TCat& c) -> QVariant { return TpCatToStr(c.tpCat); }},
    {T::tcTexto, "indCatObito", 1, 1, 1, [](const TCat& c) -> QVariant { return SimNaoToStr(c.indCatObito); }},
    {T::tcData, "dtObito", 10, 10, 0, [](const TCat& c) -> QVariant { return c.dtObito; }},
    {T::tcTexto, "indComunPolicia", 1, 1, 1,
     [](const TCat& c) -> QVariant { return SimNaoToStr(c.indComunPolicia); }},
    {T::tcInteiro, "codSitGeradora", 1, 9, 1, [](const TCat& c) -> QVariant { return c.codSitGeradora; }},
    {T::tcTexto, "iniciatCAT", 1, 1, 1, [](const TCat& c) -> QVariant { return IniciatCATToStr(c.iniciatCAT); }},
    {T::tcTexto, "obsCAT", 1, 255, 0, [](const TCat& c) -> QVariant { return c.obsCAT; }},
};
// Kept out of kCat because both rows are required once they are written, yet apply only from a
// certain accident date. GeraCAT therefore includes or skips the pair as a whole.
const TElemento<TCat> kAfastamento[] = {
    {T::tcData, "ultDiaTrab", 10, 10, 1, [](const TCat& c) -> QVariant { return c.ultDiaTrab; }},
    {T::tcTexto, "houveAfast", 1, 1, 1, [](const TCat& c) -> QVariant { return SimNaoToStr(c.houveAfast); }},
};

// The condition after the getter of codAmb limits that element by layout version; rows without one
// are not tied to a version. Only tpLocal is required, so the same table serves places with and
// without a full address.
const TElemento<TLocalAcidente> kLocalAcidente[] = {
    {T::tcTexto, "tpLocal", 1, 1, 1, [](const TLocalAcidente& l) -> QVariant { return TpLocalToStr(l.tpLocal); }},
    {T::tcTexto, "dscLocal", 1, 80, 0, [](const TLocalAcidente& l) -> QVariant { return l.dscLocal; }},
    {T::tcTexto, "codAmb", 1, 30, 0, [](const TLocalAcidente& l) -> QVariant { return l.codAmb; },
     AteV25<TLocalAcidente>},
    {T::tcTexto, "tpLograd", 1, 4, 0, [](const TLocalAcidente& l) -> QVariant { return l.tpLograd; }},
    {T::tcTexto, "dscLograd", 1, 100, 0, [](const TLocalAcidente& l) -> QVariant { return l.dscLograd; }},
    {T::tcTexto, "nrLograd", 1, 10, 0, [](const TLocalAcidente& l) -> QVariant { return l.nrLograd; }},
    {T::tcTexto, "complemento", 1, 30, 0, [](const TLocalAcidente& l) -> QVariant { return l.complemento; }},
    {T::tcTexto, "bairro", 1, 90, 0, [](const TLocalAcidente& l) -> QVariant { return l.bairro; }},
    {T::tcTexto, "cep", 1, 8, 0, [](const TLocalAcidente& l) -> QVariant { return l.cep; }},
    {T::tcInteiro, "codMunic", 7, 7, 0, [](const TLocalAcidente& l) -> QVariant { return l.codMunic; }},
    {T::tcTexto, "uf", 2, 2, 0, [](const TLocalAcidente& l) -> QVariant { return l.uf; }},
    {T::tcTexto, "pais", 1, 3, 0, [](const TLocalAcidente& l) -> QVariant { return l.pais; }},
    {T::tcTexto, "codPostal", 1, 12, 0, [](const TLocalAcidente& l) -> QVariant { return l.codPostal; }},
};

const TElemento<TideLocalAcid> kIdeLocalAcid[] = {
    {T::tcTexto, "tpInsc", 1, 1, 1, [](const TideLocalAcid& i) -> QVariant { return TpInscToStr(i.tpInsc); }},
    {T::tcTexto, "nrInsc", 1, 15, 1, [](const TideLocalAcid& i) -> QVariant { return i.nrInsc; }},
};

// The codCNES row has a version condition like codAmb above. The issuer is missing from this table
// because it is a group of its own, written by GeraAtestado after these elements.
const TElemento<TAtestado> kAtestado[] = {
    {T::tcTexto, "codCNES", 1, 7, 0, [](const TAtestado& a) -> QVariant { return a.codCNES; }, AteV25<TAtestado>},
    {T::tcData, "dtAtendimento", 10, 10, 1, [](const TAtestado& a) -> QVariant { return a.dtAtendimento; }},
    {T::tcTexto, "hrAtendimento", 4, 4, 1, [](const TAtestado& a) -> QVariant { return a.hrAtendimento; }},
    {T::tcTexto, "indInternacao", 1, 1, 1, [](const TAtestado& a) -> QVariant { return SimNaoToStr(a.indInternacao); }},
    {T::tcInteiro, "durTrat", 1, 4, 1, [](const TAtestado& a) -> QVariant { return a.durTrat; }},
    {T::tcTexto, "indAfast", 1, 1, 1, [](const TAtestado& a) -> QVariant { return SimNaoToStr(a.indAfast); }},
    {T::tcInteiro, "dscLesao", 1, 9, 0, [](const TAtestado& a) -> QVariant { return a.dscLesao; }},
    {T::tcTexto, "dscCompLesao", 1, 200, 0, [](const TAtestado& a) -> QVariant { return a.dscCompLesao; }},
    {T::tcTexto, "diagProvavel", 1, 100, 0, [](const TAtestado& a) -> QVariant { return a.diagProvavel; }},
    {T::tcTexto, "codCID", 1, 4, 1, [](const TAtestado& a) -> QVariant { return a.codCID; }},
    {T::tcTexto, "observacao", 1, 255, 0, [](const TAtestado& a) -> QVariant { return a.observacao; }},
};

}  // namespace

bool TEvtCAT::GeraXML() {
  return MontaXML(
      QStringLiteral("evtCAT"), ideEmpregador, [this] { GeraIdeEvento2(ideEvento, true, true, false); },
      [this] {
        GeraIdeVinculo(ideVinculo, true);
        GeraCAT(cat);
      });
}

// The order of the calls is the order of the XML: flat elements first, then the leave pair, then
// the nested groups. Place, parts and agents are always passed on, while the certificate and the
// original report depend on their key fields.
void TEvtCAT::GeraCAT(const TCat& c) {
  Gerador.EscreveGrupo(QStringLiteral("cat"));
  EscreveElementos(Gerador, {VersaoDF}, c, kCat);
  // The environment comes from the component's configuration, not from the event, so the same
  // accident may yield different elements after the configuration changes.
  const bool producao = ComponenteeSocial()->Configuracoes().WebServices().Ambiente == dfe::TTipoAmbiente::taProducao;
  if (InformaUltimoDiaTrabalhado(c.dtAcid, producao)) EscreveElementos(Gerador, {VersaoDF}, c, kAfastamento);
  GeraLocalAcidente(c.localAcidente);
  GeraParteAtingida(c.parteAtingida);
  GeraAgenteCausador(c.agenteCausador);
  // The date of attendance stands for the whole certificate: without it neither the diagnosis nor
  // the issuer is written.
  if (DataInformada(c.atestado.dtAtendimento)) GeraAtestado(c.atestado);
  if (!c.catOrigem.nrRecCatOrig.isEmpty()) GeraCatOrigem(c.catOrigem);
  Gerador.EscreveGrupo(QStringLiteral("/cat"));
}

void TEvtCAT::GeraLocalAcidente(const TLocalAcidente& local) {
  Gerador.EscreveGrupo(QStringLiteral("localAcidente"));
  EscreveElementos(Gerador, {VersaoDF}, local, kLocalAcidente);
  // The registration number decides, not its type, because tpInsc is an enumeration that holds
  // some value even when nobody set it.
  if (!local.ideLocalAcid.nrInsc.isEmpty()) GeraIdeLocalAcid(local.ideLocalAcid);
  Gerador.EscreveGrupo(QStringLiteral("/localAcidente"));
}

void TEvtCAT::GeraIdeLocalAcid(const TideLocalAcid& ideLocalAcid) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("ideLocalAcid"), {VersaoDF}, ideLocalAcid, kIdeLocalAcid);
}

// Each injured part becomes its own parteAtingida group, so the code and the side always stay
// paired. The limit of 99 is for the list as a whole.
void TEvtCAT::GeraParteAtingida(const TParteAtingidaCollection& partes) {
  EscreveLista(Gerador, partes, QStringLiteral("parteAtingida"), 99, QStringLiteral("Lista de Partes Atingidas"),
               [this](const TParteAtingidaItem& parte) {
                 Gerador.EscreveGrupo(QStringLiteral("parteAtingida"));
                 Gerador.EscreveCampo(T::tcInteiro, {}, QStringLiteral("codParteAting"), 1, 9, 1, parte.codParteAting);
                 Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("lateralidade"), 1, 1, 1,
                                      LateralidadeToStr(parte.lateralidade));
                 Gerador.EscreveGrupo(QStringLiteral("/parteAtingida"));
               });
}

void TEvtCAT::GeraAgenteCausador(const TAgenteCausadorCollection& agentes) {
  // Shared by both branches below, so an agent has the same form whether one or several are
  // written.
  const auto escreve = [this](const TAgenteCausadorItem& agente) {
    Gerador.EscreveGrupo(QStringLiteral("agenteCausador"));
    Gerador.EscreveCampo(T::tcInteiro, {}, QStringLiteral("codAgntCausador"), 1, 9, 1, agente.codAgntCausador);
    Gerador.EscreveGrupo(QStringLiteral("/agenteCausador"));
  };
  // From S-1.0 the report names one causing agent.
  if (VersaoDF >= V::veS01_00_00) {
    // With two agents in the list only the first is written in these layouts, and the second is
    // dropped without notice here. The count is checked first because an empty list has no item 0.
    if (agentes.Count() > 0) escreve(agentes.Item(0));
    // Without this return the list below would write the first agent a second time.
    return;
  }
  EscreveLista(Gerador, agentes, QStringLiteral("agenteCausador"), 99, QStringLiteral("Lista de Agentes Causadores"),
               escreve);
}

void TEvtCAT::GeraAtestado(const TAtestado& atestado) {
  Gerador.EscreveGrupo(QStringLiteral("atestado"));
  EscreveElementos(Gerador, {VersaoDF}, atestado, kAtestado);
  // The event type goes along because GeraEmitente is not specific to this event. The call must
  // stay inside the atestado group, after its flat elements.
  GeraEmitente(atestado.emitente, TTipoEvento::teS2210);
  Gerador.EscreveGrupo(QStringLiteral("/atestado"));
}

// Writes the group unconditionally; the check for an empty receipt number is made by GeraCAT, and
// any other caller has to make it too.
void TEvtCAT::GeraCatOrigem(const TCatOrigem& catOrigem) {
  Gerador.EscreveGrupo(QStringLiteral("catOrigem"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nrRecCatOrig"), 1, 40, 1, catOrigem.nrRecCatOrig);
  Gerador.EscreveGrupo(QStringLiteral("/catOrigem"));
}
