/*
 * Writes and reads one working-schedule table event from two field tables, whose rows pair an
 * element name with its size limits, getter, setter and INI default. GeraXML hands the rows to the
 * writer inside two callbacks, one for the key group and one for the data group, and LeSecoesINI
 * uses the same rows to fill the same objects. A change to a row therefore affects both
 * directions.
 */
#include "esocial/framework/EvtTabHorTur.h"

#include "esocial/framework/LeitorINI.h"

namespace {

using namespace s1050;
using T = TTipoCampoXML;
using C = TContextoDaTabela;

// The validity fields take exactly 7 characters, the length of a year and month such as 2024-01.
// The 0 in the fimValid row, where the others have 1, marks it as optional.
const TCampoDeTabela<TideHorContratual> kIdeHorContratual[] = {
    {T::tcTexto, "codHorContrat", 1, 30, 1, CAMPO_TEXTO(TideHorContratual, codHorContrat), ""},
    {T::tcTexto, "iniValid", 7, 7, 1, CAMPO_TEXTO(TideHorContratual, iniValid), ""},
    {T::tcTexto, "fimValid", 7, 7, 0, CAMPO_TEXTO(TideHorContratual, fimValid), ""},
};

// durJornada goes as text so that a day of 0 minutes is still written.
const TCampoDeTabela<TDadosHorContratual> kDadosHorContratual[] = {
    {T::tcTexto, "hrEntr", 4, 4, 1, CAMPO_TEXTO(TDadosHorContratual, hrEntr), ""},
    {T::tcTexto, "hrSaida", 4, 4, 1, CAMPO_TEXTO(TDadosHorContratual, hrSaida), ""},
    {T::tcTexto, "durJornada", 1, 4, 1,
     [](const TDadosHorContratual& d) -> QVariant { return QString::number(d.durJornada); },
     &campos::PoeInteiro<TDadosHorContratual, &TDadosHorContratual::durJornada>, "0"},
    {T::tcTexto, "perHorFlexivel", 1, 1, 1, CAMPO_CODIGO(TDadosHorContratual, perHorFlexivel, SimNao), "S"},
};

}  // namespace

bool TEvtTabHorTur::GeraXML() {
  return MontaEventoDeTabela(
      QStringLiteral("evtTabHorTur"), QStringLiteral("infoHorContratual"),
      [this](const C& c) {
        EscreveGrupoDeElementos(Gerador, QStringLiteral("ideHorContratual"), c, infoHorContratual.ideHorContratual,
                                kIdeHorContratual);
      },
      [this](const C& c) {
        EscreveGrupoDeElementos(Gerador, QStringLiteral("dadosHorContratual"), c,
                                infoHorContratual.dadosHorContratual(), kDadosHorContratual);
      },
      infoHorContratual.novaValidadeCriada());
}

void TEvtTabHorTur::LeSecoesINI(TLeitorINI& ini) {
  LeCamposINI(ini, QStringLiteral("ideHorContratual"), infoHorContratual.ideHorContratual, kIdeHorContratual);
  // An exclusion needs the key group alone; returning here also keeps the on-demand data object
  // from being created.
  if (ModoLancamento == tpModoLancamento::vexclusao) return;
  LeCamposINI(ini, QStringLiteral("dadosHorContratual"), infoHorContratual.dadosHorContratual(),
              kDadosHorContratual);
  if (ModoLancamento == tpModoLancamento::valteracao) LeNovaValidade(ini, infoHorContratual.novaValidade());
}
