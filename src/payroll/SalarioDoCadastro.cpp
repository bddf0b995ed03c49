#include "payroll/SalarioDoCadastro.h"

#include "database/Conexao.h"
#include "registers/CadFuncionarios.h"

bool AumentaOSalarioDoCadastro(const TClssCadFuncionarios& funcionario, const Moeda& doMes) {
  return funcionario.Id > 0 && funcionario.SalarioFixo < doMes;
}

bool GravaSalarioDoCadastro(TConexao& conexao, TClssCadFuncionarios& funcionario, const Moeda& doMes) {
  if (!AumentaOSalarioDoCadastro(funcionario, doMes)) return false;
  TTransacao transacao(conexao);
  conexao.Executa(QStringLiteral("UPDATE TRABALHADOR SET ICONTRREMUNERACAOVRSALFX = CAST(CAST(? AS VARCHAR(24)) AS "
                                 "NUMERIC(18,2)) WHERE IDFUNCIONARIO = ?"),
                  {doMes.Texto(2, QLatin1Char('.')), funcionario.Id});
  transacao.Confirma();
  funcionario.SalarioFixo = doMes;
  return true;
}
