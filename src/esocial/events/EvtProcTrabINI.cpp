// S-2500 from its INI text. A group is made only when its section, or a
// section below it, is given: nothing the input did not say goes out.
#include "esocial/events/EvtProcTrab.h"
#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraDeRemuneracao.h"
#include "esocial/framework/ComponenteeSocial.h"

using namespace s2500;

namespace {

using namespace campos;
using namespace leitura;

// The lists of this event end at an empty key or at "FIM" in capitals.
TParada Fim(const char* chave) { return {chave, TFimDaLista::FimMaiusculoOuVazio}; }

// An amount that must be given: missing or empty is refused as a bad value.
template <auto M, typename G = GrupoDe<M>>
void DecimalExigido(G& g, const TFonteDeCampos& f, const TChave& c) {
  // An empty text is reported here under its own key; amounts that may be left empty use Decimal
  // directly in their tables. G has to be named only when the member M is declared in a base of
  // the group being read.
  if (const auto v = f.Texto(c); v && v->isEmpty()) f.Invalido(c, QString());
  Decimal<M>(g, f, c);
}

// Each table pairs an INI key with the function that converts its text and stores it in one
// member. Supporting a new key of an existing group takes one more row, and nothing in the reading
// code.
const TCampo<TIdeResp> kIdeResp[] = {
    {{"tpInsc", "1"}, Codigo<&TIdeResp::tpInsc, StrToTpInsc>},
    {{"nrInsc"}, Texto<&TIdeResp::nrInsc>},
};
// dadosCompl has no row because its two groups come from sections of their own, infoProcJud and
// infoCCP.
const TCampo<TInfoProcesso> kInfoProcesso[] = {
    {{"origem"}, Codigo<&TInfoProcesso::origem, StrToOrigem>},
    {{"nrProcTrab"}, Texto<&TInfoProcesso::nrProcTrab>},
    {{"obsProcTrab"}, Texto<&TInfoProcesso::obsProcTrab>},
};
const TCampo<TInfoProcJud> kInfoProcJud[] = {
    {{"dtSent"}, Data<&TInfoProcJud::dtSent>},
    {{"ufVara"}, Texto<&TInfoProcJud::ufVara>},
    {{"codMunic"}, Inteiro<&TInfoProcJud::codMunic>},
    {{"idVara"}, Inteiro<&TInfoProcJud::idVara>},
};
const TCampo<TInfoCCP> kInfoCCP[] = {
    {{"dtCCP"}, Data<&TInfoCCP::dtCCP>},
    {{"tpCCP"}, Codigo<&TInfoCCP::tpCCP, StrToTpCCP>},
    {{"cnpjCCP"}, Texto<&TInfoCCP::cnpjCCP>},
};
const TCampo<TIdeTrab> kIdeTrab[] = {
    {{"cpfTrab"}, Texto<&TIdeTrab::cpfTrab>},
    {{"nmTrab"}, Texto<&TIdeTrab::nmTrab>},
    {{"dtNascto"}, Data<&TIdeTrab::dtNascto>},
};
const TCampo<TDependenteCollectionItemS2500> kDependente[] = {
    {{"cpfDep"}, Texto<&TDependenteCollectionItemS2500::cpfDep>},
    {{"tpDep"}, Codigo<&TDependenteCollectionItemS2500::tpDep, StrToTpDep>},
    {{"descDep"}, Texto<&TDependenteCollectionItemS2500::descDep>},
};
using C = TInfoContrCollectionItem;
// indContr is an ordinary field here and also the key that ends the list of contracts, so a
// contract cannot be read without it.
const TCampo<C> kInfoContr[] = {
    {{"indContr"}, Codigo<&C::indContr, StrToSimNao>},
    {{"tpContr"}, Codigo<&C::tpContr, StrToTpContrProcTrab>},
    {{"dtAdmOrig"}, Data<&C::dtAdmOrig>},
    {{"indReint"}, Codigo<&C::indReint, StrToSimNaoFacultativo>},
    {{"indCateg"}, Codigo<&C::indCateg, StrToSimNao>},
    {{"indNatAtiv"}, Codigo<&C::indNatAtiv, StrToSimNao>},
    {{"indMotDeslig"}, Codigo<&C::indMotDeslig, StrToSimNao>},
    {{"indUnic"}, Codigo<&C::indUnic, StrToSimNaoFacultativo>},
    {{"matricula"}, Texto<&C::matricula>},
    {{"codCateg"}, Inteiro<&C::codCateg>},
    {{"dtInicio"}, Data<&C::dtInicio>},
};
const TCampo<TInfoCompl> kInfoCompl[] = {
    {{"codCBO"}, Texto<&TInfoCompl::codCBO>},
    {{"natAtividade"}, Codigo<&TInfoCompl::natAtividade, StrToNatAtividade>},
};
using R = TRemuneracaoCollectionItem;
// The wage members are declared in TRemuneracao, so a pointer to one of them names the base as its
// class. R is passed explicitly to get functions that take the collection item, which is what this
// table's type asks for.
const TCampo<R> kRemuneracao[] = {
    {{"dtRemun"}, Data<&R::dtRemun>},
    {{"vrSalFx"}, DecimalExigido<&TRemuneracao::vrSalFx, R>},
    {{"undSalFixo"}, Codigo<&TRemuneracao::undSalFixo, StrToUndSalFixo, R>},
    {{"dscSalVar"}, Texto<&TRemuneracao::dscSalVar, R>},
};
const TCampo<TInfoVinc> kInfoVinc[] = {
    {{"tpRegTrab"}, Codigo<&TInfoVinc::tpRegTrab, StrToTpRegTrab>},
    {{"tpRegPrev"}, Codigo<&TInfoVinc::tpRegPrev, StrToTpRegPrev>},
    {{"dtAdm"}, Data<&TInfoVinc::dtAdm>},
    {{"tmpParc"}, Codigo<&TInfoVinc::tmpParc, StrToTmpParc>},
};
// The key is spelled "TpContr", with a capital T, although the member is tpContr. The contract
// table uses "tpContr" for a different code list.
const TCampo<TDuracao> kDuracao[] = {
    {{"TpContr"}, Codigo<&TDuracao::tpContr, StrToTpContr>},
    {{"dtTerm"}, Data<&TDuracao::dtTerm>},
    {{"clauAssec"}, Codigo<&TDuracao::clauAssec, StrToSimNao>},
    {{"objDet"}, Texto<&TDuracao::objDet>},
};
const TCampo<TObservacoesCollectionItem> kObservacoes[] = {
    {{"observacao"}, Texto<&TObservacoesCollectionItem::observacao>},
};
const TCampo<TSucessaoVinc> kSucessaoVinc[] = {
    {{"tpInsc"}, Codigo<&TSucessaoVinc::tpInsc, StrToTpInsc>},
    {{"nrInsc"}, Texto<&TSucessaoVinc::nrInsc>},
    {{"matricAnt"}, Texto<&TSucessaoVinc::matricAnt>},
    {{"dtTransf"}, Data<&TSucessaoVinc::dtTransf>},
};
// Holds for every layout. The fields added by S-1.2 stay in a table of their own, so that older
// layouts never look at their keys.
const TCampo<TInfoDeslig> kInfoDeslig[] = {
    {{"dtDeslig"}, Data<&TInfoDeslig::dtDeslig>},
    {{"mtvDeslig"}, Texto<&TInfoDeslig::mtvDeslig>},
    {{"dtProjFimAPI"}, Data<&TInfoDeslig::dtProjFimAPI>},
};
// S-1.2 only.
const TCampo<TInfoDeslig> kInfoDesligS12[] = {
    {{"pensAlim"}, Codigo<&TInfoDeslig::pensAlim, StrToPensAlim>},
    {{"percAliment"}, Decimal<&TInfoDeslig::percAliment>},
    {{"vrAlim"}, Decimal<&TInfoDeslig::vrAlim>},
};
const TCampo<TInfoTerm> kInfoTerm[] = {
    {{"dtTerm"}, Data<&TInfoTerm::dtTerm>},
    {{"mtvDesligTSV"}, Texto<&TInfoTerm::mtvDesligTSV>},
};
using M = TMudCategAtivCollectionItem;
const TCampo<M> kMudCategAtiv[] = {
    {{"codCateg"}, Inteiro<&M::codCateg>},
    {{"natAtividade"}, Codigo<&M::natAtividade, StrToNatAtividade>},
    {{"dtMudCategAtiv"}, Data<&M::dtMudCategAtiv>},
};
using U = TUnicContrCollectionItem;
// codCateg also ends this list: an item that gives matUnic but leaves codCateg empty is taken as
// the end and is not read.
const TCampo<U> kUnicContr[] = {
    {{"codCateg"}, Inteiro<&U::codCateg>},
    {{"matUnic"}, Texto<&U::matUnic>},
    {{"dtInicio"}, Data<&U::dtInicio>},
};
// tpInsc and nrInsc are members of the base TInscricao, hence the explicit TIdeEstab, as with the
// wages above.
const TCampo<TIdeEstab> kIdeEstab[] = {
    {{"tpInsc", "1"}, Codigo<&TInscricao::tpInsc, StrToTpInsc, TIdeEstab>},
    {{"nrInsc"}, Texto<&TInscricao::nrInsc, TIdeEstab>},
};
// indReperc absent keeps its first code, "1".
const TCampo<TInfoVlr> kInfoVlr[] = {
    {{"compIni"}, Texto<&TInfoVlr::compIni>},
    {{"compFim"}, Texto<&TInfoVlr::compFim>},
    {{"repercProc"}, Codigo<&TInfoVlr::repercProc, StrToRepercProc>},
    {{"pagDiretoResc"}, Codigo<&TInfoVlr::pagDiretoResc, StrToSimNaoFacultativo>},
    {{"indReperc"}, Codigo<&TInfoVlr::indReperc, StrToIndReperc>},
    {{"indenSD"}, Codigo<&TInfoVlr::indenSD, StrToSimFacultativo>},
    {{"indenAbono"}, Codigo<&TInfoVlr::indenAbono, StrToSimFacultativo>},
};
// The old amounts, required up to S-1.1, which alone writes them.
const TCampo<TInfoVlr> kInfoVlrAteS11[] = {
    {{"vrRemun"}, DecimalExigido<&TInfoVlr::vrRemun>},
    {{"vrAPI"}, DecimalExigido<&TInfoVlr::vrAPI>},
    {{"vr13API"}, DecimalExigido<&TInfoVlr::vr13API>},
    {{"vrInden"}, DecimalExigido<&TInfoVlr::vrInden>},
    {{"vrBaseIndenFGTS"}, DecimalExigido<&TInfoVlr::vrBaseIndenFGTS>},
};
const TCampo<TAbonoCollectionItem> kAbono[] = {
    {{"anoBase"}, Texto<&TAbonoCollectionItem::anoBase>},
};
const TCampo<TIdePeriodoCollectionItem> kIdePeriodo[] = {
    {{"perRef"}, Texto<&TIdePeriodoCollectionItem::perRef>},
};
const TCampo<TbaseCalculo> kBaseCalculo[] = {
    {{"vrBcCpMensal"}, Decimal<&TbaseCalculo::vrBcCpMensal>},
    {{"vrBcCp13"}, Decimal<&TbaseCalculo::vrBcCp13>},
    {{"vrBcFgts"}, Decimal<&TbaseCalculo::vrBcFgts>},
    {{"vrBcFgts13"}, Decimal<&TbaseCalculo::vrBcFgts13>},
};
const TCampo<TInfoAgNocivo> kInfoAgNocivo[] = {
    {{"grauExp"}, Codigo<&TInfoAgNocivo::grauExp, StrToGrauExp>},
};
// Read from the same infoFGTS section as the table below; LePeriodo picks one of the two by
// layout, never both.
const TCampo<TInfoFGTS> kInfoFGTSAteS11[] = {
    {{"vrBcFgtsGuia"}, Decimal<&TInfoFGTS::vrBcFgtsGuia>},
    {{"vrBcFgts13Guia"}, Decimal<&TInfoFGTS::vrBcFgts13Guia>},
    {{"pagDireto"}, Codigo<&TInfoFGTS::pagDireto, StrToSimNao>},
};
const TCampo<TInfoFGTS> kInfoFGTSS12[] = {
    {{"vrBcFGTSProcTrab"}, Decimal<&TInfoFGTS::vrBcFGTSProcTrab>},
    {{"vrBcFGTSSefip"}, Decimal<&TInfoFGTS::vrBcFGTSSefip>},
    {{"vrBcFGTSDecAnt"}, Decimal<&TInfoFGTS::vrBcFGTSDecAnt>},
};
const TCampo<TBaseMudCateg> kBaseMudCateg[] = {
    {{"codCateg"}, Inteiro<&TBaseMudCateg::codCateg>},
    {{"vrBcCPrev"}, Decimal<&TBaseMudCateg::vrBcCPrev>},
};

// Reads the sections of one contract (NN) and of its periods (NNMMM).
class TLeitorDoContrato {
 public:
  // Keeps references only, so both readers must outlive this object. In LeINI all three are
  // locals, and this one is declared last.
  TLeitorDoContrato(const TLeitorINI& ini, TLeitorDeGrupos& l) : m_ini(ini), m_l(l) {}

