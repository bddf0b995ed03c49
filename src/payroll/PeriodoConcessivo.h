#pragma once

#include <QDate>

// The employer grants the vacation of an acquisition period within the twelve
// months that follow it (CLT art. 134) and pays it double only when it is
// granted, or the contract ends, after that (art. 137). Counting calendar
// months from the period's end paid double a month too early.

// The last day of the concession period of the acquisition period followed by
// `inicioSeguinte` (the day after its end).
QDate FimDoPeriodoConcessivo(const QDate& inicioSeguinte);

// Whether the vacation of that period is paid double on `data` (the
// termination, or the start of the vacation).
bool FeriasEmDobro(const QDate& inicioSeguinte, const QDate& data);
