#include "esocial/dfe/Acentos.h"


namespace dfe {

namespace {

// Replacements of U+00C0 to U+00FF, in code-point order.
constexpr char kLatin1Superior[] =
    "AAAAAAACEEEEIIII"  // C0-CF
    "DNOOOOOxOUUUUYbB"  // D0-DF (D8 is the digit 0, see below)
    "aaaaaaaceeeeiiii"  // E0-EF
    "onooooo/ouuuuyby"; // F0-FF

char Substituto(char32_t c) {
  if (c == 0xD8 || c == 0xF8) return '0';  // Ø and ø look like the digit
  return kLatin1Superior[c - 0xC0];
}

}  // namespace

QString TiraAcentos(const QString& texto) {
  QString resultado;
  resultado.reserve(texto.size());
  for (qsizetype i = 0; i < texto.size(); ++i) {
    char32_t c = texto.at(i).unicode();
    if (texto.at(i).isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
      c = QChar::surrogateToUcs4(texto.at(i), texto.at(i + 1));
      ++i;
    }
    if (c >= 0xC0 && c <= 0xFF)
      resultado += QLatin1Char(Substituto(c));
    else if (c == '\n' || c == '\r' || (c >= 0x20 && c <= 0x7E))
      resultado += QChar(static_cast<char16_t>(c));
    else
      resultado += QLatin1Char(' ');
  }
  return resultado;
}

}  // namespace dfe
