/*
 * Writes the XML of the evtProcTrab event from the filled objects of TEvtProcTrab. Two techniques
 * are combined: constant tables list the plain elements of a group, and the Gera methods open and
 * close groups, decide whether optional ones appear and hand the tables to the shared writing
 * helpers. Control runs from GeraXML to the process and the worker, then down through contract,
 * complement or values, and period. Table rows and calls stand in the order in which the elements
 * leave, so moving one moves its tag in the XML. All methods write to the same Gerador and read
 * VersaoDF, which selects between the element sets of different layout versions.
 */
#include "esocial/events/EvtProcTrab.h"

#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/EscritaDeGrupos.h"

using namespace s2500;

namespace {

using T = TTipoCampoXML;
using V = TVersaoeSocial;

// Wraps the decimal class itself in the QVariant, so the amount reaches the writer without a
// detour through double. Because this already returns QVariant, the lambdas that call it need no
// explicit return type.
QVariant Quantia(const TNumeroDecimal& n) { return QVariant::fromValue(n); }

// Row condition for elements that end with layout S-1.1. It is a template with an ignored first
// parameter so that one function fits tables of different item types, as in AteS11<TInfoVlr> and
// AteS11<TbaseCalculo>.
template <typename G>
bool AteS11(const G&, const TContextoDaEscrita& c) {
  // Relies on the enumerators of V being declared in release order; a version inserted out of
  // order would change which elements are written.
  return c.versao <= V::veS01_01_00;
}

// A row holds the field type, the tag, the smallest and largest size, the 0 or 1 occurrence number
// and a getter, optionally followed by a condition that must hold for the element to be written.
// Here no row has a condition, so codMunic and idVara are handed over even when they are zero.
const TElemento<TInfoProcJud> kInfoProcJud[] = {
    {T::tcData, "dtSent", 10, 10, 0, [](const TInfoProcJud& p) -> QVariant { return p.dtSent; }},
    {T::tcTexto, "ufVara", 2, 2, 0, [](const TInfoProcJud& p) -> QVariant { return p.ufVara; }},
    {T::tcInteiro, "codMunic", 7, 7, 1, [](const TInfoProcJud& p) -> QVariant { return p.codMunic; }},
    {T::tcInteiro, "idVara", 4, 4, 1, [](const TInfoProcJud& p) -> QVariant { return p.idVara; }},
};
// Enumerated fields such as tpCCP pass through their ToStr function, so the XML carries the layout
// code and not the position of the enumerator.
const TElemento<TInfoCCP> kInfoCCP[] = {
    {T::tcData, "dtCCP", 10, 10, 0, [](const TInfoCCP& p) -> QVariant { return p.dtCCP; }},
    {T::tcTexto, "tpCCP", 1, 1, 1, [](const TInfoCCP& p) -> QVariant { return TpCCPToStr(p.tpCCP); }},
    {T::tcTexto, "cnpjCCP", 14, 14, 0, [](const TInfoCCP& p) -> QVariant { return p.cnpjCCP; }},
};
// These rows carry no version condition because GeraIdeTrab gates the whole list of dependents.
const TElemento<TDependenteCollectionItemS2500> kDependente[] = {
    {T::tcTexto, "cpfDep", 11, 11, 0, [](const TDependenteCollectionItemS2500& d) -> QVariant { return d.cpfDep; }},
    {T::tcTexto, "tpDep", 1, 2, 1,
     [](const TDependenteCollectionItemS2500& d) -> QVariant { return TpDepToStr(d.tpDep); }},
    {T::tcTexto, "descDep", 1, 30, 0, [](const TDependenteCollectionItemS2500& d) -> QVariant { return d.descDep; }},
};

using C = TInfoContrCollectionItem;
// Plain elements that open infoContr; its nested groups follow from GeraInfoContr. The yes/no
// fields typed SimNao have a row without a condition, while the optional ones, indReint and
// indUnic, can be left unanswered and then drop out. A codCateg of 0 means not filled in and is
// dropped as well.
const TElemento<C> kInfoContr[] = {
    {T::tcTexto, "tpContr", 1, 1, 1, [](const C& c) -> QVariant { return TpContrProcTrabToStr(c.tpContr); }},
    {T::tcTexto, "indContr", 1, 1, 1, [](const C& c) -> QVariant { return SimNaoToStr(c.indContr); }},
    {T::tcData, "dtAdmOrig", 10, 10, 0, [](const C& c) -> QVariant { return c.dtAdmOrig; }},
    {T::tcTexto, "indReint", 1, 1, 1, [](const C& c) -> QVariant { return SimNaoFacultativoToStr(c.indReint); },
     [](const C& c, const TContextoDaEscrita&) { return c.indReint != tpSimNaoFacultativo::vNaoInformado; }},
    {T::tcTexto, "indCateg", 1, 1, 1, [](const C& c) -> QVariant { return SimNaoToStr(c.indCateg); }},
    {T::tcTexto, "indNatAtiv", 1, 1, 1, [](const C& c) -> QVariant { return SimNaoToStr(c.indNatAtiv); }},
    {T::tcTexto, "indMotDeslig", 1, 1, 1, [](const C& c) -> QVariant { return SimNaoToStr(c.indMotDeslig); }},
    {T::tcTexto, "indUnic", 1, 1, 1, [](const C& c) -> QVariant { return SimNaoFacultativoToStr(c.indUnic); },
     [](const C& c, const TContextoDaEscrita& x) {
       // Both parts are needed: an answered indUnic is still withheld after S-1.1, and an
       // unanswered one is withheld in every version.
       return c.indUnic != tpSimNaoFacultativo::vNaoInformado && x.versao <= V::veS01_01_00;
     }},
    {T::tcTexto, "matricula", 1, 30, 0, [](const C& c) -> QVariant { return c.matricula; }},
    {T::tcInteiro, "codCateg", 3, 3, 1, [](const C& c) -> QVariant { return c.codCateg; },
     [](const C& c, const TContextoDaEscrita&) { return c.codCateg > 0; }},
    {T::tcData, "dtInicio", 10, 10, 0, [](const C& c) -> QVariant { return c.dtInicio; }},
};

// Pay entries of the complement, written once for each item by GeraInfoCompl.
const TElemento<TRemuneracaoCollectionItem> kRemuneracao[] = {
    {T::tcData, "dtRemun", 10, 10, 0, [](const TRemuneracaoCollectionItem& r) -> QVariant { return r.dtRemun; }},
    {T::tcDecimal2, "vrSalFx", 1, 14, 1, [](const TRemuneracaoCollectionItem& r) { return Quantia(r.vrSalFx); }},
    {T::tcTexto, "undSalFixo", 1, 1, 1,
     [](const TRemuneracaoCollectionItem& r) -> QVariant { return UndSalFixoToStr(r.undSalFixo); }},
    {T::tcTexto, "dscSalVar", 1, 255, 0, [](const TRemuneracaoCollectionItem& r) -> QVariant { return r.dscSalVar; },
     [](const TRemuneracaoCollectionItem& r, const TContextoDaEscrita&) {
       // The description of variable pay accompanies only units v6 and v7. With any other unit, a
       // text left in dscSalVar stays out of the XML.
       return r.undSalFixo == tpUndSalFixo::v6 || r.undSalFixo == tpUndSalFixo::v7;
     }},
};

// All four rows are conditional, with v0, vNaoInformado or an absent date standing for not given.
// An infoVinc kept only for its nested groups can therefore have no plain element at all.
const TElemento<TInfoVinc> kInfoVinc[] = {
    {T::tcTexto, "tpRegTrab", 1, 1, 1, [](const TInfoVinc& v) -> QVariant { return TpRegTrabToStr(v.tpRegTrab); },
     [](const TInfoVinc& v, const TContextoDaEscrita&) { return v.tpRegTrab != tpTpRegTrab::v0; }},
    {T::tcTexto, "tpRegPrev", 1, 1, 1, [](const TInfoVinc& v) -> QVariant { return TpRegPrevToStr(v.tpRegPrev); },
     [](const TInfoVinc& v, const TContextoDaEscrita&) { return v.tpRegPrev != tpTpRegPrev::v0; }},
    {T::tcData, "dtAdm", 10, 10, 0, [](const TInfoVinc& v) -> QVariant { return v.dtAdm; },
     [](const TInfoVinc& v, const TContextoDaEscrita&) { return DataInformada(v.dtAdm); }},
    {T::tcTexto, "tmpParc", 1, 1, 1, [](const TInfoVinc& v) -> QVariant { return TmpParcToStr(v.tmpParc); },
     [](const TInfoVinc& v, const TContextoDaEscrita&) { return v.tmpParc != tpTmpParc::vNaoInformado; }},
};

// No row tests its own value; GeraInfoVinc uses this table only after checking that nrInsc is not
// empty.
const TElemento<TSucessaoVinc> kSucessaoVinc[] = {
    {T::tcTexto, "tpInsc", 1, 1, 1, [](const TSucessaoVinc& s) -> QVariant { return TpInscToStr(s.tpInsc); }},
    {T::tcTexto, "nrInsc", 14, 14, 1, [](const TSucessaoVinc& s) -> QVariant { return s.nrInsc; }},
    {T::tcTexto, "matricAnt", 1, 30, 0, [](const TSucessaoVinc& s) -> QVariant { return s.matricAnt; }},
    {T::tcData, "dtTransf", 10, 10, 1, [](const TSucessaoVinc& s) -> QVariant { return s.dtTransf; }},
};

// The conditions mix two questions: whether the value was given and whether the layout has the
// element. The projected end date asks only the first, percAliment and vrAlim only the second, and
// pensAlim both, so a zero percAliment still reaches the writer when the version allows it.
const TElemento<TInfoDeslig> kInfoDeslig[] = {
    {T::tcData, "dtDeslig", 10, 10, 0, [](const TInfoDeslig& d) -> QVariant { return d.dtDeslig; }},
    {T::tcTexto, "mtvDeslig", 1, 2, 1, [](const TInfoDeslig& d) -> QVariant { return d.mtvDeslig; }},
    {T::tcData, "dtProjFimAPI", 10, 10, 0, [](const TInfoDeslig& d) -> QVariant { return d.dtProjFimAPI; },
     [](const TInfoDeslig& d, const TContextoDaEscrita&) { return DataInformada(d.dtProjFimAPI); }},
    // The alimony answer only when given: its first code is a statement too.
    {T::tcTexto, "pensAlim", 1, 1, 0, [](const TInfoDeslig& d) -> QVariant { return PensAlimToStr(d.pensAlim); },
     [](const TInfoDeslig& d, const TContextoDaEscrita& c) { return d.pensAlimInformado && DesdeS12(d, c); }},
    {T::tcDecimal2, "percAliment", 1, 5, 0, [](const TInfoDeslig& d) { return Quantia(d.percAliment); },
     DesdeS12<TInfoDeslig>},
    {T::tcDecimal2, "vrAlim", 1, 14, 0, [](const TInfoDeslig& d) { return Quantia(d.vrAlim); }, DesdeS12<TInfoDeslig>},
};

// Only compIni and compFim are common to all versions. Under S-1.1 they are followed by
// repercProc, the four vr amounts, vrBaseIndenFGTS and pagDiretoResc; under S-1.2 by indReperc,
// indenSD and indenAbono. A new row without a condition would appear in both layouts.
const TElemento<TInfoVlr> kInfoVlr[] = {
    {T::tcTexto, "compIni", 7, 7, 1, [](const TInfoVlr& v) -> QVariant { return v.compIni; }},
    {T::tcTexto, "compFim", 7, 7, 1, [](const TInfoVlr& v) -> QVariant { return v.compFim; }},
    {T::tcTexto, "repercProc", 1, 1, 1, [](const TInfoVlr& v) -> QVariant { return RepercProcToStr(v.repercProc); },
     AteS11<TInfoVlr>},
    {T::tcDecimal2, "vrRemun", 1, 14, 1, [](const TInfoVlr& v) { return Quantia(v.vrRemun); }, AteS11<TInfoVlr>},
    {T::tcDecimal2, "vrAPI", 1, 14, 1, [](const TInfoVlr& v) { return Quantia(v.vrAPI); }, AteS11<TInfoVlr>},
    {T::tcDecimal2, "vr13API", 1, 14, 1, [](const TInfoVlr& v) { return Quantia(v.vr13API); }, AteS11<TInfoVlr>},
    {T::tcDecimal2, "vrInden", 1, 14, 1, [](const TInfoVlr& v) { return Quantia(v.vrInden); }, AteS11<TInfoVlr>},
    {T::tcDecimal2, "vrBaseIndenFGTS", 1, 14, 0, [](const TInfoVlr& v) { return Quantia(v.vrBaseIndenFGTS); },
     AteS11<TInfoVlr>},
    {T::tcTexto, "pagDiretoResc", 1, 1, 0,
     [](const TInfoVlr& v) -> QVariant { return SimNaoFacultativoToStr(v.pagDiretoResc); }, AteS11<TInfoVlr>},
    {T::tcTexto, "indReperc", 1, 1, 1, [](const TInfoVlr& v) -> QVariant { return IndRepercToStr(v.indReperc); },
     DesdeS12<TInfoVlr>},
    {T::tcTexto, "indenSD", 1, 1, 0, [](const TInfoVlr& v) -> QVariant { return SimFacultativoToStr(v.indenSD); },
     DesdeS12<TInfoVlr>},
    {T::tcTexto, "indenAbono", 1, 1, 0,
     [](const TInfoVlr& v) -> QVariant { return SimFacultativoToStr(v.indenAbono); }, DesdeS12<TInfoVlr>},
};

const TElemento<TAbonoCollectionItem> kAbono[] = {
    {T::tcTexto, "anoBase", 4, 4, 1, [](const TAbonoCollectionItem& a) -> QVariant { return a.anoBase; }},
};

// vrBcCp13 is listed twice because its occurrence number changes from 1 to 0 between layouts. The
// two conditions must never hold together, or the element would be written twice. Under S-1.1 the
// group has vrBcCpMensal, vrBcCp13, vrBcFgts and vrBcFgts13; under S-1.2 just the first two.
const TElemento<TbaseCalculo> kBaseCalculo[] = {
    {T::tcDecimal2, "vrBcCpMensal", 1, 14, 1, [](const TbaseCalculo& b) { return Quantia(b.vrBcCpMensal); }},
    {T::tcDecimal2, "vrBcCp13", 1, 14, 1, [](const TbaseCalculo& b) { return Quantia(b.vrBcCp13); },
     AteS11<TbaseCalculo>},
    {T::tcDecimal2, "vrBcCp13", 1, 14, 0, [](const TbaseCalculo& b) { return Quantia(b.vrBcCp13); },
     DesdeS12<TbaseCalculo>},
    {T::tcDecimal2, "vrBcFgts", 1, 14, 1, [](const TbaseCalculo& b) { return Quantia(b.vrBcFgts); },
     AteS11<TbaseCalculo>},
    {T::tcDecimal2, "vrBcFgts13", 1, 14, 1, [](const TbaseCalculo& b) { return Quantia(b.vrBcFgts13); },
     AteS11<TbaseCalculo>},
};

// The two layouts share no element here: the first three rows belong to versions up to S-1.1 and
// the last three to later ones. Every row therefore needs its condition.
const TElemento<TInfoFGTS> kInfoFGTS[] = {
    {T::tcDecimal2, "vrBcFgtsGuia", 1, 14, 1, [](const TInfoFGTS& f) { return Quantia(f.vrBcFgtsGuia); },
     AteS11<TInfoFGTS>},
    {T::tcDecimal2, "vrBcFgts13Guia", 1, 14, 1, [](const TInfoFGTS& f) { return Quantia(f.vrBcFgts13Guia); },
     AteS11<TInfoFGTS>},
    {T::tcTexto, "pagDireto", 1, 1, 1, [](const TInfoFGTS& f) -> QVariant { return SimNaoToStr(f.pagDireto); },
     AteS11<TInfoFGTS>},
    {T::tcDecimal2, "vrBcFGTSProcTrab", 1, 14, 1, [](const TInfoFGTS& f) { return Quantia(f.vrBcFGTSProcTrab); },
     DesdeS12<TInfoFGTS>},
    {T::tcDecimal2, "vrBcFGTSSefip", 1, 14, 0, [](const TInfoFGTS& f) { return Quantia(f.vrBcFGTSSefip); },
     DesdeS12<TInfoFGTS>},
    {T::tcDecimal2, "vrBcFGTSDecAnt", 1, 14, 0, [](const TInfoFGTS& f) { return Quantia(f.vrBcFGTSDecAnt); },
     DesdeS12<TInfoFGTS>},
};

// Has no conditions, so both elements are handed over whenever the period has a baseMudCateg
// object, whatever their values.
const TElemento<TBaseMudCateg> kBaseMudCateg[] = {
    {T::tcInteiro, "codCateg", 3, 3, 1, [](const TBaseMudCateg& b) -> QVariant { return b.codCateg; }},
    {T::tcDecimal2, "vrBcCPrev", 1, 14, 1, [](const TBaseMudCateg& b) { return Quantia(b.vrBcCPrev); }},
};

const TElemento<TMudCategAtivCollectionItem> kMudCategAtiv[] = {
    {T::tcInteiro, "codCateg", 3, 3, 1, [](const TMudCategAtivCollectionItem& m) -> QVariant { return m.codCateg; }},
    {T::tcTexto, "natAtividade", 1, 1, 1,
     [](const TMudCategAtivCollectionItem& m) -> QVariant { return NatAtividadeToStr(m.natAtividade); },
     [](const TMudCategAtivCollectionItem& m, const TContextoDaEscrita&) {
       // v0 stands for an activity nature that was not given, and its code must not appear as if
       // it were an answer.
       return m.natAtividade != tpNatAtividade::v0;
     }},
    {T::tcData, "dtMudCategAtiv", 10, 10, 0,
     [](const TMudCategAtivCollectionItem& m) -> QVariant { return m.dtMudCategAtiv; }},
};

// Unlike matUnic and dtInicio, which are passed on as they are, a codCateg of 0 is withheld here,
// as it is in the contract itself.
const TElemento<TUnicContrCollectionItem> kUnicContr[] = {
    {T::tcTexto, "matUnic", 1, 30, 1, [](const TUnicContrCollectionItem& u) -> QVariant { return u.matUnic; }},
    {T::tcInteiro, "codCateg", 3, 3, 1, [](const TUnicContrCollectionItem& u) -> QVariant { return u.codCateg; },
     [](const TUnicContrCollectionItem& u, const TContextoDaEscrita&) { return u.codCateg > 0; }},
    {T::tcData, "dtInicio", 10, 10, 0, [](const TUnicContrCollectionItem& u) -> QVariant { return u.dtInicio; }},
};

// An infoVinc that says nothing beyond its admission date.
bool InfoVincVazio(const TInfoVinc& v) {
  // One of these five is enough to keep the group. Both GeraInfoVinc and InfoComplVazio call this,
  // so a change here affects the nested group and its parent.
  return v.tpRegTrab == tpTpRegTrab::v0 && !v.TemDuracao() && !v.TemObservacoes() && !v.TemSucessaoVinc() &&
         !v.TemInfoDeslig();
}

// Decides before anything is written whether infoCompl would have content, because an opened group
// can no longer be taken back.
bool InfoComplVazio(const TInfoCompl& c) {
  // The cheap tests of the complement's own data come first; a single filled item, such as a
  // codCBO, settles the answer without looking at the employment link.
  if (!c.codCBO.isEmpty() || c.natAtividade != tpNatAtividade::v0 || c.TemRemuneracao() || c.TemInfoTerm())
    return false;
  const TInfoVinc* v = c.infoVincCriado();
  // The null test has to stay first, since the short circuit is what protects the dereferences
  // after it. A link that exists still counts as empty when its regime, admission date, part-time
  // code and nested groups are all unset.
  return v == nullptr || (v->tpRegPrev == tpTpRegPrev::v0 && !DataInformada(v->dtAdm) &&
                          v->tmpParc == tpTmpParc::vNaoInformado && InfoVincVazio(*v) &&
                          v->tpRegTrab == tpTpRegTrab::v0);
}

}  // namespace

