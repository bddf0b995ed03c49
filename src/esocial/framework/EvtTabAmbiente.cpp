#include "esocial/framework/EvtTabAmbiente.h"

#include "esocial/framework/ElementoXml.h"
#include "esocial/framework/LeitorINI.h"

namespace {

using namespace s1060;
using T = TTipoCampoXML;
using C = TContextoDaTabela;

const TCampoDeTabela<TIdeAmbiente> kIdeAmbiente[] = {
    {T::tcTexto, "codAmb", 1, 30, 1, CAMPO_TEXTO(TIdeAmbiente, codAmb), ""},
    {T::tcTexto, "iniValid", 7, 7, 1, CAMPO_TEXTO(TIdeAmbiente, iniValid), ""},
    {T::tcTexto, "fimValid", 7, 7, 0, CAMPO_TEXTO(TIdeAmbiente, fimValid), ""},
};

// tpInsc has a code for every value, so it goes out even without nrInsc.
const TCampoDeTabela<TDadosAmbiente> kDadosAmbiente[] = {
    {T::tcTexto, "nmAmb", 1, 100, 1, CAMPO_TEXTO(TDadosAmbiente, nmAmb), ""},
    {T::tcTexto, "dscAmb", 1, 8000, 1, CAMPO_TEXTO(TDadosAmbiente, dscAmb), ""},
    {T::tcTexto, "localAmb", 1, 1, 1, CAMPO_CODIGO(TDadosAmbiente, localAmb, LocalAmb), "1"},
    {T::tcTexto, "tpInsc", 1, 1, 0, CAMPO_CODIGO(TDadosAmbiente, tpInsc, TpInsc), "1"},
    {T::tcTexto, "nrInsc", 1, 15, 0, CAMPO_TEXTO(TDadosAmbiente, nrInsc), ""},
    {T::tcTexto, "codLotacao", 1, 30, 0, CAMPO_TEXTO(TDadosAmbiente, codLotacao), ""},
};

}  // namespace

bool TEvtTabAmbiente::GeraXML() {
  return MontaEventoDeTabela(
      QStringLiteral("evtTabAmbiente"), QStringLiteral("infoAmbiente"),
      [this](const C& c) {
        EscreveGrupoDeElementos(Gerador, QStringLiteral("ideAmbiente"), c, infoAmbiente.ideAmbiente, kIdeAmbiente);
      },
      [this](const C& c) {
        EscreveGrupoDeElementos(Gerador, QStringLiteral("dadosAmbiente"), c, infoAmbiente.dadosAmbiente(),
                                kDadosAmbiente);
      },
      infoAmbiente.novaValidadeCriada());
}

void TEvtTabAmbiente::LeSecoesINI(TLeitorINI& ini) {
  LeCamposINI(ini, QStringLiteral("ideAmbiente"), infoAmbiente.ideAmbiente, kIdeAmbiente);
  if (ModoLancamento == tpModoLancamento::vexclusao) return;
  LeCamposINI(ini, QStringLiteral("dadosAmbiente"), infoAmbiente.dadosAmbiente(), kDadosAmbiente);
  if (ModoLancamento == tpModoLancamento::valteracao) LeNovaValidade(ini, infoAmbiente.novaValidade());
}

bool TEvtTabAmbiente::LeXML() {
  const TDocumentoXml documento(XML());
  const TElementoXml& raiz = documento.Raiz();
  LeIdentificacaoDoXML(raiz.Descendente(u"ideEvento"), raiz.Descendente(u"ideEmpregador"));
  if (const TElementoXml* dados = raiz.Descendente(u"dadosAmbiente"))
    LeCamposXML(*dados, infoAmbiente.dadosAmbiente(), kDadosAmbiente);
  if (const TElementoXml* ide = raiz.Descendente(u"ideAmbiente"))
    LeCamposXML(*ide, infoAmbiente.ideAmbiente, kIdeAmbiente);
  ModoLancamento = tpModoLancamento::vinclusao;
  if (const TElementoXml* alteracao = raiz.Descendente(u"alteracao")) {
    ModoLancamento = tpModoLancamento::valteracao;
    // The new validity of the change, never the identification's.
    if (const TElementoXml* nova = alteracao->Descendente(u"novaValidade"))
      LeNovaValidadeDoXML(*nova, infoAmbiente.novaValidade());
  } else if (raiz.Descendente(u"exclusao") != nullptr) {
    ModoLancamento = tpModoLancamento::vexclusao;
  }
  return true;
}
