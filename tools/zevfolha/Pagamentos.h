#pragma once

#include <QStringList>

// zevfolha pagamentos PASTA --competencia AAAAMM [--empresa 001] [--lista]
// [--data-unica DD/MM/AAAA]: the month's payments generated (or listed), one
// line per row.
int ComandoPagamentos(const QStringList& argumentos);
// zevfolha bloqueia PASTA [--empresa 001] [--ate DD/MM/AAAA]: the change lock
// stored when given, then shown.
int ComandoBloqueia(const QStringList& argumentos);
// zevfolha fecha PASTA --competencia AAAAMM [--empresa 001]: the month's
// closing list, then the lock moved to its last day unless already later.
int ComandoFecha(const QStringList& argumentos);