// Hands MontaXML the tag name, the employer and three callbacks that capture this, and returns its
// result unchanged. Inside the second callback the order matters: infoProcesso has to precede
// ideTrab in the event.
bool TEvtProcTrab::GeraXML() {
  return MontaXML(
      QStringLiteral("evtProcTrab"), ideEmpregador, [this] { GeraIdeEvento2(ideEvento, true, true, false); },
      [this] {
        GeraInfoProcesso();
        GeraIdeTrab();
      },
      [this] { GeraIdeEmpregadorS2500(); });
}

// Adds the ideResp group to the employer identification; it is given to MontaXML as its last
// callback.
void TEvtProcTrab::GeraIdeEmpregadorS2500() {
  const TIdeResp* resp = ideEmpregador.ideRespCriado();
  // Returning before the group is opened means a missing party, or one with an empty nrInsc,
  // leaves no ideResp tag behind.
  if (resp == nullptr || resp->nrInsc.isEmpty()) return;
  // A group is closed by writing the same name with a leading slash. No return may be placed
  // between the two calls, or the XML is left unbalanced.
  Gerador.EscreveGrupo(QStringLiteral("ideResp"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("tpInsc"), 1, 1, 1, TpInscToStr(resp->tpInsc));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nrInsc"), 14, 14, 1, resp->nrInsc);
  Gerador.EscreveGrupo(QStringLiteral("/ideResp"));
}

void TEvtProcTrab::GeraInfoProcesso() {
  Gerador.EscreveGrupo(QStringLiteral("infoProcesso"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("origem"), 1, 1, 1, OrigemToStr(infoProcesso.origem));
  // A court number has 20 digits, a conciliation's 15: both are right.
  const qint16 tamanho = infoProcesso.nrProcTrab.size() == 20 ? 20 : 15;
  // Using one size as both minimum and maximum asks for an exact length. A 20-character number
  // gets 20 and 20; any other length, an empty number included, gets 15 and 15.
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nrProcTrab"), tamanho, tamanho, 1, infoProcesso.nrProcTrab);
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("obsProcTrab"), 1, 900, 0, infoProcesso.obsProcTrab);
  // dadosCompl is opened unconditionally and remains as an empty group when neither of its two
  // children exists.
  Gerador.EscreveGrupo(QStringLiteral("dadosCompl"));
  // The choice between infoProcJud and infoCCP rests on which object was created, not on origem;
  // if both exist, both are written. The caller must create the one that matches the origin.
  if (const TInfoProcJud* jud = infoProcesso.dadosCompl.infoProcJudCriado())
    EscreveGrupoDeElementos(Gerador, QStringLiteral("infoProcJud"), {VersaoDF}, *jud, kInfoProcJud);
  if (const TInfoCCP* ccp = infoProcesso.dadosCompl.infoCCPCriado())
    EscreveGrupoDeElementos(Gerador, QStringLiteral("infoCCP"), {VersaoDF}, *ccp, kInfoCCP);
  Gerador.EscreveGrupo(QStringLiteral("/dadosCompl"));
  Gerador.EscreveGrupo(QStringLiteral("/infoProcesso"));
}

// Writes the worker and, nested within the same group, the contracts. The closing tag must come
// after the list, since infoContr belongs inside ideTrab.
void TEvtProcTrab::GeraIdeTrab() {
  Gerador.EscreveGrupo(QStringLiteral("ideTrab"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("cpfTrab"), 11, 11, 1, ideTrab.cpfTrab);
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nmTrab"), 1, 70, 0, ideTrab.nmTrab);
  Gerador.EscreveCampo(T::tcData, {}, QStringLiteral("dtNascto"), 10, 10, 0, ideTrab.dtNascto);
  // Dependents exist here only up to S-1.1; under later versions a filled list is silently left
  // out.
  if (VersaoDF <= V::veS01_01_00)
    EscreveListaDeGrupos(Gerador, {VersaoDF}, ideTrab.dependenteCriado(), "dependente", 99, "Lista de Dependentes",
                         kDependente);
  // EscreveLista takes the collection itself, so the pointer is tested here before it is
  // dereferenced. The lambda lets every contract run through GeraInfoContr, which a flat table
  // could not do because contracts contain further groups.
  if (const TInfoContrCollection* contratos = ideTrab.infoContrCriado())
    EscreveLista(Gerador, *contratos, QStringLiteral("infoContr"), 99,
                 QStringLiteral("Informações do contrato de trabalho"),
                 [this](const TInfoContrCollectionItem& c) { GeraInfoContr(c); });
  Gerador.EscreveGrupo(QStringLiteral("/ideTrab"));
}

// Writes one contract: its plain elements, then the complement, the category changes, the
// incorporated contracts and finally the establishment with its values.
void TEvtProcTrab::GeraInfoContr(const TInfoContrCollectionItem& contrato) {
  Gerador.EscreveGrupo(QStringLiteral("infoContr"));
  EscreveElementos(Gerador, {VersaoDF}, contrato, kInfoContr);
  // The trailing underscore is required: compl is a reserved alternative spelling of the ~
  // operator in C++.
  if (const TInfoCompl* compl_ = contrato.infoComplCriado()) GeraInfoCompl(*compl_);
  EscreveListaDeGrupos(Gerador, {VersaoDF}, contrato.mudCategAtivCriado(), "mudCategAtiv", 99,
                       "Informação do novo código de categoria e/ou da nova natureza da atividade", kMudCategAtiv);
  EscreveListaDeGrupos(Gerador, {VersaoDF}, contrato.unicContrCriado(), "unicContr", 99,
                       "Informações dos vínculos/contratos incorporados", kUnicContr);
  // ideEstab and its infoVlr are held by value, so there is no pointer to test and both groups
  // appear in every contract, even when nothing was filled in.
  Gerador.EscreveGrupo(QStringLiteral("ideEstab"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("tpInsc"), 1, 1, 1, TpInscToStr(contrato.ideEstab.tpInsc));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("nrInsc"), 14, 14, 1, contrato.ideEstab.nrInsc);
  GeraInfoVlr(contrato.ideEstab.infoVlr);
  Gerador.EscreveGrupo(QStringLiteral("/ideEstab"));
  Gerador.EscreveGrupo(QStringLiteral("/infoContr"));
}

void TEvtProcTrab::GeraInfoCompl(const TInfoCompl& infoCompl) {
  // The existence of the object is not enough, since one may have been created and never filled.
  // Leaving here keeps an empty infoCompl out of the XML.
  if (InfoComplVazio(infoCompl)) return;
  Gerador.EscreveGrupo(QStringLiteral("infoCompl"));
  // codCBO and natAtividade are tested here because they are written directly, without a table
  // whose row conditions could do it.
  if (!infoCompl.codCBO.isEmpty())
    Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("codCBO"), 1, 6, 1, infoCompl.codCBO);
  if (infoCompl.natAtividade != tpNatAtividade::v0)
    Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("natAtividade"), 1, 1, 1,
                         NatAtividadeToStr(infoCompl.natAtividade));
  EscreveListaDeGrupos(Gerador, {VersaoDF}, infoCompl.remuneracaoCriado(), "remuneracao", 999,
                       "Informações da remuneração e periodicidade de pagamento", kRemuneracao);
  if (const TInfoVinc* vinc = infoCompl.infoVincCriado()) GeraInfoVinc(*vinc);
  // An infoTerm that exists is written even if it is blank: dtTerm always goes to the writer,
  // while mtvDesligTSV is added only when it has text.
  if (const TInfoTerm* term = infoCompl.infoTermCriado()) {
    Gerador.EscreveGrupo(QStringLiteral("infoTerm"));
    Gerador.EscreveCampo(T::tcData, {}, QStringLiteral("dtTerm"), 10, 10, 0, term->dtTerm);
    if (!term->mtvDesligTSV.isEmpty())
      Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("mtvDesligTSV"), 2, 2, 1, term->mtvDesligTSV);
    Gerador.EscreveGrupo(QStringLiteral("/infoTerm"));
  }
  Gerador.EscreveGrupo(QStringLiteral("/infoCompl"));
}

