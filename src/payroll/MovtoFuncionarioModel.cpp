#include "payroll/MovtoFuncionarioModel.h"

TClssMovtoFuncionarioModel::TClssMovtoFuncionarioModel() {
  // The controller's month is saved only once it was read whole.
  Competencia.DadosDoMes.ExigeLeitura = true;
  Limpa();
}

void TClssMovtoFuncionarioModel::Limpa() {
  Validacao.Limpa();
  Funcionario.Limpa();
  Competencia.Limpa();
}
