// S-2299 read from its INI text: the sections in reading order, lists numbered
// inside the payment statement they belong to (detVerbas010203 is the third
// rubric of the second establishment of the first statement).
#include "esocial/dfe/TextosDFe.h"
#include "esocial/events/EvtDeslig.h"
#include "esocial/events/LeituraDaIdentificacao.h"
#include "esocial/events/LeituraDeRemuneracao.h"
#include "esocial/framework/ComponenteeSocial.h"

using namespace s2299;

namespace {

using namespace campos;
using namespace leitura;

// "S" or "N"; anything else is not informed.
tpSimNaoFacultativo SimNaoInformado(bool& ok, const QString& texto) {
  // ok is set for every text, so this converter never reports a failure: "S" gives vS, "N" gives
  // vN, and "s", "1" or an empty text all give vNaoInformado.
  ok = true;
  if (texto == QLatin1String("S")) return tpSimNaoFacultativo::vS;
  if (texto == QLatin1String("N")) return tpSimNaoFacultativo::vN;
  return tpSimNaoFacultativo::vNaoInformado;
}

const TCampo<TIdeVinculo> kIdeVinculo[] = {
    {{"cpfTrab"}, Texto<&TIdeVinculo::cpfTrab>},
    {{"nisTrab"}, Texto<&TIdeVinculo::nisTrab>},
    {{"matricula"}, Texto<&TIdeVinculo::matricula>},
};
// The qtdDiasInterm row carries "-1", the value the member starts with and that stands for not
// informed, so that 0 stays a real count of days. indPDV goes through the local SimNaoInformado,
// which tells an absent answer from a "N".
const TCampo<TInfoDeslig> kInfoDeslig[] = {
    {{"mtvDeslig"}, Texto<&TInfoDeslig::mtvDeslig>},
    {{"dtAvPrv", "0"}, Data<&TInfoDeslig::dtAvPrv>},
    {{"dtDeslig", "0"}, Data<&TInfoDeslig::dtDeslig>},
    {{"indPagtoAPI", "S"}, Codigo<&TInfoDeslig::indPagtoAPI, StrToSimNao>},
    {{"dtProjFimAPI", "0"}, Data<&TInfoDeslig::dtProjFimAPI>},
    {{"pensAlim"}, Codigo<&TInfoDeslig::pensAlim, PensaoAlim>},
    {{"percAliment"}, Decimal<&TInfoDeslig::percAliment>},
    {{"vrAlim"}, Decimal<&TInfoDeslig::vrAlim>},
    {{"nrCertObito"}, Texto<&TInfoDeslig::nrCertObito>},
    {{"nrProcTrab"}, Texto<&TInfoDeslig::nrProcTrab>},
    {{"indPDV"}, Codigo<&TInfoDeslig::indPDV, SimNaoInformado>},
    {{"indCumprParc", "0"}, Codigo<&TInfoDeslig::indCumprParc, StrToIndCumprParc>},
    {{"qtdDiasInterm", "-1"}, Inteiro<&TInfoDeslig::qtdDiasInterm>},
    {{"observacao"}, Texto<&TInfoDeslig::observacao>},
};
const TCampo<TinfoIntermCollectionItem> kInfoInterm[] = {
    {{"dia"},
     [](TinfoIntermCollectionItem& i, const TFonteDeCampos& f, const TChave& c) {
       // The day keeps its initial 0 when the field yields no integer. A value that was read is
       // narrowed to quint8, which holds 0 to 255.
       if (const auto dia = f.Inteiro(c)) i.dia = static_cast<quint8>(*dia);
     }},
};
const TCampo<TObservacoesCollectionItem> kObservacoes[] = {
    {{"observacao"}, Texto<&TObservacoesCollectionItem::observacao>},
};
const TCampo<TSucessaoVinc2> kSucessaoVinc[] = {
    {{"tpInsc", "1"}, Codigo<&TSucessaoVinc2::tpInsc, StrToTpInsc>},
    {{"nrInsc"}, Texto<&TSucessaoVinc2::nrInsc>},
};
const TCampo<TtransfTit> kTransfTit[] = {
    {{"cpfSubstituto"}, Texto<&TtransfTit::cpfSubstituto>},
    {{"dtNascto", "0"}, Data<&TtransfTit::dtNascto>},
};
const TCampo<TDMDevCollectionItemS2299> kDmDev[] = {
    {{"ideDmDev"}, Texto<&TDMDevCollectionItemS2299::ideDmDev>},
    {{"indRRA"}, Codigo<&TDMDevCollectionItemS2299::indRRA, StrToSimNaoFacultativo>},
};
const TCampo<TIdeADCItem> kIdeADC[] = {
    {{"dtAcConv", "0"}, Data<&TIdeADCItem::dtAcConv>},
    {{"tpAcConv", "A"}, Codigo<&TIdeADCItem::tpAcConv, StrToTpAcConv>},
    {{"compAcConv"}, Texto<&TIdeADCItem::compAcConv>},
    {{"dsc"}, Texto<&TIdeADCItem::dsc>},
};
// Kept apart from kIdeADC because LeDmDev reads this date only for layouts up to ve02_05_00; as a
// row of kIdeADC it would be read for the later ones too.
const TCampo<TIdeADCItem> kDtEfAcConv[] = {
    {{"dtEfAcConv", "0"}, Data<&TIdeADCItem::dtEfAcConv>},
};
const TCampo<TIdePeriodoItem> kIdePeriodo[] = {
    {{"perRef"}, Texto<&TIdePeriodoItem::perRef>},
};
const TCampo<TInfoTrabIntermItem> kInfoTrabInterm[] = {
    {{"codConv"}, Texto<&TInfoTrabIntermItem::codConv>},
};
const TCampo<TProcCS> kProcCS[] = {
    {{"nrProcJud"}, Texto<&TProcCS::nrProcJud>},
};
const TCampo<TRemunAposDeslig> kRemunAposDeslig[] = {
    {{"indRemun", "0"}, Codigo<&TRemunAposDeslig::indRemun, StrToIndRemun>},
    {{"dtFimRemun", "0"}, Data<&TRemunAposDeslig::dtFimRemun>},
};
const TCampo<TConsigFGTSItem> kConsigFGTS[] = {
    {{"insConsig"}, Texto<&TConsigFGTSItem::insConsig>},
    {{"nrContr"}, Texto<&TConsigFGTSItem::nrContr>},
};

// An establishment's rubrics, health plan, harmful agents and Simples option;
// `sufixo` numbers its sections (the statement's and its own numbers).
void LeEstabelecimento(TLeitorDeGrupos& l, TideEstabLotItem& estab, const QString& sufixo, bool doPeriodo) {
  // doPeriodo is true for an establishment under idePeriodo, whose rubrics are read without the
  // kIndApurIR table and which has no health plan read below. Those of infoPerApur get both.
  LeRubricas(l, QStringLiteral("detVerbas") + sufixo, estab.detVerbas, doPeriodo ? nullptr : &kIndApurIR);
  if (!doPeriodo)
    LeInfoSaudeColet(l, sufixo, "tpDep", [&]() -> TInfoSaudeColet& { return estab.infoSaudeColet(); });
  // The accessor is called inside the callback, so infoAgNocivo is asked for only once the group
  // has been found by its grauExp. infoSimples follows the same pattern with indSimples.
  l.Grupo(QStringLiteral("infoAgNocivo") + sufixo, "", Chave("grauExp"),
          [&](const TFonteDeCampos& f) { LeCampos(f, kInfoAgNocivo, estab.infoAgNocivo()); });
  l.Grupo(QStringLiteral("infoSimples") + sufixo, "", Chave("indSimples"),
          [&](const TFonteDeCampos& f) { LeCampos(f, kInfoSimples, estab.infoSimples()); });
}

// The text d is the statement's own number, and each nested list appends its own with a fixed
// width: two digits for an establishment, one for an ideADC, three for a period. Statement 01,
// ideADC 2, period 003 and establishment 04 are thus read from ideEstabLot01200304. Changing a
// width changes the names of all the sections below it.
void LeDmDev(TLeitorDeGrupos& l, const TLeitorINI& ini, TDMDevCollectionItemS2299& dm, const QString& d) {
  LeInfoRRA(l, ini, d, "tpInsc", [&]() -> TInfoRRA& { return dm.infoRRA(); });
  Itens(
      l, QStringLiteral("ideEstabLot") + d, 2, kIdeEstabLot,
      [&]() -> TideEstabLotItem& { return dm.infoPerApur().ideEstabLot.Novo(); },
      [&](TideEstabLotItem& estab, const QString& e) { LeEstabelecimento(l, estab, d + e, false); });
  Itens(
      l, QStringLiteral("ideADC") + d, 1, kIdeADC, [&]() -> TIdeADCItem& { return dm.infoPerAnt().ideADC.Novo(); },
      [&](TIdeADCItem& adc, const QString& a) {
        // This goes back to the section the item has just come from and fills the same adc with
        // one more field, so the item must already exist.
        if (l.Versao <= TVersaoeSocial::ve02_05_00)
          l.Grupo(QStringLiteral("ideADC") + d + a, "", {}, kDtEfAcConv, adc);
        Itens(
            l, QStringLiteral("idePeriodo") + d + a, 3, kIdePeriodo,
            [&]() -> TIdePeriodoItem& { return adc.idePeriodo.Novo(); },
            [&](TIdePeriodoItem& periodo, const QString& p) {
              Itens(
                  l, QStringLiteral("ideEstabLot") + d + a + p, 2, kIdeEstabLot,
                  [&]() -> TideEstabLotItem& { return periodo.ideEstabLot.Novo(); },
                  [&](TideEstabLotItem& estab, const QString& e) {
                    // The whole chain of numbers is passed on, since the rubrics of this
                    // establishment are numbered below the statement, the ideADC, the period and
                    // the establishment.
                    LeEstabelecimento(l, estab, d + a + p + e, true);
                  });
            });
      });
  Itens(l, QStringLiteral("infoTrabInterm") + d, 2, kInfoTrabInterm,
        [&]() -> TInfoTrabIntermItem& { return dm.infoTrabInterm.Novo(); });
}

}  // namespace

