// S-2200 read from its INI text and back from its own XML: one plan of groups
// (INI section, path under evtAdmissao, presence) and one table per group.
#include "esocial/events/EvtAdmissao.h"
#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraPorPlano.h"

namespace {

using namespace campos;

const TCampo<TTrabalhador> kTrabalhador[] = {
    {{"cpfTrab"}, Texto<&TTrabalhador::cpfTrab>},
    {{"nisTrab"}, Texto<&TTrabalhador::nisTrab>},
    {{"nmTrab"}, Texto<&TTrabalhador::nmTrab>},
    {{"sexo"}, Texto<&TTrabalhador::sexo>},
    {{"racaCor", "1"}, Inteiro<&TTrabalhador::racaCor>},
    {{"estCiv", "1"}, Inteiro<&TTrabalhador::estCiv>},
    {{"grauInstr", "01"}, Texto<&TTrabalhador::grauInstr>},
    {{"indPriEmpr", "S"}, Codigo<&TTrabalhador::indPriEmpr, StrToSimNao>},
    {{"nmSoc"}, Texto<&TTrabalhador::nmSoc>},
};
const TCampo<TNascimento> kNascimento[] = {
    {{"dtNascto", "0"}, Data<&TNascimento::dtNascto>},
    {{"codMunic", "0"}, Inteiro<&TNascimento::codMunic>},
    {{"uf", "SP"}, Texto<&TNascimento::uf>},
    {{"paisNascto"}, Texto<&TNascimento::paisNascto>},
    {{"paisNac"}, Texto<&TNascimento::paisNac>},
    {{"nmMae"}, Texto<&TNascimento::nmMae>},
    {{"nmPai"}, Texto<&TNascimento::nmPai>},
};
const TCampo<TCTPS> kCTPS[] = {
    {{"nrCtps"}, Texto<&TCTPS::nrCtps>},
    {{"serieCtps"}, Texto<&TCTPS::serieCtps>},
    {{"ufCtps", "SP"}, Texto<&TCTPS::ufCtps>},
};
const TCampo<TRIC> kRIC[] = {
    {{"nrRic"}, Texto<&TRIC::nrRic>},
    {{"orgaoEmissor"}, Texto<&TRIC::orgaoEmissor>},
    {{"dtExped", "0"}, Data<&TRIC::dtExped>},
};
const TCampo<TRG> kRG[] = {
    {{"nrRg"}, Texto<&TRG::nrRg>},
    {{"orgaoEmissor"}, Texto<&TRG::orgaoEmissor>},
    {{"dtExped", "0"}, Data<&TRG::dtExped>},
};
const TCampo<TRNE> kRNE[] = {
    {{"nrRne"}, Texto<&TRNE::nrRne>},
    {{"orgaoEmissor"}, Texto<&TRNE::orgaoEmissor>},
    {{"dtExped", "0"}, Data<&TRNE::dtExped>},
};
const TCampo<TOC> kOC[] = {
    {{"nrOc"}, Texto<&TOC::nrOc>},
    {{"orgaoEmissor"}, Texto<&TOC::orgaoEmissor>},
    {{"dtExped", "0"}, Data<&TOC::dtExped>},
    {{"dtValid", "0"}, Data<&TOC::dtValid>},
};
const TCampo<TCNH> kCNH[] = {
    {{"nrRegCnh"}, Texto<&TCNH::nrRegCnh>},
    {{"dtExped", "0"}, Data<&TCNH::dtExped>},
    {{"ufCnh", "SP"}, Texto<&TCNH::ufCnh>},
    {{"dtValid", "0"}, Data<&TCNH::dtValid>},
    {{"dtPriHab", "0"}, Data<&TCNH::dtPriHab>},
    {{"categoriaCnh", "A"}, Codigo<&TCNH::categoriaCnh, StrToCategoriaCnh>},
};
const TCampo<TBrasil> kBrasil[] = {
    {{"tpLograd"}, Texto<&TBrasil::tpLograd>},
    {{"dscLograd"}, Texto<&TBrasil::dscLograd>},
    {{"nrLograd"}, Texto<&TBrasil::nrLograd>},
    {{"complemento"}, Texto<&TBrasil::complemento>},
    {{"bairro"}, Texto<&TBrasil::bairro>},
    {{"cep"}, Texto<&TBrasil::cep>},
    {{"codMunic", "0"}, Inteiro<&TBrasil::codMunic>},
    {{"uf", "SP"}, Texto<&TBrasil::uf>},
};
const TCampo<TExterior> kExterior[] = {
    {{"paisResid"}, Texto<&TExterior::paisResid>},
    {{"dscLograd"}, Texto<&TExterior::dscLograd>},
    {{"nrLograd"}, Texto<&TExterior::nrLograd>},
    {{"complemento"}, Texto<&TExterior::complemento>},
    {{"bairro"}, Texto<&TExterior::bairro>},
    {{"nmCid"}, Texto<&TExterior::nmCid>},
    {{"codPostal"}, Texto<&TExterior::codPostal>},
};
const TCampo<TTrabEstrangeiro> kTrabEstrangeiro[] = {
    {{"dtChegada", "0"}, Data<&TTrabEstrangeiro::dtChegada>},
    {{"classTrabEstrang", "1"}, Codigo<&TTrabEstrangeiro::classTrabEstrang, StrToClassTrabEstrang>},
    {{"casadoBr", "S"}, Texto<&TTrabEstrangeiro::casadoBr>},
    {{"filhosBr", "S"}, Texto<&TTrabEstrangeiro::filhosBr>},
};
const TCampo<TtrabImig> kTrabImig[] = {
    {{"tmpResid", "0"}, Codigo<&TtrabImig::tmpResid, StrToTmpResid>},
    {{"condIng", "0"}, Codigo<&TtrabImig::condIng, StrToCondIng>},
};
// An indicator nobody gave is "N": a described worker has only the
// disabilities the text names.
const TCampo<TInfoDeficiencia> kInfoDeficiencia[] = {
    {{"defFisica", "N"}, Codigo<&TInfoDeficiencia::defFisica, StrToSimNao>},
    {{"defVisual", "N"}, Codigo<&TInfoDeficiencia::defVisual, StrToSimNao>},
    {{"defAuditiva", "N"}, Codigo<&TInfoDeficiencia::defAuditiva, StrToSimNao>},
    {{"defMental", "N"}, Codigo<&TInfoDeficiencia::defMental, StrToSimNao>},
    {{"defIntelectual", "N"}, Codigo<&TInfoDeficiencia::defIntelectual, StrToSimNao>},
    {{"reabReadap", "N"}, Codigo<&TInfoDeficiencia::reabReadap, StrToSimNao>},
    {{"infoCota", "S"}, Codigo<&TInfoDeficiencia::infoCota, StrToSimNaoFacultativo>},
    {{"observacao"}, Texto<&TInfoDeficiencia::observacao>},
};
// The first field stops the list. A dependant able to work is the rule.
const TCampo<TDependenteCollectionItem> kDependente[] = {
    {{"nmDep"}, Texto<&TDependenteCollectionItem::nmDep>},
    {{"tpDep"}, Codigo<&TDependenteCollectionItem::tpDep, StrToTpDep>},
    {{"dtNascto", "0"}, Data<&TDependenteCollectionItem::dtNascto>},
    {{"cpfDep"}, Texto<&TDependenteCollectionItem::cpfDep>},
    {{"sexoDep"}, Texto<&TDependenteCollectionItem::sexoDep>},
    {{"depIRRF", "S"}, Codigo<&TDependenteCollectionItem::depIRRF, StrToSimNao>},
    {{"depSF", "S"}, Codigo<&TDependenteCollectionItem::depSF, StrToSimNao>},
    {{"incTrab", "N"}, Codigo<&TDependenteCollectionItem::incTrab, StrToSimNao>},
    {{"descrDep"}, Texto<&TDependenteCollectionItem::descrDep>},
};
const TCampo<TAposentadoria> kAposentadoria[] = {
    {{"trabAposent", "S"}, Codigo<&TAposentadoria::trabAposent, StrToSimNao>},
};
// What is not given stays empty: a one-letter text is no telephone or e-mail.
const TCampo<TContatoTrabalhador> kContato[] = {
    {{"fonePrinc"}, Texto<&TContatoTrabalhador::fonePrinc>},
    {{"foneAlternat"}, Texto<&TContatoTrabalhador::foneAlternat>},
    {{"emailPrinc"}, Texto<&TContatoTrabalhador::emailPrinc>},
    {{"emailAlternat"}, Texto<&TContatoTrabalhador::emailAlternat>},
};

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
const TCampo<TAprend> kAprend[] = {
    {{"indAprend", "1"}, Codigo<&TAprend::indAprend, StrToIndAprend>},
    {{"cnpjEntQual"}, Texto<&TAprend::cnpjEntQual>},
    {{"tpInsc", "1"}, Codigo<&TAprend::tpInsc, StrToTpInsc, TAprend>},
    {{"nrInsc"}, Texto<&TAprend::nrInsc, TAprend>},
    {{"cnpjPrat"}, Texto<&TAprend::cnpjPrat>},
};
const TCampo<TInfoEstatutario> kInfoEstatutario[] = {
    {{"indProvim", "1"}, Codigo<&TInfoEstatutario::indProvim, StrToIndProvim>},
    {{"tpProv", "1"}, Codigo<&TInfoEstatutario::tpProv, StrToTpProv>},
    {{"dtNomeacao", "0"}, Data<&TInfoEstatutario::dtNomeacao>},
    {{"dtPosse", "0"}, Data<&TInfoEstatutario::dtPosse>},
    {{"dtExercicio", "0"}, Data<&TInfoEstatutario::dtExercicio>},
    {{"tpPlanRP", "1"}, Codigo<&TInfoEstatutario::tpPlanRP, StrToTpPlanRP>},
    {{"nrProcJud", nullptr, "infoDecJud/nrProcJud"},
     [](TInfoEstatutario& e, const TFonteDeCampos& f, const TChave& k) {
       if (const auto v = f.Texto(k)) e.infoDecJud.nrProcJud = *v;
     }},
    {{"indTetoRGPS"}, Codigo<&TInfoEstatutario::indTetoRGPS, StrToSimNaoFacultativo>},
    {{"indAbonoPerm"}, Codigo<&TInfoEstatutario::indAbonoPerm, StrToSimNaoFacultativo>},
    {{"dtIniAbono", "0"}, Data<&TInfoEstatutario::dtIniAbono>},
};

const TCampo<TInfoContrato> kInfoContrato[] = {
    {{"codCargo"}, Texto<&TInfoContrato::codCargo>},
    {{"codFuncao"}, Texto<&TInfoContrato::codFuncao>},
    {{"codCateg", "0"}, Inteiro<&TInfoContrato::codCateg>},
    {{"codCarreira"}, Texto<&TInfoContrato::codCarreira>},
    {{"dtIngrCarr", "0"}, Data<&TInfoContrato::dtIngrCarr>},
    {{"nmCargo"}, Texto<&TInfoContrato::nmCargo>},
    {{"CBOCargo"}, Texto<&TInfoContrato::CBOCargo>},
    {{"dtIngrCargo", "0"}, Data<&TInfoContrato::dtIngrCargo>},
    {{"nmFuncao"}, Texto<&TInfoContrato::nmFuncao>},
    {{"CBOFuncao"}, Texto<&TInfoContrato::CBOFuncao>},
    {{"acumCargo"}, Codigo<&TInfoContrato::acumCargo, StrToSimNaoFacultativo>},
};
const TCampo<TRemuneracao> kRemuneracao[] = {
    {{"vrSalFx"}, Decimal<&TRemuneracao::vrSalFx>},
    {{"undSalFixo"}, Codigo<&TRemuneracao::undSalFixo, StrToUndSalFixo>},
    {{"dscSalVar"}, Texto<&TRemuneracao::dscSalVar>},
};
const TCampo<TDuracao> kDuracao[] = {
    {{"tpContr", "1"}, Codigo<&TDuracao::tpContr, StrToTpContr>},
    {{"dtTerm", "0"}, Data<&TDuracao::dtTerm>},
    {{"clauAssec", "S"}, Codigo<&TDuracao::clauAssec, StrToSimNao>},
    {{"objDet"}, Texto<&TDuracao::objDet>},
};
const TCampo<TLocalTrabGeral> kLocalTrabGeral[] = {
    {{"tpInsc", "1"}, Codigo<&TLocalTrabGeral::tpInsc, StrToTpInsc>},
    {{"nrInsc"}, Texto<&TLocalTrabGeral::nrInsc>},
    {{"descComp"}, Texto<&TLocalTrabGeral::descComp>},
};
const TCampo<TLocalTrabDom> kLocalTrabDom[] = {
    {{"tpLograd"}, Texto<&TLocalTrabDom::tpLograd>},
    {{"dscLograd"}, Texto<&TLocalTrabDom::dscLograd>},
    {{"nrLograd"}, Texto<&TLocalTrabDom::nrLograd>},
    {{"complemento"}, Texto<&TLocalTrabDom::complemento>},
    {{"bairro"}, Texto<&TLocalTrabDom::bairro>},
    {{"cep"}, Texto<&TLocalTrabDom::cep>},
    {{"CodMunic", "0"}, Inteiro<&TLocalTrabDom::codMunic>},
    {{"uf", "SP"}, Texto<&TLocalTrabDom::uf>},
};
const TCampo<THorContratual> kHorContratual[] = {
    {{"qtdHrsSem", "0"}, Decimal<&THorContratual::qtdHrsSem>},
    {{"tpJornada", "1"}, Codigo<&THorContratual::tpJornada, StrToTpJornada>},
    {{"dscTpJorn"}, Texto<&THorContratual::dscTpJorn>},
    {{"dscJorn"}, Texto<&THorContratual::dscJorn>},
    {{"tmpParc", "0"}, Codigo<&THorContratual::tmpParc, StrToTmpParc>},
    {{"horNoturno", "S"}, Codigo<&THorContratual::horNoturno, StrToSimNao>},
};
const TCampo<THorarioCollectionItem> kHorario[] = {
    {{"dia"}, Codigo<&THorarioCollectionItem::dia, StrToDia>},
    {{"codHorContrat"}, Texto<&THorarioCollectionItem::codHorContrat>},
};
const TCampo<TFiliacaoSindicalItem> kFiliacaoSindical[] = {
    {{"cnpjSindTrab"}, Texto<&TFiliacaoSindicalItem::cnpjSindTrab>},
};
const TCampo<TAlvaraJudicial> kAlvaraJudicial[] = {
    {{"nrProcJud"}, Texto<&TAlvaraJudicial::nrProcJud>},
};
const TCampo<TObservacoesCollectionItem> kObservacoes[] = {
    {{"observacao"}, Texto<&TObservacoesCollectionItem::observacao>},
};
const TCampo<TtreiCapCollectionItem> kTreiCap[] = {
    {{"codTreiCap"}, Inteiro<&TtreiCapCollectionItem::codTreiCap>},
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

// From S-1.2 an apprentice hired directly names the qualifying entity
// (indAprend 1 with cnpjEntQual); otherwise the inscription decides.
bool AprendInformado(const TFonteDeCampos& f, TVersaoeSocial versao) {
  if (versao < TVersaoeSocial::veS01_02_00) return f.Preenchido("tpInsc");
  const QString indAprend = f.Texto(TChave{"indAprend", "1"}).value_or(QStringLiteral("1"));
  return indAprend == QLatin1String("1") ? f.Preenchido("cnpjEntQual") : f.Preenchido("tpInsc");
}

// The plan both readers walk, in the INI's reading order.
void LeAdmissao(TEvtAdmissao& e, TLeitorDeGrupos& l, bool orgaoPublico) {
  LeIdeEvento2(l, e.ideEvento, false);
  LeIdeEmpregador(l, e.ideEmpregador, orgaoPublico);

  TTrabalhador& t = e.trabalhador;
  l.Grupo("trabalhador", "trabalhador", {}, kTrabalhador, t);
  l.Grupo("nascimento", "trabalhador/nascimento", {}, kNascimento, t.nascimento);
  l.Grupo("CTPS", "trabalhador/documentos/CTPS", Chave("nrCtps"), kCTPS, t.documentos.CTPS);
  l.Grupo("RIC", "trabalhador/documentos/RIC", Chave("nrRic"), kRIC, t.documentos.RIC);
  l.Grupo("RG", "trabalhador/documentos/RG", Chave("nrRg"), kRG, t.documentos.RG);
  l.Grupo("RNE", "trabalhador/documentos/RNE", Chave("nrRne"), kRNE, t.documentos.RNE);
  l.Grupo("OC", "trabalhador/documentos/OC", Chave("nrOc"), kOC, t.documentos.OC);
  l.Grupo("CNH", "trabalhador/documentos/CNH", Chave("nrRegCnh"), kCNH, t.documentos.CNH);
  l.Grupo("enderecoBrasil", "trabalhador/endereco/brasil", Chave("tpLograd"), kBrasil, t.endereco.brasil);
  l.Grupo("enderecoExterior", "trabalhador/endereco/exterior", Chave("paisResid"), kExterior, t.endereco.exterior);
  l.Grupo("trabEstrangeiro", "trabalhador/trabEstrangeiro", Chave("dtChegada"), kTrabEstrangeiro,
          t.trabEstrangeiro);
  l.Grupo(
      "trabImig", "trabalhador/trabImig",
      [](const TFonteDeCampos& f) { return f.Texto(TChave{"condIng", "0"}).value_or(QString()) != QLatin1String("0"); },
      kTrabImig, t.trabImig);
  l.Grupo("infoDeficiencia", "trabalhador/infoDeficiencia", Chave("defFisica"), kInfoDeficiencia,
          t.infoDeficiencia);
  l.Lista("dependente", 2, "trabalhador/dependente", kDependente, t.dependente);
  l.Grupo("aposentadoria", "trabalhador/aposentadoria", Chave("trabAposent"), kAposentadoria, t.aposentadoria);
  // A worker reached by e-mail alone has a contact too.
  l.Grupo(
      "contato", "trabalhador/contato",
      [](const TFonteDeCampos& f) { return f.Preenchido("fonePrinc") || f.Preenchido("emailPrinc"); }, kContato,
      t.contato);

  TVinculo& v = e.vinculo;
  l.Grupo("vinculo", "vinculo", {}, kVinculo, v);
  TInfoCeletista& celetista = v.infoRegimeTrab.infoCeletista;
  if (l.Grupo("infoCeletista", "vinculo/infoRegimeTrab/infoCeletista", Chave("dtAdm"), kInfoCeletista, celetista)) {
    l.Grupo("FGTS", "vinculo/infoRegimeTrab/infoCeletista/FGTS", {}, kFGTS, celetista.FGTS);
    if (l.Grupo("trabTemporario", "vinculo/infoRegimeTrab/infoCeletista/trabTemporario", Chave("hipLeg"),
                kTrabTemporario, celetista.trabTemporario))
      LeInscricao(l, "ideTomadorServ", "vinculo/infoRegimeTrab/infoCeletista/trabTemporario/ideTomadorServ", {},
                  celetista.trabTemporario.ideTomadorServ);
  }
  LeInscricao(l, "ideEstabVinc", "vinculo/infoRegimeTrab/infoCeletista/trabTemporario/ideEstabVinc",
              Chave("tpInsc"), celetista.trabTemporario.ideEstabVinc);
  l.Lista("ideTrabSubstituido", 1, "vinculo/infoRegimeTrab/infoCeletista/trabTemporario/ideTrabSubstituido",
          kIdeTrabSubstituido, celetista.trabTemporario.ideTrabSubstituido);
  const TVersaoeSocial versao = l.Versao;
  l.Grupo(
      "aprend", "vinculo/infoRegimeTrab/infoCeletista/aprend",
      [versao](const TFonteDeCampos& f) { return AprendInformado(f, versao); }, kAprend, celetista.aprend);
  l.Grupo("infoEstatutario", "vinculo/infoRegimeTrab/infoEstatutario", Chave("tpProv"), kInfoEstatutario,
          v.infoRegimeTrab.infoEstatutario);

  TInfoContrato& contrato = v.infoContrato;
  l.Grupo("infoContrato", "vinculo/infoContrato", {}, kInfoContrato, contrato);
  l.Grupo("remuneracao", "vinculo/infoContrato/remuneracao", {}, kRemuneracao, contrato.remuneracao);
  l.Grupo("duracao", "vinculo/infoContrato/duracao", {}, kDuracao, contrato.duracao);
  l.Grupo("localTrabGeral", "vinculo/infoContrato/localTrabalho/localTrabGeral", Chave("tpInsc"), kLocalTrabGeral,
          contrato.localTrabalho.localTrabGeral);
  l.Grupo("localTrabDom", "vinculo/infoContrato/localTrabalho/localTrabDom", Chave("tpLograd"), kLocalTrabDom,
          contrato.localTrabalho.localTrabDom);
  l.Grupo("localTempDom", "vinculo/infoContrato/localTrabalho/localTempDom", Chave("tpLograd"), kLocalTrabDom,
          contrato.localTrabalho.localTempDom);
  l.Grupo("horContratual", "vinculo/infoContrato/horContratual", Chave("tpJornada"), kHorContratual,
          contrato.horContratual);
  l.Lista("horario", 2, "vinculo/infoContrato/horContratual/horario", kHorario, contrato.horContratual.horario);
  l.Lista("filiacaoSindical", 1, "vinculo/infoContrato/filiacaoSindical", kFiliacaoSindical,
          contrato.filiacaoSindical);
  l.Grupo("alvaraJudicial", "vinculo/infoContrato/alvaraJudicial", Chave("nrProcJud"), kAlvaraJudicial,
          contrato.alvaraJudicial);
  l.Lista("observacoes", 2, "vinculo/infoContrato/observacoes", kObservacoes, contrato.observacoes);
  l.Lista("treiCap", 2, "vinculo/infoContrato/treiCap", kTreiCap, contrato.treiCap());

  if (l.S1x())
    l.Grupo("sucessaoVinc", "vinculo/sucessaoVinc", Chave("tpInsc"), kSucessaoVincS1, v.sucessaoVinc);
  else
    l.Grupo("sucessaoVinc", "vinculo/sucessaoVinc", Chave("cnpjEmpregAnt"), kSucessaoVinc2, v.sucessaoVinc);
  l.Grupo("transfDom", "vinculo/transfDom", Chave("cpfSubstituido"), kTransfDom, v.transfDom);
  l.Grupo("mudancaCPF", "vinculo/mudancaCPF", Chave("cpfAnt"), kMudancaCPF, v.mudancaCPF);
  l.Grupo("afastamento", "vinculo/afastamento", Chave("dtIniAfast"), kAfastamento, v.afastamento);
  l.Grupo("desligamento", "vinculo/desligamento", Chave("dtDeslig"), kDesligamento, v.desligamento);
  l.Grupo("cessao", "vinculo/cessao", Chave("dtIniCessao"), kCessao, v.cessao);

  // The address abroad is the one written when it names another country.
  const QString pais = t.endereco.exterior.paisResid.trimmed();
  t.Estrangeiro = !pais.isEmpty() && pais != QLatin1String("105");
}

}  // namespace

bool TEvtAdmissao::LeINI(const QString& textoOuArquivo) { return LeINIPeloPlano(*this, textoOuArquivo, LeAdmissao); }

bool TEvtAdmissao::LeXML() {
  LeXMLPeloPlano(*this, u"evtAdmissao", LeAdmissao);
  return true;
}
