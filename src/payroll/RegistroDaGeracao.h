#pragma once

#include <QDate>
#include <QString>

#include "registers/TipoMovimento.h"

class TClssMovtoFuncionarioCtrl;
class TConexao;
class TConexaoDireta;

// The record of a company's month generation, by kind of run and worker:
// GERACAODOTRABALHADOR holds each worker whose month a run of that kind
// generated, or left out with a reason, in the transaction that wrote his
// month, whatever road wrote it (a run, the entry screen, `calcula`).
// GERACAODAFOLHA marks a month that a run of that kind over its whole
// employee list has started: from then on that run is done only when every
// worker its list needs has his record. The normal month's run is what the
// month's payments, closing, SEFIP, GPS and eSocial remuneration refuse
// until it is done, naming the workers left; an advance or 13th salary run
// half done keeps only its own payments out. A run of another kind never
// completes nor reopens the normal month. A month no whole run of a kind
// ever started (older months, months made one worker at a time) is not
// judged for that kind.
namespace RegistroDaGeracao {

// The kind of run (EXECUCAO of both tables).
constexpr char kNormal = 'N';
constexpr char kAdiantamento = 'A';
constexpr char k13Salario = 'D';
constexpr char kEventos = 'E';
constexpr char kRepeticao = 'R';

// The month's row (GERACAODAFOLHA.SITUACAO).
constexpr char kIncompleta = 'I';
constexpr char kConcluida = 'C';
// A worker's record (GERACAODOTRABALHADOR.SITUACAO).
constexpr char kGerado = 'G';
constexpr char kIgnorado = 'I';

// A run over the month's whole list starts its kind anew: the records of
// that kind go (each is written again as the run reaches him), and the
// month's row of that kind is marked incomplete with the run's station and
// user. Committed at once, before the run's first worker (inside the
// caller's transaction of `direta` when one is open).
void IniciaExecucaoInteira(TConexaoDireta& direta, const QDate& mes, char execucao, int total);
// A worker's outcome, in the transaction (or savepoint) that writes his month.
void RegistraTrabalhador(TConexaoDireta& direta, const QDate& mes, char execucao, qint32 idFuncionario,
                         char situacao, const QString& motivo = QString());
// After a run: the month's row of its kind says how many of the workers its
// list needs have their record (FEITOS of TOTAL) and whether that is all of
// them; a run over the whole list also stamps its end. Nothing when the month
// has no row of that kind.
void ConcluiExecucao(TConexaoDireta& direta, const QDate& mes, char execucao, bool execucaoInteira);
// A single save of a worker's month (the entry screen's recalculation,
// `calcula`), in its transaction: the worker counts for the normal month
// when the saved type is his month's own (the type a normal run writes for
// his category, or the termination), for the advance when it is M, for the
// 13th salary when it is D; that kind's row follows.
void RegistraGravacao(TClssMovtoFuncionarioCtrl& ctrl);

// The runs whose payments are rows of their own type: the advance (M) and
// the 13th salary (D).
struct TExecucaoComPagamentos {
  char Execucao;
  TTipoMovimento Tipo;
};
inline constexpr TExecucaoComPagamentos kExecucoesComPagamentos[] = {{kAdiantamento, TTipoMovimento::Adiantamento}, {k13Salario, TTipoMovimento::DecimoTerceiro}};

}  // namespace RegistroDaGeracao

// "A geração de MM/AAAA não terminou (n de m trabalhadores); gere de novo.
// Faltam: código, código…" for a month whose whole run of that kind was
// started and that still lacks workers ("A geração do adiantamento de…",
// "… do 13º salário de…" for those kinds); empty otherwise.
QString MotivoDaGeracaoIncompleta(TConexao& conexao, const QDate& mes,
                                  char execucao = RegistroDaGeracao::kNormal);
// The months up to `ate`, after `depoisDe` (none: every month), whose normal
// run was started and has not ended, oldest first: the reason of the first,
// empty when there is none.
QString MotivoDaGeracaoIncompletaAte(TConexao& conexao, const QDate& depoisDe, const QDate& ate);
