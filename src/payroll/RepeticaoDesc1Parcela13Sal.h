#pragma once

#include <functional>

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "payroll/GerarFolha.h"

class TConexao;

// The first instalment of the 13th salary paid during the year discounted
// again: for each worker of the range, a type-D entry of the discount event
// in the chosen month for every first-instalment entry of the year, the
// automatic taxes recalculated. A rerun replaces the discounts it wrote.
class TRepeticaoDesc1Parcela13Sal : public TLoteDaFolha {
 public:
  QString FuncionarioInicial;
  QString FuncionarioFinal;
  QStringList SomenteCodigos;  // as TGerarFolha's
  QStringList Funcionarios;
  QStringList EventoProcurado;
  QDate DataPrimeiraParcela;
  QDate DataALancar;
  int EventoPrimeiraParcela = 954;
  int EventoDesconto = 955;
  int NumFeriados = 0;
  bool MostraFuncionarios = false;
  QStringList Historico;
  // The run's log at its end, under its title: the screen lists it, the tool prints it.
  std::function<void(const QString& titulo, const QStringList& linhas)> AoMostrarOLog;

  void Limpa();
  // True when the range held at least one worker.
  bool GeraDescontos(TDMMovimento& movimento);

 private:
  void GeraTrabalhador(const QString& codigo, const QDate& inicio, const QDate& fim, TResultado& r);
  // What GeraTrabalhador saves of him, as GravaOTrabalhador's body.
  std::optional<QString> GeraOMes(TClssMovtoFuncionarioCtrl& ctrl, const QDate& inicio, const QDate& fim,
                                  TResultado& r);
};

// The worker's entries of the first-instalment event in type D of the year,
// each as an event to generate of the discount event with its value and
// quantity (those of value 0 are left out), in date order.
std::vector<TClssEventosAGerar> LancamentosDe13Salario(TConexao& conexao, qint32 idFuncionario, int ano,
                                                       int eventoPrimeiraParcela, int eventoDesconto);
