/*
 * Keeps exact decimals as a sign, a string of digits and a power of ten, so that parsing,
 * rounding, multiplying, dividing and printing all work on decimal digits rather than binary
 * fractions. The factories and the arithmetic build digits and exponent first and then pass
 * through Normaliza, which gives a value a single form. Zero tests, equality, the exact-half test
 * and EmEscala rely on that form. Products and quotients run on whole-number digit strings in the
 * helpers below, with the exponent and sign worked out apart.
 */
#include "foundation/NumeroDecimal.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

// Beyond this an exponent is no longer a number anyone typed or stored.
constexpr int kMaiorExpoente = 9999;

// Takes ASCII digits only, unlike QChar::isDigit, so DeTexto can narrow an accepted character to
// char without loss.
bool EhDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Adds one to a string of decimal digits (most significant first).
void SomaUm(std::string& digitos) {
  // The carry runs left through the nines: "199" becomes "200" and "999" becomes "1000". An empty
  // string becomes "1", which the rounding methods need when all the digits were dropped.
  for (auto i = digitos.size(); i-- > 0;) {
    if (digitos[i] != '9') {
      ++digitos[i];
      return;
    }
    digitos[i] = '0';
  }
  digitos.insert(digitos.begin(), '1');
}

// Whole numbers as strings of digits without leading zeros ("" is zero), for
// the products and quotients that must not lose a digit.
std::string SemZerosAEsquerda(std::string digitos) {
  const auto primeiro = digitos.find_first_not_of('0');
  return primeiro == std::string::npos ? std::string() : digitos.substr(primeiro);
}

// Length decides before content, so both strings must be free of leading zeros: "099" would
// otherwise count as larger than "12". At equal length the character order is the numeric order.
int Compara(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

// a - b, for a >= b.
std::string Diferenca(const std::string& a, const std::string& b) {
  std::string r = a;
  int emprestimo = 0;
  for (std::size_t i = 0; i < r.size(); ++i) {
    const std::size_t ia = r.size() - 1 - i;
    // Column i counts from the right, and the shorter b reads as zeros past its front. For "100" -
    // "1" the borrow passes two columns and gives "099", returned as "99". With a < b the last
    // borrow would be lost, hence the precondition.
    int d = (r[ia] - '0') - emprestimo - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
    emprestimo = d < 0 ? 1 : 0;
    if (d < 0) d += 10;
    r[ia] = static_cast<char>('0' + d);
  }
  return SemZerosAEsquerda(r);
}

std::string Produto(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return {};
  // Column sums are collected first and carried afterwards, so they need ints, not digits. "12" x
  // "34" collects 0, 3, 10, 8 and carries to 0, 4, 0, 8, which is "408". The length of a plus that
  // of b is the most digits a product can have, so the first cell never overflows a digit.
  std::vector<int> soma(a.size() + b.size(), 0);
  for (std::size_t i = a.size(); i-- > 0;)
    for (std::size_t j = b.size(); j-- > 0;) soma[i + j + 1] += (a[i] - '0') * (b[j] - '0');
  for (std::size_t k = soma.size(); k-- > 1;) {
    soma[k - 1] += soma[k] / 10;
    soma[k] %= 10;
  }
  std::string r;
  for (int d : soma) r.push_back(static_cast<char>('0' + d));
  return SemZerosAEsquerda(r);
}

// Long division: the quotient, and the remainder left in `resto`.
std::string Quociente(const std::string& dividendo, const std::string& divisor, std::string& resto) {
  std::string q;
  resto.clear();
  for (char d : dividendo) {
    // A zero remainder is an empty string, and stripping keeps it in the form Compara needs when
    // the next digit is 0.
    resto = SemZerosAEsquerda(resto + d);
    char digito = '0';
    // The remainder was below the divisor before this digit came down, so at most nine
    // subtractions are needed and `digito` stays within '0' to '9'. The divisor must not be empty
    // (zero), or the loop would never end; Dividido rejects that case first. "17" by "5" gives "3"
    // with "2" left.
    while (Compara(resto, divisor) >= 0) {
      resto = Diferenca(resto, divisor);
      ++digito;
    }
    q.push_back(digito);
  }
  return SemZerosAEsquerda(q);
}

}  // namespace

