#include "payroll/MovtoFuncionarioModel.h"

TClssMovtoFuncionarioModel::TClssMovtoFuncionarioModel(TClssMovtoFuncionarioCtrl* ctrl)
    : Ctrl(ctrl), Competencia(ctrl) {
  Limpa();
}

void TClssMovtoFuncionarioModel::Limpa() {
  Validacao.Limpa();
  Funcionario.Limpa();
  Competencia.Limpa();
}
