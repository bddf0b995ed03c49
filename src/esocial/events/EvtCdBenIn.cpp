/*
 * Writes the start of a benefit as XML from members that callers have filled; reading from INI is
 * refused with an exception. MontaXML runs a callback for the identification and one for the body,
 * which writes the beneficiary and then infoBenInicio with its nested groups. Tables of TElemento
 * describe the plain fields, and the Gera methods decide which optional groups follow them. Such a
 * group appears only if it was created and its deciding field is set, so touching an accessor
 * alone adds nothing to the XML.
 */
#include "esocial/events/EvtCdBenIn.h"

#include "esocial/framework/EscritaDeGrupos.h"
#include "esocial/framework/eSocialException.h"

using namespace s2410;

namespace {

using T = TTipoCampoXML;

// matricula and cnpjOrigem carry 0 where cpfBenef carries 1, and they have no predicate of their
// own: their empty values go to the writer as they are.
const TElemento<TBeneficiario> kBeneficiario[] = {
    {T::tcTexto, "cpfBenef", 11, 11, 1, [](const TBeneficiario& b) -> QVariant { return b.cpfBenef; }},
    {T::tcTexto, "matricula", 0, 30, 0, [](const TBeneficiario& b) -> QVariant { return b.matricula; }},
    {T::tcTexto, "cnpjOrigem", 14, 14, 0, [](const TBeneficiario& b) -> QVariant { return b.cnpjOrigem; }},
};
// The last lambda of an entry, where there is one, decides whether the element is written.
// indSitBenef is held as a number but goes out as text: 2 becomes "2", and 0 leaves the element
// out. dtPublic is left out unless DataInformada accepts it.
const TElemento<TInfoBenInicio> kInfoBenInicio[] = {
    {T::tcTexto, "cadIni", 1, 1, 1, [](const TInfoBenInicio& i) -> QVariant { return SimNaoToStr(i.cadIni); }},
    {T::tcTexto, "indSitBenef", 1, 1, 1,
     [](const TInfoBenInicio& i) -> QVariant { return QString::number(i.indSitBenef); },
     [](const TInfoBenInicio& i, const TContextoDaEscrita&) { return i.indSitBenef != 0; }},
    {T::tcTexto, "nrBeneficio", 1, 20, 1, [](const TInfoBenInicio& i) -> QVariant { return i.nrBeneficio; }},
    {T::tcData, "dtIniBeneficio", 10, 10, 1, [](const TInfoBenInicio& i) -> QVariant { return i.dtIniBeneficio; }},
    {T::tcData, "dtPublic", 10, 10, 0, [](const TInfoBenInicio& i) -> QVariant { return i.dtPublic; },
     [](const TInfoBenInicio& i, const TContextoDaEscrita&) { return DataInformada(i.dtPublic); }},
};
// The nested infoPenMorte is not in this table; GeraDadosBeneficio writes it after these fields.
const TElemento<TDadosBeneficio> kDadosBeneficio[] = {
    {T::tcInteiro, "tpBeneficio", 4, 4, 1, [](const TDadosBeneficio& d) -> QVariant { return d.tpBeneficio; }},
    {T::tcTexto, "tpPlanRP", 1, 1, 1, [](const TDadosBeneficio& d) -> QVariant { return TpPlanRPToStr(d.tpPlanRP); }},
    {T::tcTexto, "dsc", 0, 255, 0, [](const TDadosBeneficio& d) -> QVariant { return d.dsc; }},
    {T::tcTexto, "indDecJud", 0, 1, 0,
     [](const TDadosBeneficio& d) -> QVariant { return SimNaoFacultativoToStr(d.indDecJud); },
     [](const TDadosBeneficio& d, const TContextoDaEscrita&) {
       // The indicator has three states. Yes and no are both written; only a value nobody gave
       // leaves the element out, so "N" remains a stated answer.
       return d.indDecJud != tpSimNaoFacultativo::vNaoInformado;
     }},
};
// cpfInst also decides whether the group is written at all, in GeraInfoPenMorte.
const TElemento<TInstPenMorte> kInstPenMorte[] = {
    {T::tcTexto, "cpfInst", 11, 11, 1, [](const TInstPenMorte& i) -> QVariant { return i.cpfInst; }},
    {T::tcData, "dtInst", 10, 10, 1, [](const TInstPenMorte& i) -> QVariant { return i.dtInst; }},
};
// cnpjOrgaoAnt is the deciding field of this group: GeraInfoBenInicio does not get here while it
// is empty.
const TElemento<TSucessaoBenef> kSucessaoBenef[] = {
    {T::tcTexto, "cnpjOrgaoAnt", 14, 14, 1, [](const TSucessaoBenef& s) -> QVariant { return s.cnpjOrgaoAnt; }},
    {T::tcTexto, "nrBeneficioAnt", 1, 20, 1, [](const TSucessaoBenef& s) -> QVariant { return s.nrBeneficioAnt; }},
    {T::tcData, "dtTransf", 10, 10, 1, [](const TSucessaoBenef& s) -> QVariant { return s.dtTransf; }},
    {T::tcTexto, "observacao", 0, 255, 0, [](const TSucessaoBenef& s) -> QVariant { return s.observacao; }},
};
// This has almost the shape of the succession table, but its deciding field is cpfAnt, the former
// CPF.
const TElemento<s2410::TMudancaCPF> kMudancaCPF[] = {
    {T::tcTexto, "cpfAnt", 11, 11, 1, [](const s2410::TMudancaCPF& m) -> QVariant { return m.cpfAnt; }},
    {T::tcTexto, "nrBeneficioAnt", 1, 20, 1,
     [](const s2410::TMudancaCPF& m) -> QVariant { return m.nrBeneficioAnt; }},
    {T::tcData, "dtAltCPF", 10, 10, 1, [](const s2410::TMudancaCPF& m) -> QVariant { return m.dtAltCPF; }},
    {T::tcTexto, "observacao", 0, 255, 0, [](const s2410::TMudancaCPF& m) -> QVariant { return m.observacao; }},
};
// The table itself would take any reason; the ones that don't belong here are held back by
// GeraInfoBenInicio.
const TElemento<TInfoBenTermino> kInfoBenTermino[] = {
    {T::tcData, "dtTermBeneficio", 10, 10, 1, [](const TInfoBenTermino& t) -> QVariant { return t.dtTermBeneficio; }},
    {T::tcTexto, "mtvTermino", 2, 2, 1,
     [](const TInfoBenTermino& t) -> QVariant { return MotCessBenefToStr(t.mtvTermino); }},
};

}  // namespace