void TNumeroDecimal::Normaliza() {
  const auto primeiro = m_digitos.find_first_not_of('0');
  // All zeros, or no digits at all, becomes the default value with sign and exponent cleared.
  // Without that, the defaulted equality would tell one zero from another, and a negative value
  // rounded to nothing would print a minus.
  if (primeiro == std::string::npos) {
    *this = TNumeroDecimal();
    return;
  }
  m_digitos.erase(0, primeiro);
  const auto ultimo = m_digitos.find_last_not_of('0');
  // Each trailing zero removed moves into the exponent, so the value stays the same: "1200" with
  // exponent -2 becomes "12" with exponent 0. This must be counted before the erase shortens the
  // string.
  m_expoente += static_cast<int>(m_digitos.size() - 1 - ultimo);
  m_digitos.erase(ultimo + 1);
}

TNumeroDecimal TNumeroDecimal::DeInteiro(qint64 valor) { return DeEscala(valor, 0); }

TNumeroDecimal TNumeroDecimal::DeEscala(qint64 valor, int expoente) {
  TNumeroDecimal n;
  n.m_negativo = valor < 0;
  // Through the unsigned magnitude so the smallest qint64 has no overflow.
  quint64 magnitude = valor < 0 ? quint64(0) - quint64(valor) : quint64(valor);
  n.m_digitos = std::to_string(magnitude);
  n.m_expoente = expoente;
  n.Normaliza();
  return n;
}

std::optional<TNumeroDecimal> TNumeroDecimal::DeDouble(double valor) {
  if (!std::isfinite(valor)) return std::nullopt;
  char buffer[64];
  // Precision 14 in scientific form is one digit before the point and 14 after, the 15 significant
  // digits. The double nearest 1.005 comes out as 1.00500000000000e+00, so its binary error is
  // gone before any rounding. std::to_chars ignores the locale.
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::scientific, 14);
  if (r.ec != std::errc()) return std::nullopt;
  const std::string texto(buffer, r.ptr);  // "-d.dddddddddddddde+XX"
  TNumeroDecimal n;
  std::size_t i = 0;
  if (texto[i] == '-') {
    n.m_negativo = true;
    ++i;
  }
  const auto e = texto.find('e');
  for (; i < e; ++i)
    if (texto[i] != '.') n.m_digitos.push_back(texto[i]);
  int expoente = 0;
  const char* inicio = texto.c_str() + e + 1;
  // std::from_chars does not accept a leading plus sign, so it is stepped over; a minus is left
  // for it to read.
  if (*inicio == '+') ++inicio;
  std::from_chars(inicio, texto.c_str() + texto.size(), expoente);
  // The digits are now read as a whole number, so the exponent drops by the 14 places that
  // followed the point. 1.005 is 100500000000000 x 10^-14, which Normaliza reduces to 1005 x
  // 10^-3.
  n.m_expoente = expoente - static_cast<int>(n.m_digitos.size()) + 1;
  n.Normaliza();
  return n;
}

