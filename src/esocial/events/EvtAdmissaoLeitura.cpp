// S-2200 read from its INI text and back from its own XML: one plan of groups
// (INI section, path under evtAdmissao, presence) and one table per group.
#include "esocial/events/CamposDoContrato.h"
#include "esocial/events/CamposDoTrabalhador.h"
#include "esocial/events/EvtAdmissao.h"
#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraPorPlano.h"

namespace {

using namespace campos;
using namespace campos_do_contrato;

// The first job is asked only at admission.
const TCampo<TTrabalhador> kPrimeiroEmprego[] = {
    {{"indPriEmpr", "S"}, Codigo<&TTrabalhador::indPriEmpr, StrToSimNao>},
};

// cadIni has the default "S", so a text that leaves it out is read as a first registration and not
// as a new admission. GeraXML passes the same field on to the writer of the worker's data.
const TCampo<TVinculo> kVinculo[] = {
    {{"matricula"}, Texto<&TVinculo::matricula>},
    {{"tpRegTrab", "1"}, Codigo<&TVinculo::tpRegTrab, StrToTpRegTrab>},
    {{"tpRegPrev", "1"}, Codigo<&TVinculo::tpRegPrev, StrToTpRegPrev>},
    {{"nrRecInfPrelim"}, Texto<&TVinculo::nrRecInfPrelim>},
    {{"cadIni", "S"}, Codigo<&TVinculo::cadIni, StrToSimNao>},
};
const TCampo<TInfoCeletista> kInfoCeletista[] = {
    {{"dtAdm", "0"}, Data<&TInfoCeletista::dtAdm>},
    {{"tpAdmissao", "1"}, Codigo<&TInfoCeletista::tpAdmissao, StrToTpAdmissao>},
    {{"indAdmissao", "1"}, Codigo<&TInfoCeletista::indAdmissao, StrToIndAdmissao>},
    {{"nrProcTrab"}, Texto<&TInfoCeletista::nrProcTrab>},
    {{"tpRegJor", "1"}, Codigo<&TInfoCeletista::tpRegJor, StrToTpRegJor>},
    {{"natAtividade", "1"}, Codigo<&TInfoCeletista::natAtividade, StrToNatAtividade>},
    // A month of 0 is no base date: the field keeps what it had.
    {{"dtBase", "0"},
     [](TInfoCeletista& c, const TFonteDeCampos& f, const TChave& k) {
       // The optional is empty when the source has no value for the key; that case and the zero
       // are both passed over, so "dtBase=5" sets 5 and a missing line changes nothing.
       if (const auto mes = f.Inteiro(k); mes && *mes != 0) c.dtBase = *mes;
     }},
    {{"cnpjSindCategProf"}, Texto<&TInfoCeletista::cnpjSindCategProf>},
    {{"matAnotJud"}, Texto<&TInfoCeletista::matAnotJud>},
};
const TCampo<TFGTS> kFGTS[] = {
    {{"opcFGTS", "1"}, Codigo<&TFGTS::opcFGTS, StrToOpcFGTS>},
    {{"dtOpcFGTS", "0"}, Data<&TFGTS::dtOpcFGTS>},
};
const TCampo<TTrabTemporario> kTrabTemporario[] = {
    {{"hipLeg", "1"}, Inteiro<&TTrabTemporario::hipLeg>},
    {{"justContr"}, Texto<&TTrabTemporario::justContr>},
};
const TCampo<TIdeTrabSubstituidoCollectionItem> kIdeTrabSubstituido[] = {
    {{"cpfTrabSubst"}, Texto<&TIdeTrabSubstituidoCollectionItem::cpfTrabSubst>},
};
// nrProcJud has two addresses: in the INI it sits directly in the section infoEstatutario, while
// in the XML it is one level down, inside infoDecJud. The third part of its key gives that XML
// path.
const TCampo<TInfoEstatutario> kInfoEstatutario[] = {
    {{"indProvim", "1"}, Codigo<&TInfoEstatutario::indProvim, StrToIndProvim>},
    {{"tpProv", "1"}, Codigo<&TInfoEstatutario::tpProv, StrToTpProv>},
    {{"dtNomeacao", "0"}, Data<&TInfoEstatutario::dtNomeacao>},
    {{"dtPosse", "0"}, Data<&TInfoEstatutario::dtPosse>},
    {{"dtExercicio", "0"}, Data<&TInfoEstatutario::dtExercicio>},
    {{"tpPlanRP", "1"}, Codigo<&TInfoEstatutario::tpPlanRP, StrToTpPlanRP>},
    {{"nrProcJud", nullptr, "infoDecJud/nrProcJud"},
     [](TInfoEstatutario& e, const TFonteDeCampos& f, const TChave& k) {
       // The value lands in a nested object, which a single member pointer cannot reach, so a
       // lambda takes the place of the Texto helper. Without a value the field stays as it was.
       if (const auto v = f.Texto(k)) e.infoDecJud.nrProcJud = *v;
     }},
    {{"indTetoRGPS"}, Codigo<&TInfoEstatutario::indTetoRGPS, StrToSimNaoFacultativo>},
    {{"indAbonoPerm"}, Codigo<&TInfoEstatutario::indAbonoPerm, StrToSimNaoFacultativo>},
    {{"dtIniAbono", "0"}, Data<&TInfoEstatutario::dtIniAbono>},
};


// The predecessor's inscription was named tpInscAnt and cnpjEmpregAnt before
// S-1.0.
const TCampo<TSucessaoVinc> kSucessaoVincS1[] = {
    {{"tpInsc", "1"}, Codigo<&TSucessaoVinc::tpInsc, StrToTpInsc>},
    {{"nrInsc"}, Texto<&TSucessaoVinc::nrInsc>},
    {{"matricAnt"}, Texto<&TSucessaoVinc::matricAnt>},
    {{"dtTransf", "0"}, Data<&TSucessaoVinc::dtTransf>},
    {{"observacao"}, Texto<&TSucessaoVinc::observacao>},
};
// Older names, same fields: cnpjEmpregAnt goes to nrInsc and tpInscAnt to tpInsc, so the code
// after the reading need not know which layout the data came from.
const TCampo<TSucessaoVinc> kSucessaoVinc2[] = {
    {{"tpInscAnt", "1"}, Codigo<&TSucessaoVinc::tpInsc, StrToTpInsc>},
    {{"cnpjEmpregAnt"}, Texto<&TSucessaoVinc::nrInsc>},
    {{"matricAnt"}, Texto<&TSucessaoVinc::matricAnt>},
    {{"dtTransf", "0"}, Data<&TSucessaoVinc::dtTransf>},
    {{"observacao"}, Texto<&TSucessaoVinc::observacao>},
};
const TCampo<TtransfDom> kTransfDom[] = {
    {{"cpfSubstituido"}, Texto<&TtransfDom::cpfSubstituido>},
    {{"matricAnt"}, Texto<&TtransfDom::matricAnt>},
    {{"dtTransf", "0"}, Data<&TtransfDom::dtTransf>},
};
const TCampo<TMudancaCPF> kMudancaCPF[] = {
    {{"cpfAnt"}, Texto<&TMudancaCPF::cpfAnt>},
    {{"matricAnt"}, Texto<&TMudancaCPF::matricAnt>},
    {{"dtAltCPF", "0"}, Data<&TMudancaCPF::dtAltCPF>},
    {{"observacao"}, Texto<&TMudancaCPF::observacao>},
};
// A leave without a reason gets the code "00" here, because it only describes the state of the
// contract. The table of the leave event itself gives no such default.
const TCampo<TAfastamento> kAfastamento[] = {
    {{"dtIniAfast", "0"}, Data<&TAfastamento::dtIniAfast>},
    {{"codMotAfast", "00"}, Codigo<&TAfastamento::codMotAfast, StrToCodMotAfast>},
};
const TCampo<TDesligamento> kDesligamento[] = {
    {{"dtDeslig", "0"}, Data<&TDesligamento::dtDeslig>},
};
const TCampo<Tcessao> kCessao[] = {
    {{"dtIniCessao", "0"}, Data<&Tcessao::dtIniCessao>},
};

// The plan both readers walk, in the INI's reading order.
void LeAdmissao(TEvtAdmissao& e, TLeitorDeGrupos& l, bool orgaoPublico) {
  // The identification comes before the worker and the contract. Paths are relative to
  // evtAdmissao, and the INI section names beside them let the same call serve either source.
  LeIdeEvento2(l, e.ideEvento, false);
  LeIdeEmpregador(l, e.ideEmpregador, orgaoPublico);

  TTrabalhador& t = e.trabalhador;
  l.Grupo("trabalhador", "trabalhador", {}, campos_do_trabalhador::kTrabalhador, t);
  // The same section is read a second time with another table, which keeps indPriEmpr out of the
  // shared kTrabalhador. Both tables fill the same object.
  l.Grupo("trabalhador", "trabalhador", {}, kPrimeiroEmprego, t);
  LeSecoesDoTrabalhador(l, t, "trabalhador", false);

  TVinculo& v = e.vinculo;
  l.Grupo("vinculo", "vinculo", {}, kVinculo, v);
  TInfoCeletista& celetista = v.infoRegimeTrab.infoCeletista;
  // Grupo tells whether the group was there. Without dtAdm there is no celetista contract, and
  // FGTS and trabTemporario are then not looked for, even if their sections exist. In the same way
  // ideTomadorServ is read only after a trabTemporario with its hipLeg.
  if (l.Grupo("infoCeletista", "vinculo/infoRegimeTrab/infoCeletista", Chave("dtAdm"), kInfoCeletista, celetista)) {
    l.Grupo("FGTS", "vinculo/infoRegimeTrab/infoCeletista/FGTS", {}, kFGTS, celetista.FGTS);
    if (l.Grupo("trabTemporario", "vinculo/infoRegimeTrab/infoCeletista/trabTemporario", Chave("hipLeg"),
                kTrabTemporario, celetista.trabTemporario))
      LeInscricao(l, "ideTomadorServ", "vinculo/infoRegimeTrab/infoCeletista/trabTemporario/ideTomadorServ", {},
                  celetista.trabTemporario.ideTomadorServ);
  }
  // This group and the list after it stand outside the condition above: they depend on their own
  // data and are taken even when infoCeletista or trabTemporario was not found.
  LeInscricao(l, "ideEstabVinc", "vinculo/infoRegimeTrab/infoCeletista/trabTemporario/ideEstabVinc",
              Chave("tpInsc"), celetista.trabTemporario.ideEstabVinc);
  l.Lista("ideTrabSubstituido", 1, "vinculo/infoRegimeTrab/infoCeletista/trabTemporario/ideTrabSubstituido",
          kIdeTrabSubstituido, celetista.trabTemporario.ideTrabSubstituido);
  // The presence test receives only the fields, but the apprentice's data changes with the layout.
  // The version is therefore copied into the lambda.
  const TVersaoeSocial versao = l.Versao;
  l.Grupo(
      "aprend", "vinculo/infoRegimeTrab/infoCeletista/aprend",
      [versao](const TFonteDeCampos& f) { return AprendInformado(f, versao); }, kAprend, celetista.aprend);
  // Each regime is recognised by its own key, dtAdm for infoCeletista and tpProv here. Nothing in
  // the plan makes them exclude each other.
  l.Grupo("infoEstatutario", "vinculo/infoRegimeTrab/infoEstatutario", Chave("tpProv"), kInfoEstatutario,
          v.infoRegimeTrab.infoEstatutario);

  TInfoContrato& contrato = v.infoContrato;
  // The contract, its pay and its duration are read without a key. The workplaces that follow each
  // need one, because a contract normally has just one of them.
  l.Grupo("infoContrato", "vinculo/infoContrato", {}, kInfoContrato, contrato);
  l.Grupo("remuneracao", "vinculo/infoContrato/remuneracao", {}, kRemuneracao, contrato.remuneracao);
  l.Grupo("duracao", "vinculo/infoContrato/duracao", {}, kDuracao, contrato.duracao);
  l.Grupo("localTrabGeral", "vinculo/infoContrato/localTrabalho/localTrabGeral", Chave("tpInsc"), kLocalTrabGeral,
          contrato.localTrabalho.localTrabGeral);
  l.Grupo("localTrabDom", "vinculo/infoContrato/localTrabalho/localTrabDom", Chave("tpLograd"), kLocalTrabDom,
          contrato.localTrabalho.localTrabDom);
  // The temporary domestic workplace has the same fields as localTrabDom, so it shares the table
  // and differs in section, path and target.
  l.Grupo("localTempDom", "vinculo/infoContrato/localTrabalho/localTempDom", Chave("tpLograd"), kLocalTrabDom,
          contrato.localTrabalho.localTempDom);
  l.Grupo("horContratual", "vinculo/infoContrato/horContratual", Chave("tpJornada"), kHorContratual,
          contrato.horContratual);
  // The hours are read by their own numbered sections, not inside a condition on horContratual.
  // The 2 is the width of the section number; filiacaoSindical, with 1, has a single digit.
  l.Lista("horario", 2, "vinculo/infoContrato/horContratual/horario", kHorario, contrato.horContratual.horario);
  l.Lista("filiacaoSindical", 1, "vinculo/infoContrato/filiacaoSindical", kFiliacaoSindical,
          contrato.filiacaoSindical);
  l.Grupo("alvaraJudicial", "vinculo/infoContrato/alvaraJudicial", Chave("nrProcJud"), kAlvaraJudicial,
          contrato.alvaraJudicial);
  l.Lista("observacoes", 2, "vinculo/infoContrato/observacoes", kObservacoes, contrato.observacoes);
  l.Lista("treiCap", 2, "vinculo/infoContrato/treiCap", kTreiCap, contrato.treiCap());

  // The version picks both the table and the key of presence: tpInsc from S-1.0 on, cnpjEmpregAnt
  // before. With the wrong branch the key would not be found under its name and the succession
  // would be lost.
  if (l.S1x())
    l.Grupo("sucessaoVinc", "vinculo/sucessaoVinc", Chave("tpInsc"), kSucessaoVincS1, v.sucessaoVinc);
  else
    l.Grupo("sucessaoVinc", "vinculo/sucessaoVinc", Chave("cnpjEmpregAnt"), kSucessaoVinc2, v.sucessaoVinc);
  // From here on the groups are optional facts about the contract, each recognised by one required
  // field. A section that lacks it, such as afastamento without dtIniAfast, counts as absent and
  // its other fields are not read.
  l.Grupo("transfDom", "vinculo/transfDom", Chave("cpfSubstituido"), kTransfDom, v.transfDom);
  l.Grupo("mudancaCPF", "vinculo/mudancaCPF", Chave("cpfAnt"), kMudancaCPF, v.mudancaCPF);
  l.Grupo("afastamento", "vinculo/afastamento", Chave("dtIniAfast"), kAfastamento, v.afastamento);
  l.Grupo("desligamento", "vinculo/desligamento", Chave("dtDeslig"), kDesligamento, v.desligamento);
  l.Grupo("cessao", "vinculo/cessao", Chave("dtIniCessao"), kCessao, v.cessao);

}

}  // namespace

bool TEvtAdmissao::LeINI(const QString& textoOuArquivo) { return LeINIPeloPlano(*this, textoOuArquivo, LeAdmissao); }

// The same plan serves the INI and the XML, so a field added to a table is read from both. It must
// also be added when the writer gains an element, or a document read and built again would lose
// it.
bool TEvtAdmissao::LeXML() {
  LeXMLPeloPlano(*this, u"evtAdmissao", LeAdmissao);
  // True only says that the reading came to its end; LeXMLPeloPlano gives no result that is looked
  // at here.
  return true;
}
