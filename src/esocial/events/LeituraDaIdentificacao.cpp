/*
 * Field tables and readers for the groups that identify an event, its employer, its worker and the
 * issuer of a certificate. Each table ties a key to the converter that stores its value in a
 * member, and the functions pass the tables to the reader they are given, which finds the values
 * in INI or XML. The ideEvento readers are layered: each reads the fields of its own level, then
 * hands the same object to a simpler level, so one group is visited more than once.
 */
#include "esocial/events/LeituraDaIdentificacao.h"

#include "esocial/framework/InscricaoNoEvento.h"

namespace {

using namespace campos;

const TCampo<TIdeEvento2> kRetificacao[] = {
    {{"indRetif", "1"}, Codigo<&TIdeEvento2::indRetif, StrToIndRetif>},
    {{"nrRecibo"}, Texto<&TIdeEvento2::nrRecibo>},
};
// Apart from kRetificacao so that LeIdeEvento2 can leave it out. LeIdeEvento4 does not pass
// through LeIdeEvento2, which is why kApuracao4 carries an indGuia of its own.
const TCampo<TIdeEvento2> kIndGuia[] = {
    {{"indGuia"}, Texto<&TIdeEvento2::indGuia>},
};
const TCampo<TIdeEvento> kIdeEvento[] = {
    {{"procEmi", "1"}, Codigo<&TIdeEvento::procEmi, StrToProcEmi>},
    {{"verProc"}, Texto<&TIdeEvento::verProc>},
};
const TCampo<TIdeEvento3> kApuracao3[] = {
    {{"indApuracao", "1"}, Codigo<&TIdeEvento3::indApuracao, StrToIndApuracao>},
    {{"perApur"}, Texto<&TIdeEvento3::perApur>},
};
const TCampo<TIdeEvento4> kApuracao4[] = {
    {{"indApuracao", "1"}, Codigo<&TIdeEvento4::indApuracao, StrToIndApuracao>},
    {{"perApur"}, Texto<&TIdeEvento4::perApur>},
    {{"indGuia"}, Texto<&TIdeEvento4::indGuia>},
};
// Serves the employer as well as LeInscricao: LeCampos takes the group type from the table, so a
// TIdeEmpregador binds as its TInscricao part.
const TCampo<TInscricao> kInscricao[] = {
    {{"tpInsc", "1"}, Codigo<&TInscricao::tpInsc, StrToTpInsc>},
    {{"nrInsc"}, Texto<&TInscricao::nrInsc>},
};
const TCampo<TIdeVinculo> kIdeVinculo[] = {
    {{"cpfTrab"}, Texto<&TIdeVinculo::cpfTrab>},
    {{"nisTrab"}, Texto<&TIdeVinculo::nisTrab>},
    {{"matricula"}, Texto<&TIdeVinculo::matricula>},
};
const TCampo<TIdeVinculo> kCodCateg[] = {
    {{"codCateg", "0"}, Inteiro<&TIdeVinculo::codCateg>},
};
// The INI names the council's number nrOc, the documents nrOC or nrOc: keys
// match without regard to case, so either spelling reads.
const TCampo<TEmitente> kEmitente[] = {
    {{"nmEmit"}, Texto<&TEmitente::nmEmit>},
    {{"ideOC", "1"}, CodigoExato<&TEmitente::ideOC, StrToIdeOC>},
    {{"nrOc"}, Texto<&TEmitente::nrOC>},
    {{"ufOC", "SP"}, Texto<&TEmitente::ufOC>},
};

}  // namespace

void LeIdeEvento(TLeitorDeGrupos& leitor, TIdeEvento& ideEvento) {
  leitor.Grupo("ideEvento", "ideEvento", {}, kIdeEvento, ideEvento);
}

void LeIdeEvento2(TLeitorDeGrupos& leitor, TIdeEvento2& ideEvento, bool comIndGuia) {
  leitor.Grupo("ideEvento", "ideEvento", {}, kRetificacao, ideEvento);
  if (comIndGuia) leitor.Grupo("ideEvento", "ideEvento", {}, kIndGuia, ideEvento);
  LeIdeEvento(leitor, ideEvento);
}

void LeIdeEvento3(TLeitorDeGrupos& leitor, TIdeEvento3& ideEvento) {
  leitor.Grupo("ideEvento", "ideEvento", {}, kApuracao3, ideEvento);
  LeIdeEvento2(leitor, ideEvento, true);
}

void LeIdeEvento4(TLeitorDeGrupos& leitor, TIdeEvento4& ideEvento) {
  leitor.Grupo("ideEvento", "ideEvento", {}, kApuracao4, ideEvento);
  LeIdeEvento(leitor, ideEvento);
}

void LeIdeEmpregador(TLeitorDeGrupos& leitor, TIdeEmpregador& ideEmpregador, bool orgaoPublico) {
  leitor.Grupo(QStringLiteral("ideEmpregador"), "ideEmpregador", {}, [&](const TFonteDeCampos& fonte) {
    // Must run before the test below, which needs nrInsc. In an INI without tpInsc this first
    // stores the default "1", and the kind found from the digits then replaces it.
    LeCampos(fonte, kInscricao, ideEmpregador);
    // Without its kind, an inscription of 11 digits is a CPF: never sent as
    // the root of a CNPJ it is not.
    if (!fonte.Preenchido("tpInsc")) ideEmpregador.tpInsc = TpInscPelosDigitos(ideEmpregador.nrInsc);
  });
  // Set outside the callback, so it holds even when the group was not read.
  ideEmpregador.OrgaoPublico = orgaoPublico;
}

void LeIdeVinculo(TLeitorDeGrupos& leitor, TIdeVinculo& ideVinculo) {
  LeIdeVinculoSemCategoria(leitor, ideVinculo);
  leitor.Grupo("ideVinculo", "ideVinculo", {}, kCodCateg, ideVinculo);
}

void LeIdeVinculoSemCategoria(TLeitorDeGrupos& leitor, TIdeVinculo& ideVinculo) {
  leitor.Grupo("ideVinculo", "ideVinculo", {}, kIdeVinculo, ideVinculo);
}

// The result of Grupo is dropped: when the group is not read, `inscricao` keeps what it held and
// the caller is not told.
void LeInscricao(TLeitorDeGrupos& leitor, const QString& secao, const char* caminho, const TPresenca& presenca,
                 TInscricao& inscricao) {
  leitor.Grupo(secao, caminho, presenca, kInscricao, inscricao);
}

// Takes the source instead of the reader, so it is called from inside the callback of the group
// that holds the issuer.
void LeEmitente(const TFonteDeCampos& fonte, TEmitente& emitente) { LeCampos(fonte, kEmitente, emitente); }
