#pragma once

#include <QDate>
#include <QString>

class TConexao;
class TConexaoDireta;

// The record of a company's month generation (GERACAODAFOLHA): a run marks
// the month incomplete when it starts, counts the workers it committed as it
// goes, and only a run that ends with every worker of its list clears the
// mark. A run killed, stopped or failed leaves the month incomplete, and
// what is made from the month's rows (payments, closing, SEFIP, GPS, the
// eSocial remuneration) refuses it until a run ends.
namespace RegistroDaGeracao {

constexpr char kIncompleta = 'I';
constexpr char kConcluida = 'C';

// Committed at once, before the run's first worker. A partial run (some
// workers only) of a month already incomplete leaves its record alone: it
// cannot complete what a whole run left undone.
void Inicia(TConexao& conexao, const QDate& mes, int total, bool parcial);
// The workers committed so far, in the transaction that commits them.
void Avanca(TConexaoDireta& direta, const QDate& mes, int feitos);
void Conclui(TConexao& conexao, const QDate& mes, int feitos, bool terminou, bool parcial);

}  // namespace RegistroDaGeracao

// "A geração de MM/AAAA não terminou (n de m trabalhadores); gere de novo."
// for a month whose last run did not end; empty otherwise.
QString MotivoDaGeracaoIncompleta(TConexao& conexao, const QDate& mes);
