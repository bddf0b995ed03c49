#pragma once

#include <QStringList>

// zevfolha grrf PASTA --competencia AAAAMM --trabalhador C [opções]: the
// dismissed worker's GRRF.RE written (ARQUIVO;<caminho>;<linhas>).
int ComandoGrrf(const QStringList& argumentos);
// zevfolha seguro-desemprego PASTA --competencia AAAAMM --trabalhador C
// [--empresa 001]: the worker's SeguroDesemp.SD.
int ComandoSeguroDesemprego(const QStringList& argumentos);
