#include "payroll/AritmeticaDaExpressao.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "payroll/ErroDaExpressao.h"

namespace aritmetica {

namespace {

// Signed overflow is undefined in C++; unsigned arithmetic wraps by definition
// and the conversion back is modular since C++20.
qint32 DeSemSinal(quint32 valor) { return static_cast<qint32>(valor); }
quint32 SemSinal(qint32 valor) { return static_cast<quint32>(valor); }

[[noreturn]] void DivisaoPorZeroDeFloat() { throw EExpression(QStringLiteral("Floating point division by zero")); }
[[noreturn]] void OperacaoInvalida() { throw EExpression(QStringLiteral("Invalid floating point operation")); }

}  // namespace

qint32 Soma(qint32 a, qint32 b) { return DeSemSinal(SemSinal(a) + SemSinal(b)); }
qint32 Subtrai(qint32 a, qint32 b) { return DeSemSinal(SemSinal(a) - SemSinal(b)); }
qint32 Multiplica(qint32 a, qint32 b) { return DeSemSinal(SemSinal(a) * SemSinal(b)); }
qint32 Negativo(qint32 a) { return DeSemSinal(0u - SemSinal(a)); }

qint32 Quociente(qint32 a, qint32 b) {
  if (b == 0) throw EExpression(QStringLiteral("Division by zero"));
  if (b == -1) return Negativo(a);
  return a / b;
}

qint32 Resto(qint32 a, qint32 b) {
  if (b == 0) throw EExpression(QStringLiteral("Division by zero"));
  if (b == -1) return 0;
  return a % b;
}

qint32 DeslocaEsquerda(qint32 a, qint32 casas) { return DeSemSinal(SemSinal(a) << (SemSinal(casas) & 31u)); }
qint32 DeslocaDireita(qint32 a, qint32 casas) { return DeSemSinal(SemSinal(a) >> (SemSinal(casas) & 31u)); }

double Verificado(double valor) {
  if (std::isnan(valor)) OperacaoInvalida();
  if (std::isinf(valor)) throw EExpression(QStringLiteral("Floating point overflow"));
  return valor;
}

double Divide(double a, double b) {
  if (b == 0.0) {
    if (a == 0.0 || std::isnan(a)) OperacaoInvalida();
    DivisaoPorZeroDeFloat();
  }
  return Verificado(a / b);
}

// The old rule was e^(y·ln x), which loses exactness (2^3^2 was not 64) and
// gave 4 for -2^2 only by the unary minus binding first. pow keeps the exact
// cases; a negative base still has a power when the exponent is whole.
double Potencia(double base, double expoente) {
  if (std::isnan(base) || std::isnan(expoente)) OperacaoInvalida();
  if (base == 0.0) DivisaoPorZeroDeFloat();
  if (base < 0.0 && std::trunc(expoente) != expoente) OperacaoInvalida();
  return Verificado(std::pow(base, expoente));
}

double Logaritmo(double x) {
  if (x == 0.0) DivisaoPorZeroDeFloat();
  if (x < 0.0 || std::isnan(x)) OperacaoInvalida();
  return Verificado(std::log(x));
}

double RaizQuadrada(double x) {
  if (x < 0.0 || std::isnan(x)) OperacaoInvalida();
  return Verificado(std::sqrt(x));
}

std::optional<double> LeDecimal(std::string_view texto) {
  double valor = 0.0;
  const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (r.ec == std::errc()) {
    if (r.ptr != texto.data() + texto.size()) return std::nullopt;
    return valor;
  }
  // Out of range: tell too small from too large by the order of the first
  // significant digit, exponent included.
  const std::size_t e = texto.find_first_of("eE");
  long long expoente = 0;
  if (e != std::string_view::npos) {
    std::size_t i = e + 1;
    const bool negativo = i < texto.size() && texto[i] == '-';
    if (i < texto.size() && (texto[i] == '-' || texto[i] == '+')) ++i;
    for (; i < texto.size(); ++i) expoente = std::min(expoente * 10 + (texto[i] - '0'), 1000000LL);
    if (negativo) expoente = -expoente;
  }
  const std::string_view mantissa = texto.substr(0, e);
  const std::size_t ponto = mantissa.find('.');
  const std::string_view inteiros = mantissa.substr(0, ponto);
  const std::string_view decimais = ponto == std::string_view::npos ? std::string_view() : mantissa.substr(ponto + 1);
  long long ordem = 0;
  if (const std::size_t primeiro = inteiros.find_first_not_of('0'); primeiro != std::string_view::npos) {
    ordem = static_cast<long long>(inteiros.size() - 1 - primeiro);
  } else {
    const std::size_t primeiroDecimal = decimais.find_first_not_of('0');
    if (primeiroDecimal == std::string_view::npos) return 0.0;
    ordem = -static_cast<long long>(primeiroDecimal) - 1;
  }
  if (ordem + expoente < 0) return 0.0;
  return std::nullopt;
}

qint32 Baixos32Bits(double inteiro) {
  if (!std::isfinite(inteiro)) OperacaoInvalida();
  // fmod is exact, so the low bits of values beyond 2^64 survive too.
  double resto = std::fmod(inteiro, 4294967296.0);
  if (resto < 0) resto += 4294967296.0;
  return DeSemSinal(static_cast<quint32>(resto));
}

qint32 Trunca(double x) { return Baixos32Bits(std::trunc(x)); }

qint32 Arredonda(double x) {
  if (!std::isfinite(x)) OperacaoInvalida();
  double inteiro = std::round(x);  // halves away from zero
  if (std::fabs(x - std::trunc(x)) == 0.5 && std::fmod(inteiro, 2.0) != 0.0) inteiro -= std::copysign(1.0, x);
  return Baixos32Bits(inteiro);
}

}  // namespace aritmetica
