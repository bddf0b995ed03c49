#pragma once

#include <QStringList>

// zevfolha meses INICIO FIM [--quinzena]: the months calculator's lines.
int ComandoMeses(const QStringList& argumentos);
// zevfolha media PASTA --competencia AAAAMM --codigo C [opções]: the average
// calculator over the month as the entry screen reads it; nothing is written.
int ComandoMedia(const QStringList& argumentos);
