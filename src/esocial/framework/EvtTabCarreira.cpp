#include "esocial/framework/EvtTabCarreira.h"

#include "esocial/framework/LeitorINI.h"

namespace {

using namespace s1035;
using T = TTipoCampoXML;
using C = TContextoDaTabela;

const TCampoDeTabela<TIdeCarreira> kIdeCarreira[] = {
    {T::tcTexto, "codCarreira", 1, 30, 1, CAMPO_TEXTO(TIdeCarreira, codCarreira), ""},
    {T::tcTexto, "iniValid", 7, 7, 1, CAMPO_TEXTO(TIdeCarreira, iniValid), ""},
    {T::tcTexto, "fimValid", 7, 7, 0, CAMPO_TEXTO(TIdeCarreira, fimValid), ""},
};

// Files of the other program spell the date key "dtleiCarr"; keys are matched
// without regard to case, so both spellings are read.
const TCampoDeTabela<TDadosCarreira> kDadosCarreira[] = {
    {T::tcTexto, "dscCarreira", 1, 100, 1, CAMPO_TEXTO(TDadosCarreira, dscCarreira), ""},
    {T::tcTexto, "leiCarr", 1, 12, 0, CAMPO_TEXTO(TDadosCarreira, leiCarr), ""},
    {T::tcData, "dtLeiCarr", 10, 10, 1, CAMPO_DATA(TDadosCarreira, dtLeiCarr), "0"},
};

}  // namespace

bool TEvtTabCarreira::GeraXML() {
  return MontaEventoDeTabela(
      QStringLiteral("evtTabCarreira"), QStringLiteral("infoCarreira"),
      [this](const C& c) {
        EscreveGrupoDeElementos(Gerador, QStringLiteral("ideCarreira"), c, infoCarreira.ideCarreira, kIdeCarreira);
      },
      [this](const C& c) {
        EscreveGrupoDeElementos(Gerador, QStringLiteral("dadosCarreira"), c, infoCarreira.dadosCarreira,
                                kDadosCarreira);
      },
      infoCarreira.novaValidadeCriada());
}

void TEvtTabCarreira::LeSecoesINI(TLeitorINI& ini) {
  LeCamposINI(ini, QStringLiteral("ideCarreira"), infoCarreira.ideCarreira, kIdeCarreira);
  if (ModoLancamento == tpModoLancamento::vexclusao) return;
  LeCamposINI(ini, QStringLiteral("dadosCarreira"), infoCarreira.dadosCarreira, kDadosCarreira);
  if (ModoLancamento == tpModoLancamento::valteracao) LeNovaValidade(ini, infoCarreira.novaValidade());
}
