#pragma once

// The arithmetic of formulas: 32-bit integers wrap like the registers they
// came from, and a floating result that is no number is an error, never a value
// that travels on into a payroll.

#include <QtGlobal>
#include <optional>
#include <string_view>

namespace aritmetica {

qint32 Soma(qint32 a, qint32 b);
qint32 Subtrai(qint32 a, qint32 b);
qint32 Multiplica(qint32 a, qint32 b);
qint32 Negativo(qint32 a);
// Truncated quotient and the remainder with the sign of `a`; 0 raises
// "Division by zero". The lowest value divided by -1 wraps to itself.
qint32 Quociente(qint32 a, qint32 b);
qint32 Resto(qint32 a, qint32 b);
// Shifts by the low five bits of `casas`; to the right fills with zeros.
qint32 DeslocaEsquerda(qint32 a, qint32 casas);
qint32 DeslocaDireita(qint32 a, qint32 casas);

// An infinite result raises "Floating point overflow", NaN "Invalid floating
// point operation"; otherwise the value.
double Verificado(double valor);
double Divide(double a, double b);
double Potencia(double base, double expoente);
double Logaritmo(double x);
double RaizQuadrada(double x);

// A decimal already checked to be digits with at most one "." and an
// optional exponent (e or E, optional sign, digits), read with "." whatever
// the locale. Below the smallest double it is 0; beyond the largest, nothing.
std::optional<double> LeDecimal(std::string_view texto);

// Low 32 bits of an integral double of any size; non-finite raises.
qint32 Baixos32Bits(double inteiro);
qint32 Trunca(double x);
// Halves to the even neighbour.
qint32 Arredonda(double x);

}  // namespace aritmetica
