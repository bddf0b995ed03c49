#include "esocial/dfe/Entidades.h"

#include <array>

#include "foundation/Textos.h"

namespace dfe {

namespace {

struct Entidade {
  QLatin1StringView nome;
  QChar caractere;
};

constexpr std::array<Entidade, 5> kEntidades = {{{QLatin1StringView("&amp;"), QLatin1Char('&')},
                                                 {QLatin1StringView("&lt;"), QLatin1Char('<')},
                                                 {QLatin1StringView("&gt;"), QLatin1Char('>')},
                                                 {QLatin1StringView("&quot;"), QLatin1Char('"')},
                                                 {QLatin1StringView("&apos;"), QLatin1Char('\'')}}};

bool EhAlfanumerico(QChar c) {
  return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
         (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// The code point of the digits, or nothing when they are no character.
std::optional<char32_t> CodigoDe(const QString& digitos, int base) {
  if (digitos.isEmpty() || digitos.size() > 8) return std::nullopt;
  bool ok = false;
  const uint codigo = digitos.toUInt(&ok, base);
  if (!ok || codigo == 0 || codigo > 0x10FFFF || (codigo >= 0xD800 && codigo <= 0xDFFF)) return std::nullopt;
  return static_cast<char32_t>(codigo);
}

// At `i` stands "&#": decodes "&#x<hex>;" or "&#<decimal>;" into `saida` and
// returns the index after it, or -1 when there is no reference here.
qsizetype DecodificaReferencia(const QString& texto, qsizetype i, QString& saida) {
  const bool hexadecimal = i + 2 < texto.size() && (texto.at(i + 2) == QLatin1Char('x'));
  const qsizetype inicio = i + (hexadecimal ? 3 : 2);
  qsizetype fim = inicio;
  while (fim < texto.size() && EhAlfanumerico(texto.at(fim))) ++fim;
  if (fim >= texto.size() || texto.at(fim) != QLatin1Char(';')) return -1;
  const QString digitos = texto.mid(inicio, fim - inicio);
  if (const auto codigo = CodigoDe(digitos, hexadecimal ? 16 : 10)) {
    const char32_t c = *codigo;
    saida += QString::fromUcs4(&c, 1);
  } else {
    saida += digitos;
  }
  return fim + 1;
}

}  // namespace

QString DecodificaEntidades(const QString& texto) {
  const QLatin1StringView inicioCData("<![CDATA[");
  const QLatin1StringView fimCData("]]>");
  QString saida;
  saida.reserve(texto.size());
  qsizetype i = 0;
  while (i < texto.size()) {
    // A CDATA section is taken as it stands, entities and markup included;
    // one left open runs to the end of the text.
    if (QStringView(texto).mid(i).startsWith(inicioCData)) {
      const qsizetype inicio = i + inicioCData.size();
      const qsizetype fim = texto.indexOf(fimCData, inicio);
      saida += QStringView(texto).mid(inicio, (fim < 0 ? texto.size() : fim) - inicio);
      i = fim < 0 ? texto.size() : fim + fimCData.size();
      continue;
    }
    if (texto.at(i) != QLatin1Char('&')) {
      saida += texto.at(i++);
      continue;
    }
    if (i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('#')) {
      const qsizetype depois = DecodificaReferencia(texto, i, saida);
      if (depois >= 0) {
        i = depois;
        continue;
      }
    }
    bool achou = false;
    for (const Entidade& e : kEntidades) {
      if (QStringView(texto).mid(i).startsWith(e.nome)) {
        saida += e.caractere;
        i += e.nome.size();
        achou = true;
        break;
      }
    }
    if (!achou) saida += texto.at(i++);
  }
  return AllTrim(saida);
}

}  // namespace dfe