  // The group `secao` only when that section is given; `grupo` makes it.
  template <typename G, std::size_t N, typename F>
  void Se(const QString& secao, const TCampo<G> (&tabela)[N], F grupo) {
    // Leaves before `grupo` is called. That call is what creates the group, so a missing section
    // leaves no trace in the event.
    if (!m_ini.Ini().SecaoExiste(secao)) return;
    // grupo() is called inside the callback, at the moment the fields are read, and not while the
    // arguments are being prepared.
    m_l.Grupo(secao, "", {}, [&](const TFonteDeCampos& f) { LeCampos(f, tabela, grupo()); });
  }

  // `nn` is the contract's number as it stands in the section names. For "01" the reader looks for
  // infoCompl01, infovinc01, duracao01 and so on; list items add digits of their own, so the
  // second wage of that contract is remuneracao0102.
  void Le(C& c, const QString& nn) {
    const bool s12 = m_l.Versao >= TVersaoeSocial::veS01_02_00;
    Se(QStringLiteral("infoCompl") + nn, kInfoCompl, [&]() -> TInfoCompl& { return c.infoCompl(); });
    // The item callback walks down from the contract and makes what is missing on the way. A wage
    // therefore brings infoCompl into being even when there is no infoCompl section.
    Itens(m_l, QStringLiteral("remuneracao") + nn, 2, Fim("dtRemun"), kRemuneracao,
          [&]() -> R& { return c.infoCompl().remuneracao().Novo(); });
    Se(QStringLiteral("infovinc") + nn, kInfoVinc, [&]() -> TInfoVinc& { return c.infoCompl().infoVinc(); });
    Se(QStringLiteral("duracao") + nn, kDuracao, [&]() -> TDuracao& { return c.infoCompl().infoVinc().duracao(); });
    // The observations lie three levels below the contract, and the first one found makes
    // infoCompl, infoVinc and the list itself.
    Itens(m_l, QStringLiteral("observacoes") + nn, 2, Fim("observacao"), kObservacoes,
          [&]() -> TObservacoesCollectionItem& { return c.infoCompl().infoVinc().observacoes().Novo(); });
    Se(QStringLiteral("sucessaoVinc") + nn, kSucessaoVinc,
       [&]() -> TSucessaoVinc& { return c.infoCompl().infoVinc().sucessaoVinc(); });
    const QString deslig = QStringLiteral("infoDeslig") + nn;
    Se(deslig, kInfoDeslig, [&]() -> TInfoDeslig& { return c.infoCompl().infoVinc().infoDeslig(); });
    // Goes over the same section a second time with the S-1.2 table. Se hands back the group the
    // first pass made, so the fields read before are kept.
    if (s12) {
      Se(deslig, kInfoDesligS12, [&]() -> TInfoDeslig& { return c.infoCompl().infoVinc().infoDeslig(); });
      // The Tem checks must come first and in this order: each accessor creates its group, and
      // asking for infoDeslig() straight away would put an empty dismissal into a contract that
      // has none. The flag records whether the key was present, which the value alone cannot tell.
      if (c.TemInfoCompl() && c.infoCompl().TemInfoVinc() && c.infoCompl().infoVinc().TemInfoDeslig())
        c.infoCompl().infoVinc().infoDeslig().pensAlimInformado = m_ini.Tem(deslig, QStringLiteral("pensAlim"));
    }
    Se(QStringLiteral("infoTerm") + nn, kInfoTerm, [&]() -> TInfoTerm& { return c.infoCompl().infoTerm(); });
    Itens(m_l, QStringLiteral("mudCategAtiv") + nn, 2, Fim("codCateg"), kMudCategAtiv,
          [&]() -> M& { return c.mudCategAtiv().Novo(); });
    // An item's own number follows the contract's: the third unified contract of contract 01 is
    // unicContr0103.
    Itens(m_l, QStringLiteral("unicContr") + nn, 2, Fim("codCateg"), kUnicContr,
          [&]() -> U& { return c.unicContr().Novo(); });
    // Read without Se because ideEstab is a plain member: there is no group to hold back when the
    // section is absent. The same goes for infoVlr below.
    m_l.Grupo(QStringLiteral("ideEstab") + nn, "", {}, kIdeEstab, c.ideEstab);
    TInfoVlr& vlr = c.ideEstab.infoVlr;
    m_l.Grupo(QStringLiteral("infoVlr") + nn, "", {}, kInfoVlr, vlr);
    // A second pass over the infoVlr section. Leaving it out from S-1.2 on also drops the demand
    // that the five old amounts be filled, so newer input need not carry them.
    if (!s12) m_l.Grupo(QStringLiteral("infoVlr") + nn, "", {}, kInfoVlrAteS11, vlr);
    Itens(m_l, QStringLiteral("abono") + nn, 2, Fim("anoBase"), kAbono,
          [&]() -> TAbonoCollectionItem& { return vlr.abono().Novo(); });
    // Periods are numbered with three digits, not two. The last callback gets each period with its
    // number and joins it to the contract's: contract "01" and period "002" give "01002", the
    // suffix of all the sections LePeriodo reads.
    Itens(
        m_l, QStringLiteral("idePeriodo") + nn, 3, Fim("perRef"), kIdePeriodo,
        [&]() -> TIdePeriodoCollectionItem& { return vlr.idePeriodo().Novo(); },
        [&](TIdePeriodoCollectionItem& p, const QString& mmm) { LePeriodo(p, nn + mmm, s12); });
  }

