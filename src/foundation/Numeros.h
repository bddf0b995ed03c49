#pragma once

#include <QString>
#include <QVariant>

class Moeda;

// Rounding and fixed formats of numbers. Rounding works on the decimal a value
// shows (15 significant digits for a double), so 1.005 to two places is 1.01
// and -1.005 is -1.01: halves go away from zero.
double Arredonda(int casas, double valor);
Moeda Arredonda(int casas, const Moeda& valor);
// The whole part of the value as shown: ParteInteira(2.9999999999999996) is 3.
double ParteInteira(double valor);

// Exactly `casas` decimals with "." as decimal point, right-aligned with blanks
// to `largura` (longer when the number needs it). Null is 0; a text must be a
// number (EErroDeConversao otherwise).
QString FormataNumero(const QVariant& valor, int largura, int casas);
// The same with the decimal comma.
QString FormataValor(int largura, int casas, double valor);
// The absolute value (decimal comma, decimals only when present) left-padded
// with zeros to `largura`; a negative value starts with "-" and takes one zero
// less; a longer text is never cut. A text must be a number.
QString StrZero(const QVariant& valor, int largura);