std::optional<TNumeroDecimal> TNumeroDecimal::DeTexto(QStringView texto, int* posicaoDoErro) {
  const qsizetype tamanho = texto.size();
  qsizetype i = 0;
  auto falha = [&](qsizetype indice) -> std::optional<TNumeroDecimal> {
    if (posicaoDoErro != nullptr) *posicaoDoErro = static_cast<int>(indice + 1);
    return std::nullopt;
  };

  TNumeroDecimal n;
  if (i < tamanho && (texto[i] == QLatin1Char('+') || texto[i] == QLatin1Char('-'))) {
    n.m_negativo = texto[i] == QLatin1Char('-');
    ++i;
  }
  qsizetype casas = 0;
  bool temDigito = false;
  for (; i < tamanho && EhDigito(texto[i]); ++i) {
    n.m_digitos.push_back(static_cast<char>(texto[i].unicode()));
    temDigito = true;
  }
  if (i < tamanho && texto[i] == QLatin1Char('.')) {
    ++i;
    for (; i < tamanho && EhDigito(texto[i]); ++i) {
      n.m_digitos.push_back(static_cast<char>(texto[i].unicode()));
      ++casas;
      temDigito = true;
    }
  }
  // Digits on either side of the point are enough: "5." and ".5" pass, while a lone sign, a lone
  // point and empty text fail here.
  if (!temDigito) return falha(i);

  long long expoente = 0;
  if (i < tamanho && (texto[i] == QLatin1Char('e') || texto[i] == QLatin1Char('E'))) {
    ++i;
    bool negativo = false;
    if (i < tamanho && (texto[i] == QLatin1Char('+') || texto[i] == QLatin1Char('-'))) {
      negativo = texto[i] == QLatin1Char('-');
      ++i;
    }
    const qsizetype inicio = i;
    if (i >= tamanho || !EhDigito(texto[i])) return falha(i);
    for (; i < tamanho && EhDigito(texto[i]); ++i) {
      expoente = expoente * 10 + (texto[i].unicode() - '0');
      // Checked after each digit, so a long run of them cannot overflow `expoente`. The reported
      // position is the first digit of the exponent, not the one that passed the limit.
      if (expoente > kMaiorExpoente) return falha(inicio);
    }
    if (negativo) expoente = -expoente;
  }
  // The whole text must be consumed. "1,5" stops at the comma and reports position 2; blanks are
  // refused in the same way.
  if (i < tamanho) return falha(i);
  // Counts the digits as typed, leading zeros included, because Normaliza has not run yet. It also
  // bounds `casas`, so the exponent computed next fits an int.
  if (n.m_digitos.size() > static_cast<std::size_t>(kMaiorExpoente)) return falha(0);

  // The digits hold no point, so each decimal place lowers the exponent: "12.34e1" is 1234 with
  // exponent 1 - 2 = -1, or 123.4.
  n.m_expoente = static_cast<int>(expoente - casas);
  n.Normaliza();  // "-0" is plain zero
  return n;
}

TNumeroDecimal TNumeroDecimal::Absoluto() const {
  TNumeroDecimal n = *this;
  n.m_negativo = false;
  return n;
}

TNumeroDecimal TNumeroDecimal::ArredondadoMetadeLongeDoZero(int casas) const {
  if (EhZero()) return *this;
  // How many stored digits lie past the last place kept. 1.005 to two places is "1005" with
  // exponent -3, so one digit goes; "100" remains and the dropped 5 lifts it to "101", giving
  // 1.01. Zero or less means the value already fits and is returned as it is.
  const long long descartar = -static_cast<long long>(casas) - m_expoente;
  if (descartar <= 0) return *this;
  const auto tamanho = static_cast<long long>(m_digitos.size());
  TNumeroDecimal n;
  n.m_negativo = m_negativo;
  n.m_expoente = -casas;
  if (descartar > tamanho) return TNumeroDecimal();  // below half a unit of the last place
  // When every digit is dropped the kept part is empty, yet the value may still round up: 0.07 to
  // one place keeps "", sees the 7 and becomes "1" with exponent -1, or 0.1.
  n.m_digitos = m_digitos.substr(0, static_cast<std::size_t>(tamanho - descartar));
  // Magnitude half up is the same as half away from zero on the signed value.
  if (m_digitos[static_cast<std::size_t>(tamanho - descartar)] >= '5') SomaUm(n.m_digitos);
  n.Normaliza();
  return n;
}

TNumeroDecimal TNumeroDecimal::ArredondadoMetadeParaPar(int casas) const {
  return Arredondado(casas, Regra::MetadeParaPar);
}

TNumeroDecimal TNumeroDecimal::Arredondado(int casas, Regra regra) const {
  if (regra == Regra::MetadeLongeDoZero) return ArredondadoMetadeLongeDoZero(casas);
  if (EhZero()) return *this;
  const long long descartar = -static_cast<long long>(casas) - m_expoente;
  if (descartar <= 0) return *this;
  const auto tamanho = static_cast<long long>(m_digitos.size());
  TNumeroDecimal n;
  n.m_negativo = m_negativo;
  n.m_expoente = -casas;
  if (descartar > tamanho) return TNumeroDecimal();  // below half a unit of the last place
  n.m_digitos = m_digitos.substr(0, static_cast<std::size_t>(tamanho - descartar));
  const char primeiroDescartado = m_digitos[static_cast<std::size_t>(tamanho - descartar)];
  // Digits are kept without trailing zeros: a "5" that is the last digit is an exact half.
  const bool metadeExata = primeiroDescartado == '5' && descartar == 1;
  // An empty kept part counts as zero, hence even: 0.5 to 0 places becomes zero.
  const bool ultimoImpar = !n.m_digitos.empty() && (n.m_digitos.back() - '0') % 2 == 1;
  if (primeiroDescartado > '5' || (primeiroDescartado == '5' && (!metadeExata || ultimoImpar)))
    SomaUm(n.m_digitos);
  n.Normaliza();
  return n;
}

