#pragma once

#include <QStringList>

// zevrel gps PASTA (--periodo MM/AAAA | --13) [opções]: the guide computed
// or kept, stored and listed as COLUNA;valor, printed with --saida.
int ComandoGps(const QStringList& argumentos);
