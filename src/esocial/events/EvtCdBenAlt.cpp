/*
 * Writes the change of a benefit as XML and fills it from INI text. GeraXML hands MontaXML one
 * callback for the identification and one for the body, which goes down from the benefit to the
 * change, its data and two optional groups, all through the shared Gerador. LeINI goes the other
 * way: LeCdBenAlt walks the groups and stores their values in the same members. TElemento tables
 * drive the writing and TCampo tables the reading, so a field added to one side needs its entry on
 * the other.
 */
#include "esocial/events/EvtCdBenAlt.h"

#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraPorPlano.h"
#include "esocial/framework/EscritaDeGrupos.h"

using namespace s2416;

namespace {

using T = TTipoCampoXML;

// The explicit QVariant return gives the getters one signature, whether the field is a text, a
// number or a date.
const TElemento<TIdeBeneficio> kIdeBeneficio[] = {
    {T::tcTexto, "cpfBenef", 11, 11, 1, [](const TIdeBeneficio& i) -> QVariant { return i.cpfBenef; }},
    {T::tcTexto, "nrBeneficio", 0, 30, 1, [](const TIdeBeneficio& i) -> QVariant { return i.nrBeneficio; }},
};
// The enum fields are turned into their codes by the ToStr functions. The two optional groups are
// not in this table; GeraDadosBeneficio writes them after it.
const TElemento<TDadosBeneficio> kDadosBeneficio[] = {
    {T::tcInteiro, "tpBeneficio", 4, 4, 1, [](const TDadosBeneficio& d) -> QVariant { return d.tpBeneficio; }},
    {T::tcTexto, "tpPlanRP", 1, 1, 1, [](const TDadosBeneficio& d) -> QVariant { return TpPlanRPToStr(d.tpPlanRP); }},
    {T::tcTexto, "dsc", 0, 255, 0, [](const TDadosBeneficio& d) -> QVariant { return d.dsc; }},
    {T::tcTexto, "indSuspensao", 1, 1, 1,
     [](const TDadosBeneficio& d) -> QVariant { return SimNaoToStr(d.indSuspensao); }},
};
// A reason of v00 does not reach this table, because GeraDadosBeneficio skips the group first.
const TElemento<TSuspensao> kSuspensao[] = {
    {T::tcTexto, "mtvSuspensao", 2, 2, 1,
     [](const TSuspensao& s) -> QVariant { return MtvSuspensaoToStr(s.mtvSuspensao); }},
    {T::tcTexto, "dscSuspensao", 0, 255, 0, [](const TSuspensao& s) -> QVariant { return s.dscSuspensao; }},
};

using namespace campos;

// Neither key has a fallback, so nothing stands in for a benefit that the text doesn't identify.
const TCampo<TIdeBeneficio> kLeituraIdeBeneficio[] = {
    {{"cpfBenef"}, Texto<&TIdeBeneficio::cpfBenef>},
    {{"nrBeneficio"}, Texto<&TIdeBeneficio::nrBeneficio>},
};
// Only the date is read here; the nested dadosBeneficio has a section and a table of its own.
const TCampo<TInfoBenAlteracao> kLeituraInfoBenAlteracao[] = {
    {{"dtAltBeneficio", "0"}, Data<&TInfoBenAlteracao::dtAltBeneficio>},
};
// A missing indSuspensao reads as "N", the same value the class starts with.
const TCampo<TDadosBeneficio> kLeituraDadosBeneficio[] = {
    {{"tpBeneficio", "0"}, Inteiro<&TDadosBeneficio::tpBeneficio>},
    {{"tpPlanRP"}, Codigo<&TDadosBeneficio::tpPlanRP, StrToTpPlanRP>},
    {{"dsc"}, Texto<&TDadosBeneficio::dsc>},
    {{"indSuspensao", "N"}, Codigo<&TDadosBeneficio::indSuspensao, StrToSimNao>},
};
// The kind has no fallback, because its vNaoInformado value is what keeps the group out of the
// XML.
const TCampo<TInfoPenMorte> kLeituraInfoPenMorte[] = {
    {{"tpPenMorte"}, CodigoExato<&TInfoPenMorte::tpPenMorte, StrToTpPenMorte>},
};
// No fallback here either: a made-up reason would get the group past the v00 test and into the
// XML.
const TCampo<TSuspensao> kLeituraSuspensao[] = {
    {{"mtvSuspensao"}, Codigo<&TSuspensao::mtvSuspensao, StrToMtvSuspensao>},
    {{"dscSuspensao"}, Texto<&TSuspensao::dscSuspensao>},
};

// Both optional groups are made; without their codes neither is written.
void LeCdBenAlt(TEvtCdBenAlt& e, TLeitorDeGrupos& l, bool orgaoPublico) {
  LeIdeEvento2(l, e.ideEvento, false);
  LeIdeEmpregador(l, e.ideEmpregador, orgaoPublico);
  l.Grupo("ideBeneficio", "ideBeneficio", {}, kLeituraIdeBeneficio, e.ideBeneficio);
  // These are references into the event, so the tables fill the event itself and not a copy.
  TInfoBenAlteracao& a = e.infoBenAlteracao;
  l.Grupo("infoBenAlteracao", "infoBenAlteracao", {}, kLeituraInfoBenAlteracao, a);
  TDadosBeneficio& d = a.dadosBeneficio;
  l.Grupo("dadosBeneficio", "infoBenAlteracao/dadosBeneficio", {}, kLeituraDadosBeneficio, d);
  // The accessor creates the group even when the text has no such section. After a read,
  // TemInfoPenMorte() therefore says nothing about the text; look at tpPenMorte instead.
  l.Grupo("infoPenMorte", "infoBenAlteracao/dadosBeneficio/infoPenMorte", {}, kLeituraInfoPenMorte, d.infoPenMorte());
  l.Grupo("suspensao", "infoBenAlteracao/dadosBeneficio/suspensao", {}, kLeituraSuspensao, d.suspensao());
}

}  // namespace

