/*
 * Writes and reads one process as a table event: its key, its data, an optional court and a list
 * of suspensions. The field tables drive both directions. Court and suspensions are created on
 * demand, and GeraXML writes each one only if its object exists, so what LeSecoesINI or a caller
 * touches decides which groups appear in the XML.
 */
#include "esocial/framework/EvtTabProcesso.h"

#include "esocial/framework/LeitorINI.h"

namespace {

using namespace s1070;
using T = TTipoCampoXML;
using C = TContextoDaTabela;

const TCampoDeTabela<TIdeProcesso> kIdeProcesso[] = {
    {T::tcTexto, "tpProc", 1, 1, 1, CAMPO_CODIGO(TIdeProcesso, tpProc, TpProc), "1"},
    {T::tcTexto, "nrProc", 1, 21, 1, CAMPO_TEXTO(TIdeProcesso, nrProc), ""},
    {T::tcTexto, "iniValid", 7, 7, 1, CAMPO_TEXTO(TIdeProcesso, iniValid), ""},
    {T::tcTexto, "fimValid", 7, 7, 0, CAMPO_TEXTO(TIdeProcesso, fimValid), ""},
};

// The two indicators go as numbers: "99" is written 99.
const TCampoDeTabela<TDadosProc> kDadosProc[] = {
    {T::tcInteiro, "indAutoria", 1, 1, 1,
     [](const TDadosProc& d) -> QVariant { return IndAutoriaToStr(d.indAutoria).toInt(); },
     &campos::PoeCodigo<TDadosProc, &TDadosProc::indAutoria, &StrToIndAutoria>, "1"},
    {T::tcInteiro, "indMatProc", 1, 2, 1,
     [](const TDadosProc& d) -> QVariant { return IndMatProcToStr(d.indMatProc).toInt(); },
     &campos::PoeCodigo<TDadosProc, &TDadosProc::indMatProc, &StrToIndMatProc>, "1"},
    {T::tcTexto, "observacao", 1, 255, 0, CAMPO_TEXTO(TDadosProc, observacao), "",
     [](const TDadosProc&, const C& c) { return c.versao >= TVersaoeSocial::ve02_04_02; }},
};

// The INI spells the state key "UfVara"; keys are matched without regard to case.
const TCampoDeTabela<TDadosProcJud> kDadosProcJud[] = {
    {T::tcTexto, "ufVara", 2, 2, 1, CAMPO_TEXTO(TDadosProcJud, ufVara), ""},
    {T::tcTexto, "codMunic", 7, 7, 1,
     [](const TDadosProcJud& d) -> QVariant { return QString::number(d.codMunic); },
     &campos::PoeInteiro<TDadosProcJud, &TDadosProcJud::codMunic>, "0"},
    {T::tcTexto, "idVara", 1, 4, 1, CAMPO_TEXTO(TDadosProcJud, idVara), ""},
};

// Unlike the indicators of kDadosProc, indSusp goes as text: its length is fixed at 2, and as a
// number "01" would lose its leading zero.
const TCampoDeTabela<TInfoSuspCollectionItem> kInfoSusp[] = {
    {T::tcTexto, "codSusp", 1, 14, 1, CAMPO_TEXTO(TInfoSuspCollectionItem, codSusp), ""},
    {T::tcTexto, "indSusp", 2, 2, 1, CAMPO_CODIGO(TInfoSuspCollectionItem, indSusp, IndSusp), "01"},
    {T::tcData, "dtDecisao", 10, 10, 1, CAMPO_DATA(TInfoSuspCollectionItem, dtDecisao), "0"},
    {T::tcTexto, "indDeposito", 1, 1, 1, CAMPO_CODIGO(TInfoSuspCollectionItem, indDeposito, SimNao), "S"},
};

}  // namespace

bool TEvtTabProcesso::GeraXML() {
  return MontaEventoDeTabela(
      QStringLiteral("evtTabProcesso"), QStringLiteral("infoProcesso"),
      [this](const C& c) {
        EscreveGrupoDeElementos(Gerador, QStringLiteral("ideProcesso"), c, infoProcesso.ideProcesso, kIdeProcesso);
      },
      [this](const C& c) {
        // The call creates the data if needed, but the const reference then admits only the
        // accessors that look. The creating dadosProcJud() would bring an empty court into being
        // and so into the XML.
        const TDadosProc& dados = infoProcesso.dadosProc();
        Gerador.EscreveGrupo(QStringLiteral("dadosProc"));
        EscreveElementos(Gerador, c, dados, kDadosProc);
        // Existence is the only test: a court that was created but left blank is still written,
        // with whatever its fields hold.
        if (const TDadosProcJud* judicial = dados.dadosProcJudCriado())
          EscreveGrupoDeElementos(Gerador, QStringLiteral("dadosProcJud"), c, *judicial, kDadosProcJud);
        // A null pointer means that no suspension list was ever asked for. Otherwise the list goes
        // out with a limit of 99, each item through the lambda, inside the dadosProc group that is
        // still open.
        if (const TInfoSuspCollection* suspensoes = dados.infoSuspCriado())
          EscreveLista(Gerador, *suspensoes, QStringLiteral("infoSusp"), 99,
                       QStringLiteral("Lista de Informações de Suspensão"),
                       [&](const TInfoSuspCollectionItem& item) {
                         EscreveGrupoDeElementos(Gerador, QStringLiteral("infoSusp"), c, item, kInfoSusp);
                       });
        Gerador.EscreveGrupo(QStringLiteral("/dadosProc"));
      },
      infoProcesso.novaValidadeCriada());
}

void TEvtTabProcesso::LeSecoesINI(TLeitorINI& ini) {
  LeCamposINI(ini, QStringLiteral("ideProcesso"), infoProcesso.ideProcesso, kIdeProcesso);
  // An exclusion ends with the key. Going on would create the data object, and TemDadosProc()
  // would then report data that the INI was not asked for.
  if (ModoLancamento == tpModoLancamento::vexclusao) return;
  TDadosProc& dados = infoProcesso.dadosProc();
  LeCamposINI(ini, QStringLiteral("dadosProc"), dados, kDadosProc);
  // The court only when its state is given, whatever else the section holds.
  ini.LeGrupo(QStringLiteral("dadosProcJud"), QStringLiteral("ufVara"),
              [&] { LeCamposINI(ini, QStringLiteral("dadosProcJud"), dados.dadosProcJud(), kDadosProcJud); });
  // infoSusp() is called inside the callback on purpose: the list comes into being with its first
  // section. Called ahead of the loop, it would exist even for an INI without suspensions, and
  // GeraXML would no longer find it absent.
  ini.LeLista(QStringLiteral("infoSusp"), 2, QStringLiteral("codSusp"), [&](const QString& secao) {
    LeCamposINI(ini, secao, dados.infoSusp().Novo(), kInfoSusp);
  });
  // Comes last and only for an alteration; novaValidade() is not touched in the other modes.
  if (ModoLancamento == tpModoLancamento::valteracao) LeNovaValidade(ini, infoProcesso.novaValidade());
}
