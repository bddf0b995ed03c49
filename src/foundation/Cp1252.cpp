#include "foundation/Cp1252.h"

#include <array>

namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five bytes the page leaves undefined.
constexpr std::array<char16_t, 32> kFaixa80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

QByteArray ParaCp1252(const QString& texto) {
  QByteArray saida;
  saida.reserve(texto.size());
  for (const QChar c : texto) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      saida.append(static_cast<char>(u));
      continue;
    }
    // The five bytes the page leaves undefined come back as the code points
    // DeCp1252 gives them, so any byte string survives the round trip.
    if (u >= 0x80 && u <= 0x9F && kFaixa80[u - 0x80] == 0) {
      saida.append(static_cast<char>(u));
      continue;
    }
    char byte = '?';
    for (std::size_t i = 0; i < kFaixa80.size(); ++i) {
      if (kFaixa80[i] != 0 && kFaixa80[i] == u) {
        byte = static_cast<char>(0x80 + i);
        break;
      }
    }
    saida.append(byte);
  }
  return saida;
}

QString DeCp1252(const QByteArray& bytes) {
  QString saida;
  saida.reserve(bytes.size());
  for (const char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    if (u >= 0x80 && u <= 0x9F) {
      const char16_t c = kFaixa80[u - 0x80];
      saida.append(QChar(c != 0 ? c : u));
    } else {
      saida.append(QChar(u));
    }
  }
  return saida;
}
