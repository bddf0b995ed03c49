#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "database/PassoDeAtualizacao.h"

// The data fixes that company steps call where SQL alone could not carry the
// data over: the workers' cities into the main database, the old worker rows
// into the eSocial columns of TRABALHADOR, and tables copied into the company
// eSocial database. They belong to the company data module, which registers
// them at start-up; until then the steps' calls do nothing. A fix reports its
// own failures and returns, so its step still records its version.
enum class TCorrecaoDeDados {
  CidadesDosFuncionarios,    // arguments: city column, state column of FUNCIONARIOS
  CamposNovosFuncionarios,   // argument: "" for every mapped column, or "NISTRAB"
  CopiaTabelaParaESocial,    // argument: the table name
};

using TFuncaoDeCorrecao = std::function<void(const TContextoDoPasso& contexto, const QStringList& argumentos)>;
void RegistraCorrecaoDeDados(TCorrecaoDeDados correcao, TFuncaoDeCorrecao funcao);
bool CorrecaoRegistrada(TCorrecaoDeDados correcao);

// The call of a fix inside a step. It runs only with a context that asks for
// fixes (a company's opening, not a template build).
TOperacao CorrecaoDeDados(TCorrecaoDeDados correcao, const QStringList& argumentos = {});
