#pragma once

#include <QStringList>

// zevfolha transporta PASTA --competencia AAAAMM [--empresa 001] [--codigo 1]:
// the worker's stored vacation of the competence carried to the receipts of
// its months and to the payment month; every entry then stored in each month
// and type written, one line `AAAAMM;TIPO;CÓDIGO;SUBTIPO;QUANTIDADE;VALOR;DATA`.
// Status 0 done, 1 refused or failed (nothing written), 2 wrong usage, 3 no
// vacation to carry.
int ComandoTransporta(const QStringList& argumentos);
