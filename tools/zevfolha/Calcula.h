#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "foundation/Moeda.h"
#include "foundation/NumeroDecimal.h"
#include "zevfolha/FeriasERescisao.h"

class TClssMovtoFuncionarioCtrl;

// One --lancamento CÓDIGO[:QUANTIDADE][=VALOR].
struct TLancamentoPedido {
  int Codigo = 0;
  std::optional<TNumeroDecimal> Quantidade;
  std::optional<Moeda> Valor;
};

// Everything `zevfolha calcula` was told. An option not given is empty.
struct TOpcoesDoCalculo {
  QString Pasta;
  QString Competencia;               // "AAAAMM"
  QString Tipo = QStringLiteral("N");  // N F G D R P A T M
  QString Empresa = QStringLiteral("001");
  QString Codigo = QStringLiteral("1");
  std::optional<QString> Categoria;
  std::optional<QDate> Admissao;
  std::optional<QDate> Desligamento;
  std::optional<Moeda> Salario;
  std::optional<int> Horas;
  std::optional<int> Dias;
  std::optional<int> Trabalhados;
  int Filhos = 0;
  int Dependentes = 0;
  Moeda OutraEmpresa;
  QString Eventos;  // file of events for the catalogue
  std::vector<TLancamentoPedido> Lancamentos;
  bool Memoria = false;
  TOpcoesDeFeriasERescisao FeriasERescisao;  // --tipo R and --tipo F
};

// zevfolha calcula PASTA [opções]: one worker's month calculated and saved;
// the entries, the totals and the FGTS on stdout. Errors on stderr after
// "zevfolha: ", with status 1.
int ComandoCalcula(const QStringList& argumentos);

// What the movement type does before the automatic events (PreparacaoDoTipo.cpp):
// the entries a vacation or a termination generates go here, the entries of
// --lancamento come after them. Lines for the output after the FGTS line go
// into `linhasExtras`. False after an error, whose text goes in `erro`.
bool PreparaOTipo(TClssMovtoFuncionarioCtrl& ctrl, const TOpcoesDoCalculo& opcoes, QStringList& linhasExtras,
                  QString& erro);
// The same, with lines for the output before the entries in `linhasIniciais`.
bool PreparaOTipo(TClssMovtoFuncionarioCtrl& ctrl, const TOpcoesDoCalculo& opcoes, QStringList& linhasIniciais,
                  QStringList& linhasExtras, QString& erro);
