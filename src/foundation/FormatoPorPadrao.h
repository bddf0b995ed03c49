#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include "foundation/NumeroDecimal.h"

// A number written by a picture such as "#,##0.00", "#,##0.000000",
// "#,##0.00%" or "###0.00": "0" is a digit always written, "#" a digit
// written only when needed, a "," among the integer digits groups thousands,
// "." places the decimal point; any other character is copied as it stands
// (a "%" does not multiply the number). The value is rounded half away from
// zero to the picture's decimals. The separators are arguments, never the
// process locale, so a memo reads the same on every machine.
QString FormataPorPadrao(const TNumeroDecimal& valor, QStringView padrao, QChar separadorDeMilhar,
                         QChar separadorDecimal);
