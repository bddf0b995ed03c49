#pragma once

#include "foundation/Moeda.h"

class TClssCadFuncionarios;
class TConexao;

// A worker's month whose salary lies above his register's raises the
// register: the batch generation (with the run's raise) and the month
// screen (a salary typed in the header) apply this one rule, each after its
// own answer to the question.

// Whether the month's salary `doMes` would raise the register's: a worker
// read from the register whose fixed salary is below it.
bool AumentaOSalarioDoCadastro(const TClssCadFuncionarios& funcionario, const Moeda& doMes);

// The worker's register row, found by its key, takes `doMes` as its fixed
// salary in the transaction open on `conexao` (a run's worker is kept or
// undone whole), or in one of its own; the worker in memory takes it too.
// Nothing, and false, when it would not raise the register's.
bool GravaSalarioDoCadastro(TConexao& conexao, TClssCadFuncionarios& funcionario, const Moeda& doMes);
