#pragma once

#include <QStringList>

// zevfolha planos PASTA --competencia AAAAMM --codigo C [opções]: one payment
// to a health plan saved when --operadora is given, then the worker's rows.
int ComandoPlanos(const QStringList& argumentos);