// The beneficiary comes before infoBenInicio in the body, and every optional group hangs below the
// second.
bool TEvtCdBenIn::GeraXML() {
  return MontaXML(
      QStringLiteral("evtCdBenIn"), ideEmpregador, [this] { GeraIdeEvento2(ideEvento, true, true, false); },
      [this] {
        GeraBeneficiario(beneficiario);
        GeraInfoBenInicio(infoBenInicio);
      });
}

// It throws whatever the argument is, which is why the parameter has no name. A caller that
// handles events alike must expect EeSocialException here, not a false result.
bool TEvtCdBenIn::LeINI(const QString&) {
  // It has no INI sections: an empty event would go out as a success.
  throw EeSocialException(QStringLiteral("O S-2410 não é lido de arquivos INI."));
}

void TEvtCdBenIn::GeraBeneficiario(const TBeneficiario& b) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("beneficiario"), {VersaoDF}, b, kBeneficiario);
}

// The end group here leaves out a death (09) and a change of body (10):
// those end the benefit through S-2420 alone.
void TEvtCdBenIn::GeraInfoBenInicio(const TInfoBenInicio& i) {
  // The group stays open until the last call of this method, so the fields, dadosBeneficio and the
  // three optional groups all land inside it, in this order.
  Gerador.EscreveGrupo(QStringLiteral("infoBenInicio"));
  EscreveElementos(Gerador, TContextoDaEscrita{VersaoDF}, i, kInfoBenInicio);
  GeraDadosBeneficio(i.dadosBeneficio);
  // The Criado accessors return null for a group nobody made, and the null test must come first
  // because the second test reads through the pointer. A succession with a date but no
  // cnpjOrgaoAnt is left out whole.
  if (const TSucessaoBenef* s = i.sucessaoBenefCriado(); s != nullptr && !s->cnpjOrgaoAnt.isEmpty())
    GeraSucessaoBenef(*s);
  if (const s2410::TMudancaCPF* m = i.mudancaCPFCriado(); m != nullptr && !m->cpfAnt.isEmpty()) GeraMudancaCPF(*m);
  // Three reasons stop the group: none given, 09 and 10. With mtvTermino at v09 and a date filled
  // in, for example, nothing of the group is written and no error is raised here.
  if (const TInfoBenTermino* t = i.infoBenTerminoCriado();
      t != nullptr && t->mtvTermino != tpMotCessBenef::vNaoInformado && t->mtvTermino != tpMotCessBenef::v09 &&
      t->mtvTermino != tpMotCessBenef::v10)
    GeraInfoBenTermino(*t);
  Gerador.EscreveGrupo(QStringLiteral("/infoBenInicio"));
}

