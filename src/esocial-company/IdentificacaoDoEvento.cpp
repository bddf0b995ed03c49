#include "esocial-company/IdentificacaoDoEvento.h"

#include "esocial/framework/CodigoVerificado.h"
#include "foundation/Textos.h"
#include "registers/CadEmpresa.h"

void PreencheIdeEmpregador(TIdeEmpregador& ideEmpregador) {
  const TClssCadEmpresa& empresa = EmpresaAtual();
  const QString tipo = empresa.TpInscEmpregador.trimmed();
  ideEmpregador.tpInsc = CodigoVerificado(StrToTpInsc, tipo.isEmpty() ? QStringLiteral("1") : tipo);
  ideEmpregador.nrInsc = RemovePontuacao(empresa.NrInscEmpregador);
}
