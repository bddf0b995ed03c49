#pragma once

// The payroll forms the entry screen opens for one worker or month, each
// reached through an opener its own form registers when it is built. Asked
// for a form nobody registered, the screen says the option is not available
// in this version (kOpcaoIndisponivel).

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

class TClssMovtoFuncionarioCtrl;

// "Gerar Folha" for the worker of the screen: the batch generation of one
// worker with the normal option, every other option off.
struct TGeracaoDeUmTrabalhador {
  QDate DataFinal;        // the competence's last day
  QString Codigo;         // from and to
  int Feriados = 0;
  QString Departamento;   // the worker's, when the company works with departments
};
struct TResultadoDaGeracao {
  QStringList Linhas;     // the run's log: each worker's outcome and the totals
  bool Processou = false; // some worker was generated
  bool Recusada = false;  // refused before any worker (the message told)
  QString Conclusao;      // what the run ends by saying ("Processamento concluído!" when all ended)
};

using TAbreComCompetencia = std::function<void(const QString& competencia)>;
using TAbrePlanoDeSaude = std::function<void(qint32 idFuncionario, const QString& competencia)>;
using TGeraFolhaDeUmTrabalhador = std::function<TResultadoDaGeracao(const TGeracaoDeUmTrabalhador&)>;
// The average calculator: shown for the controller's worker and month, it
// hands back the average typed or calculated and its memo lines.
using TDevolveMedia = std::function<void(const QString& media, const QStringList& memoria)>;
using TAbreCalculadoraDeMedia = std::function<void(TClssMovtoFuncionarioCtrl& controlador, TDevolveMedia devolve)>;

void DefineAbreValeTransporte(TAbreComCompetencia abre);
void DefineAbreFechamentoDaFolha(TAbreComCompetencia abre);
void DefineAbrePlanoDeSaude(TAbrePlanoDeSaude abre);
void DefineAbreDescontoParcela13(std::function<void()> abre);
void DefineGeraFolhaDeUmTrabalhador(TGeraFolhaDeUmTrabalhador gera);
void DefineAbreCalculadoraDeMedia(TAbreCalculadoraDeMedia abre);
// The tax-table repetition, from the day before the month to its last day.
using TAbreRepeticaoDeTabelas = std::function<void(const QDate& origem, const QDate& destino)>;
void DefineAbreRepeticaoDeTabelas(TAbreRepeticaoDeTabelas abre);

// Each answers false, after saying the option is not available, when no form
// registered it.
bool AbreValeTransporte(const QString& competencia);
bool AbreFechamentoDaFolha(const QString& competencia);
bool AbrePlanoDeSaude(qint32 idFuncionario, const QString& competencia);
bool AbreDescontoParcela13();
bool AbreRepeticaoDeTabelas(const QDate& origem, const QDate& destino);
bool GeraFolhaDeUmTrabalhador(const TGeracaoDeUmTrabalhador& pedido, TResultadoDaGeracao& resultado);
// Without a calculator the average stays as typed, and nothing is said.
bool TemCalculadoraDeMedia();
void AbreCalculadoraDeMedia(TClssMovtoFuncionarioCtrl& controlador, TDevolveMedia devolve);
