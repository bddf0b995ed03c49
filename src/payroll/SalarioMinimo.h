#pragma once

#include <QDate>

#include "foundation/Moeda.h"

// The national minimum wage in force on a date. Dates before the first
// change the table knows keep its first value.
Moeda SalarioMinimoEm(const QDate& data);

// The minimum wage a month's formulas read (_SAL_MINIMO) is that of the first
// day of the last competence a controller was set to in the program, not of
// the month calculated: one value for the whole program, which the tools
// print with the competence. It is kept here and read only through these.
void GuardaSalarioMinimoDaCompetencia(const QDate& inicioDaCompetencia);
Moeda SalarioMinimoDaUltimaCompetencia();