 private:
  void LePeriodo(TIdePeriodoCollectionItem& p, const QString& n, bool s12) {
    // The base amounts are a plain member and are read directly, while the groups that follow pass
    // through Se and exist only if their section does.
    m_l.Grupo(QStringLiteral("baseCalculo") + n, "", {}, kBaseCalculo, p.baseCalculo);
    Se(QStringLiteral("infoAgNocivo") + n, kInfoAgNocivo,
       [&]() -> TInfoAgNocivo& { return p.baseCalculo.infoAgNocivo(); });
    // The layout chooses the table, but the section name and the group stay the same. Keys of the
    // other generation found in the section are not read.
    if (s12)
      Se(QStringLiteral("infoFGTS") + n, kInfoFGTSS12, [&]() -> TInfoFGTS& { return p.infoFGTS(); });
    else
      Se(QStringLiteral("infoFGTS") + n, kInfoFGTSAteS11, [&]() -> TInfoFGTS& { return p.infoFGTS(); });
    // Read in every layout, unlike infoFGTS, whose fields depend on the version.
    Se(QStringLiteral("baseMudCateg") + n, kBaseMudCateg, [&]() -> TBaseMudCateg& { return p.baseMudCateg(); });
  }

  const TLeitorINI& m_ini;
  TLeitorDeGrupos& m_l;
};

}  // namespace