// Writes the employment link with its nested groups in fixed order: duration, observations,
// succession, termination.
void TEvtProcTrab::GeraInfoVinc(const TInfoVinc& infoVinc) {
  // Applies to the link alone, because infoCompl may be kept for other reasons, such as a codCBO
  // or a remuneration, while its infoVinc has nothing to say.
  if (InfoVincVazio(infoVinc)) return;
  Gerador.EscreveGrupo(QStringLiteral("infoVinc"));
  EscreveElementos(Gerador, {VersaoDF}, infoVinc, kInfoVinc);
  // The duration depends on the labour regime, so the regime goes along as a number. It is taken
  // from the layout code, not cast from the enum, which keeps it independent of how the
  // enumerators are numbered; toInt yields 0 for text that is not a number.
  if (const TDuracao* duracao = infoVinc.duracaoCriado())
    GeraDuracao(*duracao, TpRegTrabToStr(infoVinc.tpRegTrab).toInt());
  if (const TObservacoesCollection* observacoes = infoVinc.observacoesCriado()) GeraObservacoes(*observacoes);
  // A succession object that was created but has no nrInsc counts as absent, which spares its
  // unconditional table rows from being written blank.
  if (const TSucessaoVinc* sucessao = infoVinc.sucessaoVincCriado(); sucessao != nullptr && !sucessao->nrInsc.isEmpty())
    EscreveGrupoDeElementos(Gerador, QStringLiteral("sucessaoVinc"), {VersaoDF}, *sucessao, kSucessaoVinc);
  if (const TInfoDeslig* deslig = infoVinc.infoDesligCriado())
    EscreveGrupoDeElementos(Gerador, QStringLiteral("infoDeslig"), {VersaoDF}, *deslig, kInfoDeslig);
  Gerador.EscreveGrupo(QStringLiteral("/infoVinc"));
}

