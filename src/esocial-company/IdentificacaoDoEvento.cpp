#include "esocial-company/IdentificacaoDoEvento.h"

#include <QFileInfo>

#include "esocial/dfe/IniEmMemoria.h"
#include "esocial/framework/CodigoVerificado.h"
#include "esocial/framework/ConfiguracoeseSocial.h"
#include "esocial-company/ConfiguracaoDoESocial.h"
#include "foundation/Textos.h"
#include "registers/CadEmpresa.h"

namespace {

// A company without its kind of inscription takes the installation's kind of
// employer: a person is a CPF, every other kind a CNPJ.
QString TipoDaInstalacao() {
  const QString arquivo = ArquivoDeConfiguracaoDoESocial();
  if (!QFileInfo::exists(arquivo)) return QStringLiteral("1");
  dfe::TIniEmMemoria ini;
  ini.CarregaArquivo(arquivo);
  const qint64 tipo = ini.LeInteiro(QStringLiteral("Geral"), QStringLiteral("TipoEmpregador"), 0);
  return tipo == static_cast<qint64>(TEmpregador::tePessoaFisica) ? QStringLiteral("2") : QStringLiteral("1");
}

}  // namespace

void PreencheIdeEmpregador(TIdeEmpregador& ideEmpregador) { PreencheIdeEmpregador(ideEmpregador, EmpresaAtual()); }

void PreencheIdeEmpregador(TIdeEmpregador& ideEmpregador, const TClssCadEmpresa& empresa) {
  const QString tipo = empresa.TpInscEmpregador.trimmed();
  // A kind outside the list ("7") is refused, never sent as a CNPJ.
  ideEmpregador.tpInsc = CodigoVerificado(StrToTpInsc, tipo.isEmpty() ? TipoDaInstalacao() : tipo);
  ideEmpregador.nrInsc = RemovePontuacao(empresa.NrInscEmpregador);
}
