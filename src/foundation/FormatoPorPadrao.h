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

// A display format of up to three pictures "positive;negative;zero", as the
// grids write them (" ,0.00; ,0.00; "): a negative value takes the second
// picture without its sign (the picture writes one if it wants it), a value
// that rounds to zero the third as it stands. An empty or missing picture is
// the first one; with one picture a negative value keeps its sign.
QString FormataPorSecoes(const TNumeroDecimal& valor, QStringView formato, QChar separadorDeMilhar,
                         QChar separadorDecimal);