// Writes the amounts of the contract and then its periods. The group has no test for emptiness, so
// even an untouched infoVlr produces its tags.
void TEvtProcTrab::GeraInfoVlr(const TInfoVlr& infoVlr) {
  Gerador.EscreveGrupo(QStringLiteral("infoVlr"));
  EscreveElementos(Gerador, {VersaoDF}, infoVlr, kInfoVlr);
  // The version is tested once for the whole list, which is why kAbono needs no condition in its
  // row.
  if (VersaoDF >= V::veS01_02_00)
    EscreveListaDeGrupos(
        Gerador, {VersaoDF}, infoVlr.abonoCriado(), "abono", 9,
        "Identificação do(s) ano(s)-base em que houve indenização substitutiva de abono salarial",
        kAbono);
  // Periods contain groups of their own, so each goes through GeraIdePeriodo instead of a table.
  if (const TIdePeriodoCollection* periodos = infoVlr.idePeriodoCriado())
    EscreveLista(Gerador, *periodos, QStringLiteral("idePeriodo"), 999,
                 QStringLiteral("Identificação do período ao qual se referem as bases de cálculo"),
                 [this](const TIdePeriodoCollectionItem& p) { GeraIdePeriodo(p); });
  Gerador.EscreveGrupo(QStringLiteral("/infoVlr"));
}

