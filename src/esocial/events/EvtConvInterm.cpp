/*
 * Writes the S-2260 event as XML and fills it from INI text. GeraXML writes the bond and then the
 * call, whose hours and place are nested inside it; LeConvInterm reads the same tree group by
 * group. The write tables and the read tables are separate, so a new field has to be added to
 * both.
 */
#include "esocial/events/EvtConvInterm.h"

#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraPorPlano.h"
#include "esocial/framework/EscritaDeGrupos.h"

using namespace s2260;

namespace {

using T = TTipoCampoXML;
using V = TVersaoeSocial;

// Only dtPrevPgto has a condition: layout 2.4.1 gets three elements from this table, 2.4.2 and
// later get four.
const TElemento<TInfoConvInterm> kInfoConvInterm[] = {
    {T::tcTexto, "codConv", 1, 30, 1, [](const TInfoConvInterm& i) -> QVariant { return i.codConv; }},
    {T::tcData, "dtInicio", 10, 10, 1, [](const TInfoConvInterm& i) -> QVariant { return i.dtInicio; }},
    {T::tcData, "dtFim", 10, 10, 1, [](const TInfoConvInterm& i) -> QVariant { return i.dtFim; }},
    {T::tcData, "dtPrevPgto", 10, 10, 1, [](const TInfoConvInterm& i) -> QVariant { return i.dtPrevPgto; },
     [](const TInfoConvInterm&, const TContextoDaEscrita& c) { return c.versao >= V::ve02_04_02; }},
};
const TElemento<Tjornada> kJornada[] = {
    {T::tcTexto, "codHorContrat", 1, 30, 0, [](const Tjornada& j) -> QVariant { return j.codHorContrat; }},
    {T::tcTexto, "dscJornada", 1, 999, 0, [](const Tjornada& j) -> QVariant { return j.dscJornada; }},
};

using namespace campos;

const TCampo<TInfoConvInterm> kLeituraInfoConvInterm[] = {
    {{"codConv"}, Texto<&TInfoConvInterm::codConv>},
    {{"dtInicio", "0"}, Data<&TInfoConvInterm::dtInicio>},
    {{"dtFim", "0"}, Data<&TInfoConvInterm::dtFim>},
    {{"dtPrevPgto", "0"}, Data<&TInfoConvInterm::dtPrevPgto>},
};
const TCampo<Tjornada> kLeituraJornada[] = {
    {{"codHorContrat"}, Texto<&Tjornada::codHorContrat>},
    {{"dscJornada"}, Texto<&Tjornada::dscJornada>},
};
const TCampo<TlocalTrab> kLeituraLocalTrab[] = {
    {{"indLocal"}, Texto<&TlocalTrab::indLocal>},
};
// The INI key and the member differ in one row: complem fills complemento.
const TCampo<TLocalTrabDom> kLeituraLocalTrabInterm[] = {
    {{"tpLograd"}, Texto<&TLocalTrabDom::tpLograd>},
    {{"dscLograd"}, Texto<&TLocalTrabDom::dscLograd>},
    {{"nrLograd"}, Texto<&TLocalTrabDom::nrLograd>},
    {{"complem"}, Texto<&TLocalTrabDom::complemento>},
    {{"bairro"}, Texto<&TLocalTrabDom::bairro>},
    {{"cep"}, Texto<&TLocalTrabDom::cep>},
    {{"codMunic", "0"}, Inteiro<&TLocalTrabDom::codMunic>},
    {{"uf", "SP"}, Texto<&TLocalTrabDom::uf>},
};

// Passed to LeINIPeloPlano as the reading plan. The identification groups come first, then the
// call and its nested groups, each with its full path below infoConvInterm.
void LeConvInterm(TEvtConvInterm& e, TLeitorDeGrupos& l, bool orgaoPublico) {
  LeIdeEvento2(l, e.ideEvento, false);
  LeIdeEmpregador(l, e.ideEmpregador, orgaoPublico);
  LeIdeVinculoSemCategoria(l, e.ideVinculo);
  // A reference, not a copy: the groups read below must land in the event itself.
  TInfoConvInterm& info = e.infoConvInterm;
  l.Grupo("infoConvInterm", "infoConvInterm", {}, kLeituraInfoConvInterm, info);
  l.Grupo("jornada", "infoConvInterm/jornada", {}, kLeituraJornada, info.jornada);
  l.Grupo("localTrab", "infoConvInterm/localTrab", {}, kLeituraLocalTrab, info.localTrab);
  l.Grupo("localTrabInterm", "infoConvInterm/localTrab/localTrabInterm", Chave("tpLograd"), kLeituraLocalTrabInterm,
          info.localTrab.localTrabInterm);
}

}  // namespace

bool TEvtConvInterm::GeraXML() {
  return MontaXML(
      QStringLiteral("evtConvInterm"), ideEmpregador, [this] { GeraIdeEvento2(ideEvento, true, true, false); },
      [this] {
        GeraIdeVinculo(ideVinculo, true);
        GeraInfoConvInterm(infoConvInterm);
      });
}

// The opening and the slashed name must stay paired around the nested writers. Moving GeraJornada
// or GeraLocalTrab past the last line would put their groups beside infoConvInterm instead of
// within it.
void TEvtConvInterm::GeraInfoConvInterm(const TInfoConvInterm& info) {
  Gerador.EscreveGrupo(QStringLiteral("infoConvInterm"));
  EscreveElementos(Gerador, TContextoDaEscrita{VersaoDF}, info, kInfoConvInterm);
  GeraJornada(info.jornada);
  GeraLocalTrab(info.localTrab);
  Gerador.EscreveGrupo(QStringLiteral("/infoConvInterm"));
}

// Written even without hours: the group itself is required.
void TEvtConvInterm::GeraJornada(const Tjornada& jornada) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("jornada"), {VersaoDF}, jornada, kJornada);
}

void TEvtConvInterm::GeraLocalTrab(const TlocalTrab& local) {
  Gerador.EscreveGrupo(QStringLiteral("localTrab"));
  // Written directly rather than from a table, as it is the only simple field of the group.
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("indLocal"), 1, 1, 1, local.indLocal);
  // Called whatever indLocal says; no condition on the kind of place is applied here.
  GeraLocalTrabInterm(local.localTrabInterm);
  Gerador.EscreveGrupo(QStringLiteral("/localTrab"));
}

// Supplies only the plan and the event; opening the text or file is left to the shared routine,
// whose result is returned as it is.
bool TEvtConvInterm::LeINI(const QString& textoOuArquivo) {
  return LeINIPeloPlano(*this, textoOuArquivo, LeConvInterm);
}
