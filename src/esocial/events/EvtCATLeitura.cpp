// S-2210 read from its INI text and back from its own XML: one plan of groups
// (INI section, path under evtCAT, presence) and one table per group.
#include "esocial/events/EvtCAT.h"
#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraPorPlano.h"

using namespace s2210;

namespace {

using namespace campos;

// Death and a police report are facts the text must state: nobody's accident
// is reported fatal because a key was left out.
const TCampo<TCat> kCat[] = {
    {{"dtAcid", "0"}, Data<&TCat::dtAcid>},
    {{"tpAcid"}, Texto<&TCat::tpAcid>},
    {{"hrAcid"}, Texto<&TCat::hrAcid>},
    {{"hrsTrabAntesAcid"}, Texto<&TCat::hrsTrabAntesAcid>},
    {{"tpCat", "1"}, Codigo<&TCat::tpCat, StrToTpCat>},
    {{"indCatObito", "N"}, Codigo<&TCat::indCatObito, StrToSimNao>},
    {{"dtObito", "0"}, Data<&TCat::dtObito>},
    {{"indComunPolicia", "N"}, Codigo<&TCat::indComunPolicia, StrToSimNao>},
    {{"codSitGeradora", "0"}, Inteiro<&TCat::codSitGeradora>},
    {{"iniciatCAT", "1"}, Codigo<&TCat::iniciatCAT, StrToIniciatCAT>},
    {{"obsCAT"}, Texto<&TCat::obsCAT>},
    {{"ultDiaTrab", "0"}, Data<&TCat::ultDiaTrab>},
    {{"houveAfast", "S"}, Codigo<&TCat::houveAfast, StrToSimNao>},
};
// A text with no uf key reads as "SP", and one with no tpLocal key as code "1". pais and codPostal
// have no fallback, so a place abroad has to name them itself.
const TCampo<TLocalAcidente> kLocalAcidente[] = {
    {{"tpLocal", "1"}, Codigo<&TLocalAcidente::tpLocal, StrToTpLocal>},
    {{"dscLocal"}, Texto<&TLocalAcidente::dscLocal>},
    {{"codAmb"}, Texto<&TLocalAcidente::codAmb>},
    {{"tpLograd"}, Texto<&TLocalAcidente::tpLograd>},
    {{"dscLograd"}, Texto<&TLocalAcidente::dscLograd>},
    {{"nrLograd"}, Texto<&TLocalAcidente::nrLograd>},
    {{"complemento"}, Texto<&TLocalAcidente::complemento>},
    {{"bairro"}, Texto<&TLocalAcidente::bairro>},
    {{"cep"}, Texto<&TLocalAcidente::cep>},
    {{"codMunic", "0"}, Inteiro<&TLocalAcidente::codMunic>},
    {{"uf", "SP"}, Texto<&TLocalAcidente::uf>},
    {{"pais"}, Texto<&TLocalAcidente::pais>},
    {{"codPostal"}, Texto<&TLocalAcidente::codPostal>},
};
// nrInsc does two jobs: it is a field here and the key that LeCAT uses to decide the group's
// presence.
const TCampo<TideLocalAcid> kIdeLocalAcid[] = {
    {{"tpInsc", "1"}, Codigo<&TideLocalAcid::tpInsc, StrToTpInsc>},
    {{"nrInsc"}, Texto<&TideLocalAcid::nrInsc>},
};
// The code of the body part has no fallback, while a missing lateralidade is read as "1".
const TCampo<TParteAtingidaItem> kParteAtingida[] = {
    {{"codParteAting"}, Inteiro<&TParteAtingidaItem::codParteAting>},
    {{"lateralidade", "1"}, Codigo<&TParteAtingidaItem::lateralidade, StrToLateralidade>},
};
const TCampo<TAgenteCausadorItem> kAgenteCausador[] = {
    {{"codAgntCausador"}, Inteiro<&TAgenteCausadorItem::codAgntCausador>},
};
// indInternacao and indAfast fall back to "S", the opposite of the death and police indicators of
// kCat. dtAtendimento is also the presence key of the whole group, so its "0" fallback matters
// only for the field itself.
const TCampo<TAtestado> kAtestado[] = {
    {{"codCNES"}, Texto<&TAtestado::codCNES>},
    {{"dtAtendimento", "0"}, Data<&TAtestado::dtAtendimento>},
    {{"hrAtendimento"}, Texto<&TAtestado::hrAtendimento>},
    {{"indInternacao", "S"}, Codigo<&TAtestado::indInternacao, StrToSimNao>},
    {{"durTrat", "0"}, Inteiro<&TAtestado::durTrat>},
    {{"indAfast", "S"}, Codigo<&TAtestado::indAfast, StrToSimNao>},
    {{"dscLesao", "0"}, Inteiro<&TAtestado::dscLesao>},
    {{"dscCompLesao"}, Texto<&TAtestado::dscCompLesao>},
    {{"diagProvavel"}, Texto<&TAtestado::diagProvavel>},
    {{"codCID"}, Texto<&TAtestado::codCID>},
    {{"observacao"}, Texto<&TAtestado::observacao>},
};
const TCampo<TCatOrigem> kCatOrigem[] = {
    {{"nrRecCatOrig"}, Texto<&TCatOrigem::nrRecCatOrig>},
};

// The plan both readers walk, in the INI's reading order.
void LeCAT(TEvtCAT& e, TLeitorDeGrupos& l, bool orgaoPublico) {
  // The three identification groups go through shared readers, and only the employer's one needs
  // to know whether it is a public body.
  LeIdeEvento2(l, e.ideEvento, false);
  LeIdeEmpregador(l, e.ideEmpregador, orgaoPublico);
  LeIdeVinculo(l, e.ideVinculo);
  TCat& c = e.cat;
  // An empty presence names no deciding key for the group, while Chave names one. The INI section
  // names are flat; only the XML path carries the nesting, as in cat/localAcidente.
  l.Grupo("cat", "cat", {}, kCat, c);
  l.Grupo("localAcidente", "cat/localAcidente", {}, kLocalAcidente, c.localAcidente);
  l.Grupo("ideLocalAcid", "cat/localAcidente/ideLocalAcid", Chave("nrInsc"), kIdeLocalAcid,
          c.localAcidente.ideLocalAcid);
  // Lista applies one table to the items of a collection, where Grupo fills a single object.
  l.Lista("parteAtingida", 2, "cat/parteAtingida", kParteAtingida, c.parteAtingida);
  l.Lista("agenteCausador", 2, "cat/agenteCausador", kAgenteCausador, c.agenteCausador);
  // The result of Grupo guards emitente: with no certificate found, the issuer is not looked for
  // at all. The issuer has no table here, so a lambda hands its fields to LeEmitente.
  if (l.Grupo("atestado", "cat/atestado", Chave("dtAtendimento"), kAtestado, c.atestado))
    l.Grupo("emitente", "cat/atestado/emitente", {},
            [&](const TFonteDeCampos& f) { LeEmitente(f, c.atestado.emitente); });
  // The receipt number is both the group's only field and its presence key.
  l.Grupo("catOrigem", "cat/catOrigem", Chave("nrRecCatOrig"), kCatOrigem, c.catOrigem);
}

}  // namespace

// LeCAT is passed as the plan here and in LeXML, so a group added to it is looked for in both
// sources. A section name or path that fits only one of them breaks only that reader.
bool TEvtCAT::LeINI(const QString& textoOuArquivo) { return LeINIPeloPlano(*this, textoOuArquivo, LeCAT); }

// The paths in LeCAT are relative to the evtCAT element named here, so they must not repeat it.
bool TEvtCAT::LeXML() { return LeXMLPeloPlano(*this, u"evtCAT", LeCAT); }