bool TEvtCdBenAlt::GeraXML() {
  // Both callbacks capture this, so they write the members as they stand when MontaXML runs them.
  return MontaXML(
      QStringLiteral("evtCdBenAlt"), ideEmpregador, [this] { GeraIdeEvento2(ideEvento, true, true, false); },
      [this] {
        GeraIdeBeneficio(ideBeneficio);
        GeraInfoBenAlteracao(infoBenAlteracao);
      });
}

void TEvtCdBenAlt::GeraIdeBeneficio(const TIdeBeneficio& ide) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("ideBeneficio"), {VersaoDF}, ide, kIdeBeneficio);
}

void TEvtCdBenAlt::GeraInfoBenAlteracao(const TInfoBenAlteracao& a) {
  // A name with a leading slash closes the group, so this call and the last one must stay paired
  // around the date and dadosBeneficio.
  Gerador.EscreveGrupo(QStringLiteral("infoBenAlteracao"));
  Gerador.EscreveCampo(T::tcData, {}, QStringLiteral("dtAltBeneficio"), 10, 10, 1, a.dtAltBeneficio);
  GeraDadosBeneficio(a.dadosBeneficio);
  Gerador.EscreveGrupo(QStringLiteral("/infoBenAlteracao"));
}

void TEvtCdBenAlt::GeraDadosBeneficio(const TDadosBeneficio& d) {
  Gerador.EscreveGrupo(QStringLiteral("dadosBeneficio"));
  EscreveElementos(Gerador, TContextoDaEscrita{VersaoDF}, d, kDadosBeneficio);
  // infoPenMorteCriado() gives a pointer, null when the group was not made, and works on a const
  // object, so writing creates nothing. Both tests are needed: a group that was only touched
  // through its accessor exists but still holds vNaoInformado.
  if (const TInfoPenMorte* p = d.infoPenMorteCriado(); p != nullptr && p->tpPenMorte != tpTpPenMorte::vNaoInformado)
    GeraInfoPenMorte(*p);
  // The reason alone decides. With mtvSuspensao at v00 a filled dscSuspensao is not written, and
  // indSuspensao plays no part in the choice.
  if (const TSuspensao* s = d.suspensaoCriado(); s != nullptr && s->mtvSuspensao != tpMtvSuspensao::v00)
    GeraSuspensao(*s);
  Gerador.EscreveGrupo(QStringLiteral("/dadosBeneficio"));
}

void TEvtCdBenAlt::GeraInfoPenMorte(const TInfoPenMorte& p) {
  Gerador.EscreveGrupo(QStringLiteral("infoPenMorte"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("tpPenMorte"), 1, 1, 1, TpPenMorteToStr(p.tpPenMorte));
  Gerador.EscreveGrupo(QStringLiteral("/infoPenMorte"));
}

void TEvtCdBenAlt::GeraSuspensao(const TSuspensao& s) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("suspensao"), {VersaoDF}, s, kSuspensao);
}

// The same LeCdBenAlt plan covers the whole event, so a group left out of it keeps what the
// members held before the call.
bool TEvtCdBenAlt::LeINI(const QString& textoOuArquivo) {
  return LeINIPeloPlano(*this, textoOuArquivo, LeCdBenAlt);
}