TNumeroDecimal operator*(const TNumeroDecimal& a, const TNumeroDecimal& b) {
  if (a.EhZero() || b.EhZero()) return TNumeroDecimal();
  TNumeroDecimal n;
  n.m_negativo = a.m_negativo != b.m_negativo;
  n.m_digitos = Produto(a.m_digitos, b.m_digitos);
  // Exponents add because the digits are multiplied as whole numbers: 1.5 x 0.2 is 15 x 2 = 30
  // with exponent -2, normalized to 0.3.
  n.m_expoente = a.m_expoente + b.m_expoente;
  n.Normaliza();
  return n;
}

TNumeroDecimal TNumeroDecimal::DivididoMetadeLongeDoZero(const TNumeroDecimal& divisor, int casas) const {
  return Dividido(divisor, casas, Regra::MetadeLongeDoZero);
}

TNumeroDecimal TNumeroDecimal::DivididoMetadeParaPar(const TNumeroDecimal& divisor, int casas) const {
  return Dividido(divisor, casas, Regra::MetadeParaPar);
}

TNumeroDecimal TNumeroDecimal::Dividido(const TNumeroDecimal& divisor, int casas, Regra regra) const {
  if (divisor.EhZero()) throw std::domain_error("divisão por zero");
  if (EhZero()) return TNumeroDecimal();
  // (a x 10^ea) / (b x 10^eb) x 10^casas = a x 10^k / b, as whole numbers.
  const long long k = static_cast<long long>(m_expoente) - divisor.m_expoente + casas;
  // k becomes a count of zeros appended below, so this bounds the length of the strings to be
  // divided.
  if (k > kMaiorExpoente * 4 || k < -kMaiorExpoente * 4) throw std::domain_error("divisão fora do limite");
  std::string dividendo = m_digitos;
  std::string denominador = divisor.m_digitos;
  if (k >= 0)
    dividendo.append(static_cast<std::size_t>(k), '0');
  else
    denominador.append(static_cast<std::size_t>(-k), '0');
  std::string resto;
  TNumeroDecimal n;
  n.m_digitos = Quociente(dividendo, denominador, resto);
  n.m_negativo = m_negativo != divisor.m_negativo;
  n.m_expoente = -casas;
  // Twice the remainder against the divisor tells below, at or above the half without losing a
  // digit. For 1 / 8 it is 8 against 8, a tie: away from zero gives 0.13, to even keeps 0.12.
  const int meio = Compara(Produto(resto, "2"), denominador);
  const bool impar = !n.m_digitos.empty() && (n.m_digitos.back() - '0') % 2 == 1;
  if (meio > 0 || (meio == 0 && (regra == Regra::MetadeLongeDoZero || impar))) {
    if (n.m_digitos.empty()) n.m_digitos = "0";
    SomaUm(n.m_digitos);
  }
  n.Normaliza();
  return n;
}

TNumeroDecimal TNumeroDecimal::TruncadoEm(int casas) const {
  if (EhZero()) return *this;
  const long long descartar = -static_cast<long long>(casas) - m_expoente;
  if (descartar <= 0) return *this;
  const auto tamanho = static_cast<long long>(m_digitos.size());
  // Equality returns zero here, unlike in the rounding methods, because with no digit kept nothing
  // can be carried back up.
  if (descartar >= tamanho) return TNumeroDecimal();
  TNumeroDecimal n;
  n.m_negativo = m_negativo;
  n.m_expoente = -casas;
  n.m_digitos = m_digitos.substr(0, static_cast<std::size_t>(tamanho - descartar));
  n.Normaliza();
  return n;
}

