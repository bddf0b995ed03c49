#pragma once

#include <QStringList>

// zevfolha resumo PASTA --data DD/MM/AAAA [--empresa 001]: the home screen's
// summary of the working date's month, one line `Tipo;Codigo;Nome;Movimentacao`
// a row (trailing blanks removed), in the summary's order. Status 0 done,
// 1 failed, 2 wrong usage, 3 nothing to show.
int ComandoResumo(const QStringList& argumentos);
