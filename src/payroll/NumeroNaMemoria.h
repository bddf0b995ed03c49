#pragma once

#include <QString>

#include "foundation/Moeda.h"
#include "foundation/NumeroDecimal.h"

// Numbers as the calculation memos of the automatic events write them (the
// formats of every memo, see FormatosDaMemoria.h): the
// Brazilian grouping ("10.000,00"), whatever the machine's locale, rounded
// half away from zero to the places shown.
QString MemoriaM2(const Moeda& valor);
QString MemoriaM2(const TNumeroDecimal& valor);
QString MemoriaM4(const Moeda& valor);
QString MemoriaM6(const TNumeroDecimal& valor);
// A whole count with grouping and no decimals ("1.234").
QString MemoriaInteiro(qint64 valor);