QString TNumeroDecimal::TextoFixo(int casas, QChar separadorDecimal) const {
  if (casas < 0) casas = 0;
  const TNumeroDecimal r = ArredondadoMetadeLongeDoZero(casas);
  // All digits down to the last decimal place, at least one before the separator.
  std::string digitos = r.m_digitos;
  // Rounding leaves an exponent of at least -casas, so the count is never negative. 1.5 with two
  // places is "15" with exponent -1 and gains one zero: "150", then "1.50". Zero is skipped, since
  // its empty digits are filled by the padding below.
  if (!r.EhZero()) digitos.append(static_cast<std::size_t>(r.m_expoente + casas), '0');
  if (digitos.size() < static_cast<std::size_t>(casas) + 1)
    digitos.insert(0, static_cast<std::size_t>(casas) + 1 - digitos.size(), '0');
  QString texto = QString::fromLatin1(digitos.data(), static_cast<qsizetype>(digitos.size()));
  if (casas > 0) texto.insert(texto.size() - casas, separadorDecimal);
  if (r.m_negativo) texto.prepend(QLatin1Char('-'));
  return texto;
}

QString TNumeroDecimal::TextoGeral(QChar separadorDecimal, int digitosInteiros) const {
  if (EhZero()) return QStringLiteral("0");
  QString texto = m_negativo ? QStringLiteral("-") : QString();
  const QString digitos = QString::fromLatin1(m_digitos.data(), static_cast<qsizetype>(m_digitos.size()));
  const int ordem = OrdemDoPrimeiroDigito();
  // `ordem` is one less than the number of integer digits, so reaching `digitosInteiros` means one
  // digit too many. At the small end, 0.00001 has order -5 and is still written in full.
  if (ordem >= digitosInteiros || ordem < -5) {
    texto += digitos.at(0);
    if (digitos.size() > 1) texto += separadorDecimal + digitos.mid(1);
    return texto + QLatin1Char('E') + QString::number(ordem);
  }
  if (m_expoente >= 0) return texto + digitos + QString(m_expoente, QLatin1Char('0'));
  // How many digits stand before the separator: 12.5 is "125" with exponent -1, so two. For 0.05
  // it is -1, and its opposite is the number of zeros wanted after the separator.
  const qsizetype inteiros = digitos.size() + m_expoente;
  if (inteiros <= 0) return texto + QLatin1Char('0') + separadorDecimal + QString(-inteiros, QLatin1Char('0')) + digitos;
  return texto + digitos.left(inteiros) + separadorDecimal + digitos.mid(inteiros);
}

double TNumeroDecimal::ParaDouble() const {
  if (EhZero()) return 0.0;
  // Going through text leaves the conversion to std::from_chars, which picks the nearest double in
  // one step; multiplying by powers of ten would round more than once.
  const std::string texto = (m_negativo ? "-" : "") + m_digitos + "e" + std::to_string(m_expoente);
  double valor = 0.0;
  const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  // std::from_chars leaves `valor` untouched when out of range and does not say which end was
  // passed, so the order of the first digit decides.
  if (r.ec == std::errc::result_out_of_range) {
    // Too small for a double is zero; too large is the largest there is.
    if (OrdemDoPrimeiroDigito() < 0) return m_negativo ? -0.0 : 0.0;
    return m_negativo ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
  }
  return valor;
}

std::optional<qint64> TNumeroDecimal::EmEscala(int casas) const {
  if (EhZero()) return 0;
  const long long expoente = static_cast<long long>(m_expoente) + casas;
  // A negative exponent means decimals remain past `casas`; since trailing zeros are never stored,
  // those decimals are real. More than 19 digits cannot fit a qint64, and 19 or fewer cannot
  // overflow the unsigned accumulation below. 1.5 with four places gives 15 with three zeros,
  // 15000.
  if (expoente < 0 || expoente + static_cast<long long>(m_digitos.size()) > 19) return std::nullopt;
  quint64 magnitude = 0;
  for (char d : m_digitos) magnitude = magnitude * 10 + static_cast<quint64>(d - '0');
  for (long long i = 0; i < expoente; ++i) {
    if (magnitude > std::numeric_limits<quint64>::max() / 10) return std::nullopt;
    magnitude *= 10;
  }
  // The negative side reaches one unit further than the positive one, so the smallest qint64 is
  // accepted. Its sign is applied in unsigned arithmetic, where negating it cannot overflow.
  const quint64 limite = m_negativo ? quint64(std::numeric_limits<qint64>::max()) + 1
                                    : quint64(std::numeric_limits<qint64>::max());
  if (magnitude > limite) return std::nullopt;
  if (m_negativo) return static_cast<qint64>(quint64(0) - magnitude);
  return static_cast<qint64>(magnitude);
}