// The group is opened by hand, and not through EscreveGrupoDeElementos, because infoPenMorte has
// to go inside it before it closes.
void TEvtCdBenIn::GeraDadosBeneficio(const TDadosBeneficio& d) {
  Gerador.EscreveGrupo(QStringLiteral("dadosBeneficio"));
  EscreveElementos(Gerador, TContextoDaEscrita{VersaoDF}, d, kDadosBeneficio);
  // The kind of pension decides for the whole branch: with tpPenMorte at vNaoInformado, a filled
  // instPenMorte below it is not written either.
  if (const TInfoPenMorte* p = d.infoPenMorteCriado(); p != nullptr && p->tpPenMorte != tpTpPenMorte::vNaoInformado)
    GeraInfoPenMorte(*p);
  Gerador.EscreveGrupo(QStringLiteral("/dadosBeneficio"));
}

void TEvtCdBenIn::GeraInfoPenMorte(const TInfoPenMorte& p) {
  Gerador.EscreveGrupo(QStringLiteral("infoPenMorte"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("tpPenMorte"), 1, 1, 1, TpPenMorteToStr(p.tpPenMorte));
  // The founder is optional inside the pension: without cpfInst the group still goes out, with
  // tpPenMorte alone.
  if (const TInstPenMorte* i = p.instPenMorteCriado(); i != nullptr && !i->cpfInst.isEmpty()) GeraInstPenMorte(*i);
  Gerador.EscreveGrupo(QStringLiteral("/infoPenMorte"));
}

// A group with plain fields only needs no opening and closing here; the helper takes its name and
// its table together.
void TEvtCdBenIn::GeraInstPenMorte(const TInstPenMorte& i) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("instPenMorte"), {VersaoDF}, i, kInstPenMorte);
}

void TEvtCdBenIn::GeraSucessaoBenef(const TSucessaoBenef& s) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("sucessaoBenef"), {VersaoDF}, s, kSucessaoBenef);
}

void TEvtCdBenIn::GeraMudancaCPF(const s2410::TMudancaCPF& m) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("mudancaCPF"), {VersaoDF}, m, kMudancaCPF);
}

// It does not test the reason again, so a new caller would have to repeat the checks of
// GeraInfoBenInicio.
void TEvtCdBenIn::GeraInfoBenTermino(const TInfoBenTermino& t) {
  EscreveGrupoDeElementos(Gerador, QStringLiteral("infoBenTermino"), {VersaoDF}, t, kInfoBenTermino);
}
