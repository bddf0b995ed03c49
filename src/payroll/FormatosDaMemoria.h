#pragma once

#include <QString>

#include "foundation/Moeda.h"
#include "foundation/NumeroDecimal.h"

// The numbers of a calculation memo as users read them on the screen and the
// receipts: "." groups thousands and "," comes before the decimals, whatever
// the machine's locale. Each memo line ends in a single carriage return.
inline constexpr QChar kFimDeLinhaDaMemoria = QChar(13);

QString TextoM2(const TNumeroDecimal& valor);  // "#,##0.00": 1.500,00
QString TextoM2(const Moeda& valor);
QString TextoM6(const TNumeroDecimal& valor);  // "#,##0.000000": 10,000000
QString TextoMP(const TNumeroDecimal& valor);  // "#,##0.00%": 150,00% (not multiplied)
QString TextoMQ(const TNumeroDecimal& valor);  // "###0.00": 1500,00
// Hours and days: a whole number.
QString TextoDaCarga(int carga);
