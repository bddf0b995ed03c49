/*
 * Turns a movement type into its stored letter or its place on the screen and back, with
 * kTiposNaEscolha as the one table behind these lookups.
 */
#include "registers/TipoMovimento.h"

#include <algorithm>

QString TextoDoTipo(TTipoMovimento tipo) { return QString(QLatin1Char(static_cast<char>(tipo))); }

std::optional<TTipoMovimento> TipoDoTexto(QStringView texto) {
  if (texto.size() != 1) return std::nullopt;
  const QChar letra = texto.front();
  for (TTipoMovimento tipo : kTiposNaEscolha)
    if (letra == QLatin1Char(static_cast<char>(tipo))) return tipo;
  return std::nullopt;
}

int IndiceDoTipo(TTipoMovimento tipo) {
  // Rescisao gives 4. A value missing from the array gives its size, 9, which TipoDoIndice answers
  // with no type.
  return static_cast<int>(std::find(kTiposNaEscolha.begin(), kTiposNaEscolha.end(), tipo) -
                          kTiposNaEscolha.begin());
}

std::optional<TTipoMovimento> TipoDoIndice(int indice) {
  if (indice < 0 || indice >= static_cast<int>(kTiposNaEscolha.size())) return std::nullopt;
  return kTiposNaEscolha[static_cast<std::size_t>(indice)];
}

bool operator==(QStringView texto, TTipoMovimento tipo) { return TipoDoTexto(texto) == tipo; }
