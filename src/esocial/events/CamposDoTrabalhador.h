#pragma once

// The INI and XML rows of the worker's groups that every worker event reads
// the same way (S-2200, S-2205, S-2300): one table per group.
#include "esocial/events/LeituraDeCampos.h"
#include "esocial/framework/GruposTrabalhador.h"

namespace campos_do_trabalhador {

using namespace campos;

inline const TCampo<TTrabalhador> kTrabalhador[] = {
    {{"cpfTrab"}, Texto<&TTrabalhador::cpfTrab>},
    {{"nisTrab"}, Texto<&TTrabalhador::nisTrab>},
    {{"nmTrab"}, Texto<&TTrabalhador::nmTrab>},
    {{"sexo"}, Texto<&TTrabalhador::sexo>},
    {{"racaCor", "1"}, Inteiro<&TTrabalhador::racaCor>},
    {{"estCiv", "1"}, Inteiro<&TTrabalhador::estCiv>},
    {{"grauInstr", "01"}, Texto<&TTrabalhador::grauInstr>},
    {{"nmSoc"}, Texto<&TTrabalhador::nmSoc>},
};
inline const TCampo<TNascimento> kNascimento[] = {
    {{"dtNascto", "0"}, Data<&TNascimento::dtNascto>},
    {{"codMunic", "0"}, Inteiro<&TNascimento::codMunic>},
    {{"uf", "SP"}, Texto<&TNascimento::uf>},
    {{"paisNascto"}, Texto<&TNascimento::paisNascto>},
    {{"paisNac"}, Texto<&TNascimento::paisNac>},
    {{"nmMae"}, Texto<&TNascimento::nmMae>},
    {{"nmPai"}, Texto<&TNascimento::nmPai>},
};

inline const TCampo<TCTPS> kCTPS[] = {
    {{"nrCtps"}, Texto<&TCTPS::nrCtps>},
    {{"serieCtps"}, Texto<&TCTPS::serieCtps>},
    {{"ufCtps", "SP"}, Texto<&TCTPS::ufCtps>},
};

inline const TCampo<TRIC> kRIC[] = {
    {{"nrRic"}, Texto<&TRIC::nrRic>},
    {{"orgaoEmissor"}, Texto<&TRIC::orgaoEmissor>},
    {{"dtExped", "0"}, Data<&TRIC::dtExped>},
};

inline const TCampo<TRG> kRG[] = {
    {{"nrRg"}, Texto<&TRG::nrRg>},
    {{"orgaoEmissor"}, Texto<&TRG::orgaoEmissor>},
    {{"dtExped", "0"}, Data<&TRG::dtExped>},
};

inline const TCampo<TRNE> kRNE[] = {
    {{"nrRne"}, Texto<&TRNE::nrRne>},
    {{"orgaoEmissor"}, Texto<&TRNE::orgaoEmissor>},
    {{"dtExped", "0"}, Data<&TRNE::dtExped>},
};

inline const TCampo<TOC> kOC[] = {
    {{"nrOc"}, Texto<&TOC::nrOc>},
    {{"orgaoEmissor"}, Texto<&TOC::orgaoEmissor>},
    {{"dtExped", "0"}, Data<&TOC::dtExped>},
    {{"dtValid", "0"}, Data<&TOC::dtValid>},
};

inline const TCampo<TCNH> kCNH[] = {
    {{"nrRegCnh"}, Texto<&TCNH::nrRegCnh>},
    {{"dtExped", "0"}, Data<&TCNH::dtExped>},
    {{"ufCnh", "SP"}, Texto<&TCNH::ufCnh>},
    {{"dtValid", "0"}, Data<&TCNH::dtValid>},
    {{"dtPriHab", "0"}, Data<&TCNH::dtPriHab>},
    {{"categoriaCnh", "A"}, Codigo<&TCNH::categoriaCnh, StrToCategoriaCnh>},
};

inline const TCampo<TBrasil> kBrasil[] = {
    {{"tpLograd"}, Texto<&TBrasil::tpLograd>},
    {{"dscLograd"}, Texto<&TBrasil::dscLograd>},
    {{"nrLograd"}, Texto<&TBrasil::nrLograd>},
    {{"complemento"}, Texto<&TBrasil::complemento>},
    {{"bairro"}, Texto<&TBrasil::bairro>},
    {{"cep"}, Texto<&TBrasil::cep>},
    {{"codMunic", "0"}, Inteiro<&TBrasil::codMunic>},
    {{"uf", "SP"}, Texto<&TBrasil::uf>},
};

inline const TCampo<TExterior> kExterior[] = {
    {{"paisResid"}, Texto<&TExterior::paisResid>},
    {{"dscLograd"}, Texto<&TExterior::dscLograd>},
    {{"nrLograd"}, Texto<&TExterior::nrLograd>},
    {{"complemento"}, Texto<&TExterior::complemento>},
    {{"bairro"}, Texto<&TExterior::bairro>},
    {{"nmCid"}, Texto<&TExterior::nmCid>},
    {{"codPostal"}, Texto<&TExterior::codPostal>},
};

inline const TCampo<TTrabEstrangeiro> kTrabEstrangeiro[] = {
    {{"dtChegada", "0"}, Data<&TTrabEstrangeiro::dtChegada>},
    {{"classTrabEstrang", "1"}, Codigo<&TTrabEstrangeiro::classTrabEstrang, StrToClassTrabEstrang>},
    {{"casadoBr", "S"}, Texto<&TTrabEstrangeiro::casadoBr>},
    {{"filhosBr", "S"}, Texto<&TTrabEstrangeiro::filhosBr>},
};

inline const TCampo<TtrabImig> kTrabImig[] = {
    {{"tmpResid", "0"}, Codigo<&TtrabImig::tmpResid, StrToTmpResid>},
    {{"condIng", "0"}, Codigo<&TtrabImig::condIng, StrToCondIng>},
};

// An indicator nobody gave is "N": a described worker has only the
// disabilities the text names.
inline const TCampo<TInfoDeficiencia> kInfoDeficiencia[] = {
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
inline const TCampo<TDependenteCollectionItem> kDependente[] = {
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

inline const TCampo<TAposentadoria> kAposentadoria[] = {
    {{"trabAposent", "S"}, Codigo<&TAposentadoria::trabAposent, StrToSimNao>},
};

// What is not given stays empty: a one-letter text is no telephone or e-mail.
inline const TCampo<TContatoTrabalhador> kContato[] = {
    {{"fonePrinc"}, Texto<&TContatoTrabalhador::fonePrinc>},
    {{"foneAlternat"}, Texto<&TContatoTrabalhador::foneAlternat>},
    {{"emailPrinc"}, Texto<&TContatoTrabalhador::emailPrinc>},
    {{"emailAlternat"}, Texto<&TContatoTrabalhador::emailAlternat>},
};

}  // namespace campos_do_trabalhador

// The worker's sections after its own: nascimento, the documents, the
// address, the foreigner's or immigrant's data, disabilities, dependants,
// retirement and contact, under `caminho` in the XML. trabImig is read
// always when `trabImigSempre`, else only when condIng is not "0". The
// address abroad is the one written when it names another country.
void LeSecoesDoTrabalhador(TLeitorDeGrupos& l, TTrabalhador& t, const char* caminho, bool trabImigSempre);
