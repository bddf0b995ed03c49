#include "esocial/framework/EvtTabFuncao.h"

#include "esocial/dfe/DFeException.h"
#include "esocial/framework/LeitorINI.h"

namespace {

using namespace s1040;
using T = TTipoCampoXML;
using C = TContextoDaTabela;

const TCampoDeTabela<TIdeFuncao> kIdeFuncao[] = {
    {T::tcTexto, "codFuncao", 1, 30, 1, CAMPO_TEXTO(TIdeFuncao, codFuncao), ""},
    {T::tcTexto, "iniValid", 7, 7, 1, CAMPO_TEXTO(TIdeFuncao, iniValid), ""},
    {T::tcTexto, "fimValid", 7, 7, 0, CAMPO_TEXTO(TIdeFuncao, fimValid), ""},
};

const TCampoDeTabela<TDadosFuncao> kDadosFuncao[] = {
    {T::tcTexto, "dscFuncao", 1, 100, 1, CAMPO_TEXTO(TDadosFuncao, dscFuncao), ""},
    {T::tcTexto, "codCBO", 1, 6, 1, CAMPO_TEXTO(TDadosFuncao, codCBO), "1"},
};

const QString kPrefixoDoId = QStringLiteral("ID: ");

}  // namespace

bool TEvtTabFuncao::GeraXML() {
  try {
    return MontaEventoDeTabela(
        QStringLiteral("evtTabFuncao"), QStringLiteral("infoFuncao"),
        [this](const C& c) {
          EscreveGrupoDeElementos(Gerador, QStringLiteral("ideFuncao"), c, infoFuncao.ideFuncao, kIdeFuncao);
        },
        [this](const C& c) {
          EscreveGrupoDeElementos(Gerador, QStringLiteral("dadosFuncao"), c, infoFuncao.dadosFuncao(), kDadosFuncao);
        },
        infoFuncao.novaValidadeCriada());
  } catch (const dfe::EDFeException& erro) {
    // Callers of this event match its message by the bare Id.
    QString texto = erro.Texto();
    if (texto.startsWith(kPrefixoDoId)) texto.remove(0, kPrefixoDoId.size());
    throw dfe::EDFeException(texto);
  }
}

void TEvtTabFuncao::LeSecoesINI(TLeitorINI& ini) {
  LeCamposINI(ini, QStringLiteral("ideFuncao"), infoFuncao.ideFuncao, kIdeFuncao);
  if (ModoLancamento == tpModoLancamento::vexclusao) return;
  LeCamposINI(ini, QStringLiteral("dadosFuncao"), infoFuncao.dadosFuncao(), kDadosFuncao);
  if (ModoLancamento == tpModoLancamento::valteracao) LeNovaValidade(ini, infoFuncao.novaValidade());
}
