#pragma once

#include "payroll/Competencia.h"
#include "registers/CadFuncionarios.h"
#include "registers/Validacao.h"

// The model of one controller: the worker, his payroll month and the answer
// of the last check.
class TClssMovtoFuncionarioModel {
 public:
  TClssMovtoFuncionarioModel();
  TClssMovtoFuncionarioModel(const TClssMovtoFuncionarioModel&) = delete;
  TClssMovtoFuncionarioModel& operator=(const TClssMovtoFuncionarioModel&) = delete;

  void Limpa();

  TClssCadFuncionarios Funcionario;
  TClssCompetencia Competencia;
  TClssValidacao Validacao;
};
