#pragma once

#include <QStringList>

// zevfolha grrf PASTA --competencia AAAAMM --trabalhador C [opções]: the
// dismissed worker's GRRF.RE written (ARQUIVO;<caminho>;<linhas>).
int ComandoGrrf(const QStringList& argumentos);