// Writes one reference period: perRef, the contribution bases, the FGTS bases and the change of
// category.
void TEvtProcTrab::GeraIdePeriodo(const TIdePeriodoCollectionItem& periodo) {
  Gerador.EscreveGrupo(QStringLiteral("idePeriodo"));
  Gerador.EscreveCampo(T::tcTexto, {}, QStringLiteral("perRef"), 7, 7, 1, periodo.perRef);
  // Up to S-1.1 the group is always written, zeros included. In later versions one non-zero base
  // is required: a monthly base of 0 with a 13th-salary base of 150.00 keeps it, two zeros drop
  // it.
  const TbaseCalculo& base = periodo.baseCalculo;
  // A period whose only base is the 13th salary keeps it.
  if (VersaoDF <= V::veS01_01_00 || !base.vrBcCpMensal.EhZero() || !base.vrBcCp13.EhZero()) {
    Gerador.EscreveGrupo(QStringLiteral("baseCalculo"));
    EscreveElementos(Gerador, {VersaoDF}, base, kBaseCalculo);
    // infoAgNocivo is a child of baseCalculo, so it goes out only when that group was opened and
    // must be written before the closing tag.
    if (const TInfoAgNocivo* agente = base.infoAgNocivoCriado()) GeraInfoAgNocivo(*agente);
    Gerador.EscreveGrupo(QStringLiteral("/baseCalculo"));
  }
  // infoFGTS and baseMudCateg depend only on their own objects, so a period without baseCalculo
  // can still carry them.
  if (const TInfoFGTS* fgts = periodo.infoFGTSCriado())
    EscreveGrupoDeElementos(Gerador, QStringLiteral("infoFGTS"), {VersaoDF}, *fgts, kInfoFGTS);
  if (const TBaseMudCateg* mud = periodo.baseMudCategCriado())
    EscreveGrupoDeElementos(Gerador, QStringLiteral("baseMudCateg"), {VersaoDF}, *mud, kBaseMudCateg);
  Gerador.EscreveGrupo(QStringLiteral("/idePeriodo"));
}
