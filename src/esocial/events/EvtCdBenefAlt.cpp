/*
 * Writes a change of a beneficiary's registration as XML and fills it from INI text. Writing goes
 * from GeraXML through the alteracao group to the personal data, then the address and the
 * dependants. Reading follows the plan in LeCdBefenAlt, which uses a table for each plain group
 * and shared readers for the address and the dependants. Both directions work on the same members,
 * so a new field needs an entry in the writing table and in the reading one.
 */
#include "esocial/events/EvtCdBenefAlt.h"

#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraDoBeneficiario.h"
#include "esocial/events/LeituraPorPlano.h"
#include "esocial/framework/EscritaDeGrupos.h"

using namespace s2405;

namespace {

using T = TTipoCampoXML;

// estCiv is written only from 1 to 5: 3 goes out, while 0, the value for a missing key, and 6
// leave the element out. racaCor has no such test, so its 0 is passed on.
const TElemento<TDadosBenef> kDadosBenef[] = {
    {T::tcTexto, "nmBenefic", 2, 70, 1, [](const TDadosBenef& d) -> QVariant { return d.nmBenefic; }},
    {T::tcTexto, "sexo", 1, 1, 1, [](const TDadosBenef& d) -> QVariant { return d.sexo; }},
    {T::tcInteiro, "racaCor", 1, 1, 1, [](const TDadosBenef& d) -> QVariant { return d.racaCor; }},
    {T::tcInteiro, "estCiv", 1, 1, 0, [](const TDadosBenef& d) -> QVariant { return d.estCiv; },
     [](const TDadosBenef& d, const TContextoDaEscrita&) { return d.estCiv >= 1 && d.estCiv <= 5; }},
    {T::tcTexto, "incFisMen", 1, 1, 1, [](const TDadosBenef& d) -> QVariant { return SimNaoToStr(d.incFisMen); }},
};

using namespace campos;

const TCampo<TIdeBenef> kLeituraIdeBenef[] = {
    {{"cpfBenef"}, Texto<&TIdeBenef::cpfBenef>},
};
// The fields of dadosBenef are nested in the XML but come from an INI section of their own, so
// they are not listed here.
const TCampo<TAlteracao> kLeituraAlteracao[] = {
    {{"dtAlteracao", "0"}, Data<&TAlteracao::dtAlteracao>},
};
// A race or an incapacity nobody typed is no fact: race stays 0, which the
// validation refuses, and incapacity reads "N".
const TCampo<TDadosBenef> kLeituraDadosBenef[] = {
    {{"nmBenefic"}, Texto<&TDadosBenef::nmBenefic>},
    {{"sexo"}, Texto<&TDadosBenef::sexo>},
    {{"racaCor", "0"}, Inteiro<&TDadosBenef::racaCor>},
    {{"estCiv", "0"}, Inteiro<&TDadosBenef::estCiv>},
    {{"incFisMen", "N"}, Codigo<&TDadosBenef::incFisMen, StrToSimNao>},
};

// The parent groups come before the nested ones; d refers into the event, so the later calls fill
// alteracao itself.
void LeCdBenefAlt(TEvtCdBenefAlt& e, TLeitorDeGrupos& l, bool orgaoPublico) {
  LeIdeEvento2(l, e.ideEvento, false);
  LeIdeEmpregador(l, e.ideEmpregador, orgaoPublico);
  l.Grupo("ideBenef", "ideBenef", {}, kLeituraIdeBenef, e.ideBenef);
  l.Grupo("alteracao", "alteracao", {}, kLeituraAlteracao, e.alteracao);
  TDadosBenef& d = e.alteracao.dadosBenef;
  l.Grupo("dadosBenef", "alteracao/dadosBenef", {}, kLeituraDadosBenef, d);
  // The address may come from either of two sections, each with its own key: dscLograd for
  // "brasil" and paisResid for "exterior". Both readings go to the same endereco.
  LeEnderecoDoBeneficiario(l, "brasil", "exterior", "alteracao/dadosBenef/endereco", Chave("dscLograd"),
                           Chave("paisResid"), d.endereco);
  LeDependentesDoBeneficio(l, "alteracao/dadosBenef/dependente", "incTrab", "S", d.dependente);
}

}  // namespace

bool TEvtCdBenefAlt::GeraXML() {
  return MontaXML(
      QStringLiteral("evtCdBenefAlt"), ideEmpregador, [this] { GeraIdeEvento2(ideEvento, true, true, false); },
      [this] {
        GeraIdeBenef(ideBenef);
        GeraAlteracao(alteracao);
      });
}

// With a single field, the group is written directly and needs no table.
void TEvtCdBenefAlt::GeraIdeBenef(const TIdeBenef& ide) {
  Gerador.EscreveGrupo(QStringLiteral("ideBenef"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("cpfBenef"), 11, 11, 1, ide.cpfBenef);
  Gerador.EscreveGrupo(QStringLiteral("/ideBenef"));
}

// The date goes before dadosBenef, and the closing call must stay last so that both are inside
// alteracao.
void TEvtCdBenefAlt::GeraAlteracao(const TAlteracao& a) {
  Gerador.EscreveGrupo(QStringLiteral("alteracao"));
  Gerador.EscreveCampo(T::tcData, {}, QStringLiteral("dtAlteracao"), 10, 10, 1, a.dtAlteracao);
  GeraDadosBenef(a.dadosBenef);
  Gerador.EscreveGrupo(QStringLiteral("/alteracao"));
}

void TEvtCdBenefAlt::GeraDadosBenef(const TDadosBenef& d) {
  Gerador.EscreveGrupo(QStringLiteral("dadosBenef"));
  EscreveElementos(Gerador, TContextoDaEscrita{VersaoDF}, d, kDadosBenef);
  // The address and the dependants must be written before the closing call, because they belong
  // inside dadosBenef.
  GeraEndereco(d.endereco, true);
  GeraDependente(d.dependente, true);
  Gerador.EscreveGrupo(QStringLiteral("/dadosBenef"));
}

// The argument may be the INI text or a file name; the helper sorts that out, so LeCdBenefAlt sees
// only groups.
bool TEvtCdBenefAlt::LeINI(const QString& textoOuArquivo) {
  return LeINIPeloPlano(*this, textoOuArquivo, LeCdBenefAlt);
}
