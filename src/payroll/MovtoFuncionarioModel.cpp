#include "payroll/MovtoFuncionarioModel.h"

TClssMovtoFuncionarioModel::TClssMovtoFuncionarioModel() {
  // The controller's month is saved only once it was read whole. Each part
  // was made clean (its own Limpa): a batch makes a controller per worker.
  Competencia.DadosDoMes.ExigeLeitura = true;
}

void TClssMovtoFuncionarioModel::Limpa() {
  Validacao.Limpa();
  Funcionario.Limpa();
  Competencia.Limpa();
}
