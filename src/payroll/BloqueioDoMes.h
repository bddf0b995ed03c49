#pragma once

// The company's change lock moved by a user who may write the movement: the
// months whose last day is not after it are closed to every road that writes
// the payroll.

#include <QDate>
#include <QString>

class TConexao;
class TDMMovimento;

// What a user whose level does not write the movement is told.
extern const QString kSemPermissaoParaOBloqueio;  // "Atencao: USUARIO NAO TEM PERMISSAO PARA ALTERAR INFORMACOES!"

// Why the lock may not move to `data`: a month it would close (its last day
// after the current lock and not after `data`) whose normal run was started
// and has not ended, named with its first workers left; empty when none.
// `empresa` is the company's connection.
QString MotivoParaNaoBloquear(TConexao& empresa, const QDate& data);
// The lock of the open company := `data`, stored with its record in
// BLOQUEIOSALTERADOS in one transaction; false, with `recusa` and nothing
// stored, for a user whose level does not write the movement
// (kSemPermissaoParaOBloqueio) or a month the lock would close half
// generated (MotivoParaNaoBloquear). The caller tells the refusal.
bool GravaBloqueioDoMes(TConexao& empresa, const QDate& data, QString& recusa);
// What the lock form says once it stored `data`.
QString MensagemDoBloqueio(const QDate& data);
// Closing a month: the lock moved to its last day unless it is already later.
// False, with `recusa` for the caller to tell, for a month half generated or
// a user without the level.
bool FechaOMes(TConexao& empresa, const QDate& diaDoMes, QString& recusa);
// The lock that closes the month ending `ultimoDia`; an invalid date while
// the month is open. What the month stored (its guides and files too) stays
// as it was closed.
QDate FechadoEm(const TDMMovimento& movimento, const QDate& ultimoDia);
