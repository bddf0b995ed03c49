#pragma once

#include <QString>
#include <functional>
#include <vector>

class TConexao;

// A worker with a month header in a competence.
struct TTrabalhadorDaCompetencia {
  qint32 IDFUNCIONARIO = -1;
  QString CODIGO;
  QString NOME;
};

// The workers that have a MOVTO2 row in `competencia` ("YYYYMM"), each once
// (by code), ordered by code. A header whose worker is not in the register is
// left out, and `aoAvisar` gets "Atenção: trabalhador nao identificado e não
// vai ser incluído!" and its id for the caller to tell. The eSocial
// generation's report record builds on this list; until then it is the
// payroll's own.
std::vector<TTrabalhadorDaCompetencia> ListaTrabalhadoresDaCompetencia(
    TConexao& conexaoDaEmpresa, const QString& competencia, const std::function<void(const QString&)>& aoAvisar);

// The workers a month's employee list holds (TRABALHADOR as T): admitted by
// the month's end and not dismissed before its start (a dismissal dated
// before 1900 is none). `inicio` and `fim` are the statement's markers for
// the month's first and last day, in the order the caller binds them: the
// last day's marker comes first in the text.
QString CondicaoDosTrabalhadoresDoMes(const QString& inicio, const QString& fim);
