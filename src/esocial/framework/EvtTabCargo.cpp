#include "esocial/framework/EvtTabCargo.h"

#include "esocial/framework/LeitorINI.h"

namespace {

using namespace s1030;
using T = TTipoCampoXML;
using C = TContextoDaTabela;

const TCampoDeTabela<TIdeCargo> kIdeCargo[] = {
    {T::tcTexto, "codCargo", 1, 30, 1, CAMPO_TEXTO(TIdeCargo, codCargo), ""},
    {T::tcTexto, "iniValid", 7, 7, 1, CAMPO_TEXTO(TIdeCargo, iniValid), ""},
    {T::tcTexto, "fimValid", 7, 7, 0, CAMPO_TEXTO(TIdeCargo, fimValid), ""},
};

const TCampoDeTabela<TDadosCargo> kDadosCargo[] = {
    {T::tcTexto, "nmCargo", 1, 100, 1, CAMPO_TEXTO(TDadosCargo, nmCargo), ""},
    {T::tcTexto, "codCBO", 1, 6, 1, CAMPO_TEXTO(TDadosCargo, codCBO), "1"},
};

const TCampoDeTabela<TCargoPublico> kCargoPublico[] = {
    {T::tcTexto, "acumCargo", 1, 1, 1, CAMPO_CODIGO(TCargoPublico, acumCargo, AcumCargo), "1"},
    {T::tcTexto, "contagemEsp", 1, 1, 1, CAMPO_CODIGO(TCargoPublico, contagemEsp, ContagemEsp), "1"},
    {T::tcTexto, "dedicExcl", 1, 1, 1, CAMPO_CODIGO(TCargoPublico, dedicExcl, SimNao), "S"},
};

// Written even without a law: the empty elements are the writer's alerts.
const TCampoDeTabela<TLeiCargo> kLeiCargo[] = {
    {T::tcTexto, "nrLei", 1, 12, 1, CAMPO_TEXTO(TLeiCargo, nrLei), ""},
    {T::tcData, "dtLei", 10, 10, 1, CAMPO_DATA(TLeiCargo, dtLei), "0"},
};

}  // namespace

bool TEvtTabCargo::GeraXML() {
  return MontaEventoDeTabela(
      QStringLiteral("evtTabCargo"), QStringLiteral("infoCargo"),
      [this](const C& c) {
        EscreveGrupoDeElementos(Gerador, QStringLiteral("ideCargo"), c, infoCargo.ideCargo, kIdeCargo);
      },
      [this](const C& c) {
        const TDadosCargo& dados = infoCargo.dadosCargo();
        Gerador.EscreveGrupo(QStringLiteral("dadosCargo"));
        EscreveElementos(Gerador, c, dados, kDadosCargo);
        if (const TCargoPublico* cargo = dados.cargoPublicoCriado()) {
          Gerador.EscreveGrupo(QStringLiteral("cargoPublico"));
          EscreveElementos(Gerador, c, *cargo, kCargoPublico);
          EscreveGrupoDeElementos(Gerador, QStringLiteral("leiCargo"), c, cargo->leiCargo, kLeiCargo);
          Gerador.EscreveGrupo(QStringLiteral("/cargoPublico"));
        }
        Gerador.EscreveGrupo(QStringLiteral("/dadosCargo"));
      },
      infoCargo.novaValidadeCriada());
}

void TEvtTabCargo::LeSecoesINI(TLeitorINI& ini) {
  LeCamposINI(ini, QStringLiteral("ideCargo"), infoCargo.ideCargo, kIdeCargo);
  if (ModoLancamento == tpModoLancamento::vexclusao) return;
  TDadosCargo& dados = infoCargo.dadosCargo();
  LeCamposINI(ini, QStringLiteral("dadosCargo"), dados, kDadosCargo);
  // A public office only when its accumulation is told; its law comes with it.
  ini.LeGrupo(QStringLiteral("cargoPublico"), QStringLiteral("acumCargo"), [&] {
    TCargoPublico& cargo = dados.cargoPublico();
    LeCamposINI(ini, QStringLiteral("cargoPublico"), cargo, kCargoPublico);
    LeCamposINI(ini, QStringLiteral("leiCargo"), cargo.leiCargo, kLeiCargo);
  });
  if (ModoLancamento == tpModoLancamento::valteracao) LeNovaValidade(ini, infoCargo.novaValidade());
}
