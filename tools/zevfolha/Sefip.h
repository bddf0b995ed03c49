#pragma once

#include <QStringList>

// zevfolha sefip PASTA --competencia AAAAMM [opções]: the month's SEFIP
// values computed or kept, stored, listed as COLUNA;valor, and the file
// Dados/SEFIPeGRRF/SEFIP.RE written (ARQUIVO;<caminho>;<linhas>).
int ComandoSefip(const QStringList& argumentos);