// Fills the event from top to bottom: header, lawsuit, worker, then each contract. The single
// return gives true, so the result does not tell a caller what was wrong with the input.
bool TEvtProcTrab::LeINI(const QString& textoOuArquivo) {
  TLeitorINI leitor(textoOuArquivo);
  // The layout version comes from the component's configuration, not from the text. It decides
  // which tables are used, so the same INI may fill different fields under S-1.1 and S-1.2.
  TLeitorDeGruposINI l(leitor, ComponenteeSocial()->Configuracoes().Geral().VersaoDF);
  LeCabecalhoINI(leitor, l, *this, [this](TLeitorDeGrupos& g) { LeIdeEvento2(g, ideEvento, false); });
  TLeitorDoContrato contrato(leitor, l);
  // Borrows the "only if the section is given" rule from the contract reader. ideResp and
  // infoProcJud occur once per event, so their section names carry no number.
  contrato.Se(QStringLiteral("ideResp"), kIdeResp, [this]() -> TIdeResp& { return ideEmpregador.ideResp(); });
  l.Grupo(QStringLiteral("infoProcesso"), "", {}, kInfoProcesso, infoProcesso);
  contrato.Se(QStringLiteral("infoProcJud"), kInfoProcJud,
              [this]() -> TInfoProcJud& { return infoProcesso.dadosCompl.infoProcJud(); });
  // Unlike its neighbours, this group goes to Grupo with a key, dtCCP. infoCCP() is called only
  // inside the callback, so the group is not made unless Grupo runs it.
  l.Grupo(QStringLiteral("infoCCP"), "", Chave("dtCCP"),
          [this](const TFonteDeCampos& f) { LeCampos(f, kInfoCCP, infoProcesso.dadosCompl.infoCCP()); });
  l.Grupo(QStringLiteral("ideTrab"), "", {}, kIdeTrab, ideTrab);
  Itens(l, QStringLiteral("dependente"), 2, Fim("cpfDep"), kDependente,
        [this]() -> TDependenteCollectionItemS2500& { return ideTrab.dependente().Novo(); });
  // Nests the lists: for each contract the last callback passes the item and its two digits to Le,
  // which reads everything below it before the next contract is begun.
  Itens(
      l, QStringLiteral("infoContr"), 2, Fim("indContr"), kInfoContr,
      [this]() -> C& { return ideTrab.infoContr().Novo(); },
      [&contrato](C& c, const QString& nn) { contrato.Le(c, nn); });
  // Has to stay last, since it finishes the event from what the calls above have put into it.
  leitor.Conclui(*this);
  return true;
}
