#pragma once

#include <QStringList>

// zevfolha rais PASTA --ano AAAA [opções]: the year's RAIS declaration
// Dados/RAIS/RAIS<empresa>.DEC written (ARQUIVO;<caminho>;<linhas>), and the
// year's report printed to a file when asked.
int ComandoRais(const QStringList& argumentos);