// The identification and the configured layout version come first, because the group reader is
// built with that version and LeDmDev chooses fields by it.
bool TEvtDeslig::LeINI(const QString& textoOuArquivo) {
  TLeitorINI leitor(textoOuArquivo);
  leitor.LeIdentificacao(*this);
  const TGeralConfeSocial& geral = ComponenteeSocial()->Configuracoes().Geral();
  TLeitorDeGruposINI l(leitor, geral.VersaoDF);
  LeIdeEvento2(l, ideEvento, true);
  LeIdeEmpregador(l, ideEmpregador, geral.TipoEmpregador == TEmpregador::teOrgaoPublico);
  l.Grupo("ideVinculo", "", {}, kIdeVinculo, ideVinculo);
  TInfoDeslig& info = infoDeslig;
  l.Grupo("infoDeslig", "", {}, kInfoDeslig, info);
  // infoInterm() is called only when an item is to be added. An INI without these sections
  // therefore leaves the on-demand list unasked for, and TemInfoInterm can tell the two cases
  // apart.
  Itens(l, QStringLiteral("infoInterm"), 2, kInfoInterm,
        [&]() -> TinfoIntermCollectionItem& { return info.infoInterm().Novo(); });
  Itens(l, QStringLiteral("observacoes"), 2, kObservacoes,
        [&]() -> TObservacoesCollectionItem& { return info.observacoes.Novo(); });
  l.Grupo("sucessaoVinc", "", {}, kSucessaoVinc, info.sucessaoVinc);
  // A group with a Chave is found by that field, here cpfSubstituto; groups given {} instead, such
  // as sucessaoVinc above, need no such field.
  l.Grupo("transfTit", "", Chave("cpfSubstituto"), kTransfTit, info.transfTit);
  l.Grupo("mudancaCPF", "", Chave("novoCPF"), kMudancaCPF, info.mudancaCPF);
  Itens(
      l, QStringLiteral("dmDev"), 2, kDmDev,
      [&]() -> TDMDevCollectionItemS2299& { return info.verbasResc().dmDev.Novo(); },
      [&](TDMDevCollectionItemS2299& dm, const QString& d) { LeDmDev(l, leitor, dm, d); });
  // The shared reader works on the base TVerbasResc, so the lambda names its return type. Without
  // the reference a copy would be filled and the data lost to infoDeslig.
  LeProcessosEOutrosEmpregos(l, [&]() -> TVerbasResc& { return info.verbasResc(); }, 2);
  l.Grupo(QStringLiteral("ProcCS"), "", Chave("nrProcJud"),
          [&](const TFonteDeCampos& f) { LeCampos(f, kProcCS, info.verbasResc().procCS); });
  l.Grupo("quarentena", "", Chave("dtFimQuar"), kQuarentena, info.quarentena);
  l.Grupo("remunAposDeslig", "", Chave("indRemun"), kRemunAposDeslig, info.remunAposDeslig);
  Itens(l, QStringLiteral("consigFGTS"), 2, kConsigFGTS,
        [&]() -> TConsigFGTSItem& { return info.consigFGTS.Novo(); });
  // This closes the reading and has to stay last: the document is built from the members, and a
  // group read after it would come too late.
  leitor.Conclui(*this);
  return true;
}
