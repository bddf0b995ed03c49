#pragma once

// The company's change lock moved by a user who may write the movement: the
// months whose last day is not after it are closed to every road that writes
// the payroll.

#include <QDate>
#include <QString>

// The lock of the open company := `data`, stored; false, after "Atencao:
// USUARIO NAO TEM PERMISSAO PARA ALTERAR INFORMACOES!" and nothing stored,
// for a user whose level does not write the movement.
bool GravaBloqueioDoMes(const QDate& data);
// What the lock form says once it stored `data`.
QString MensagemDoBloqueio(const QDate& data);
// Closing a month: the lock moved to its last day unless it is already later.
bool FechaOMes(const QDate& diaDoMes);
// The lock that closes the month ending `ultimoDia`; an invalid date while
// the month is open. What the month stored (its guides and files too) stays
// as it was closed.
QDate FechadoEm(const QDate& ultimoDia);
