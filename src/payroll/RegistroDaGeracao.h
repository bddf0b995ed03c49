#pragma once

#include <QDate>
#include <QString>

class TClssMovtoFuncionarioCtrl;
class TConexao;
class TConexaoDireta;

// The record of a company's month generation, by worker: GERACAODOTRABALHADOR
// holds each worker whose month was generated, or left out with a reason, in
// the transaction that wrote his month, whatever road wrote it (a run, the
// entry screen, `calcula`). GERACAODAFOLHA marks a month that a run over its
// whole employee list has started: from then on the month is complete only
// when every worker its list needs has his record, and what is made from the
// month's rows (payments, closing, SEFIP, GPS, the eSocial remuneration)
// refuses it until then, naming the workers left. A month no whole run ever
// started (older months, months made one worker at a time) is not judged.
namespace RegistroDaGeracao {

// The month's row (GERACAODAFOLHA.SITUACAO).
constexpr char kIncompleta = 'I';
constexpr char kConcluida = 'C';
// A worker's record (GERACAODOTRABALHADOR.SITUACAO).
constexpr char kGerado = 'G';
constexpr char kIgnorado = 'I';

// A run over the month's whole list starts the month anew: the records of
// its workers go (each is written again as the run reaches him), and the
// month's row is marked incomplete with the run's station and user.
// Committed at once, before the run's first worker (inside the caller's
// transaction of `direta` when one is open).
void IniciaExecucaoInteira(TConexaoDireta& direta, const QDate& mes, int total);
// A worker's outcome, in the transaction (or savepoint) that writes his month.
void RegistraTrabalhador(TConexaoDireta& direta, const QDate& mes, qint32 idFuncionario, char situacao,
                         const QString& motivo = QString());
// After a run: the month's row says how many of the workers its list needs
// have their record (FEITOS of TOTAL) and whether that is all of them; a run
// over the whole list also stamps its end. Nothing when the month has no row.
void ConcluiExecucao(TConexaoDireta& direta, const QDate& mes, bool execucaoInteira);
// A single save of a worker's month (the entry screen's recalculation,
// `calcula`), in its transaction: the worker counts as generated when the
// saved type is his month's own (the type a normal run writes for his
// category, or the termination); the month's row follows.
void RegistraGravacao(TClssMovtoFuncionarioCtrl& ctrl);

}  // namespace RegistroDaGeracao

// "A geração de MM/AAAA não terminou (n de m trabalhadores); gere de novo.
// Faltam: código, código…" for a month whose whole run was started and that
// still lacks workers; empty otherwise.
QString MotivoDaGeracaoIncompleta(TConexao& conexao, const QDate& mes);
