/*
 * Writes and reads the table event of one port operator. One field table describes the key and
 * another the rates, and both GeraXML and LeSecoesINI go through them, so element names and INI
 * keys cannot drift apart. Reading depends on ModoLancamento, which has to be set by then: it
 * decides whether the rates and the new validity are read at all.
 */
#include "esocial/framework/EvtTabOperPort.h"

#include "esocial/framework/LeitorINI.h"

namespace {

using namespace s1080;
using T = TTipoCampoXML;
using C = TContextoDaTabela;

// The fixed length of 14 fits a CNPJ without punctuation; written with dots, slash and dash it
// would have 18 characters.
const TCampoDeTabela<TIdeOperPortuario> kIdeOperPortuario[] = {
    {T::tcTexto, "cnpjOpPortuario", 14, 14, 1, CAMPO_TEXTO(TIdeOperPortuario, cnpjOpPortuario), ""},
    {T::tcTexto, "iniValid", 7, 7, 1, CAMPO_TEXTO(TIdeOperPortuario, iniValid), ""},
    {T::tcTexto, "fimValid", 7, 7, 0, CAMPO_TEXTO(TIdeOperPortuario, fimValid), ""},
};

// Both rates are required: 0 goes out as 0.0000.
const TCampoDeTabela<TDadosOperPortuario> kDadosOperPortuario[] = {
    {T::tcTexto, "aliqRat", 1, 1, 1, CAMPO_CODIGO(TDadosOperPortuario, aliqRat, AliqRat), "1"},
    {T::tcDecimal4, "fap", 1, 5, 1, CAMPO_DECIMAL(TDadosOperPortuario, fap), ""},
    {T::tcDecimal4, "aliqRatAjust", 1, 5, 1, CAMPO_DECIMAL(TDadosOperPortuario, aliqRatAjust), ""},
};

}  // namespace

bool TEvtTabOperPort::GeraXML() {
  return MontaEventoDeTabela(
      QStringLiteral("evtTabOperPort"), QStringLiteral("infoOperPortuario"),
      [this](const C& c) {
        EscreveGrupoDeElementos(Gerador, QStringLiteral("ideOperPortuario"), c,
                                infoOperPortuario.ideOperPortuario, kIdeOperPortuario);
      },
      [this](const C& c) {
        EscreveGrupoDeElementos(Gerador, QStringLiteral("dadosOperPortuario"), c,
                                infoOperPortuario.dadosOperPortuario(), kDadosOperPortuario);
      },
      infoOperPortuario.novaValidadeCriada());
}

void TEvtTabOperPort::LeSecoesINI(TLeitorINI& ini) {
  LeCamposINI(ini, QStringLiteral("ideOperPortuario"), infoOperPortuario.ideOperPortuario, kIdeOperPortuario);
  // Stops before dadosOperPortuario() is called, so reading an exclusion does not create the
  // rates.
  if (ModoLancamento == tpModoLancamento::vexclusao) return;
  LeCamposINI(ini, QStringLiteral("dadosOperPortuario"), infoOperPortuario.dadosOperPortuario(),
              kDadosOperPortuario);
  // Asked for only in an alteration, so the other modes do not create a new validity here.
  if (ModoLancamento == tpModoLancamento::valteracao) LeNovaValidade(ini, infoOperPortuario.novaValidade());
}
