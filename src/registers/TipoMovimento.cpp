#include "registers/TipoMovimento.h"

#include <algorithm>

QString TextoDoTipo(TTipoMovimento tipo) { return QString(QLatin1Char(static_cast<char>(tipo))); }

std::optional<TTipoMovimento> TipoDoTexto(QStringView texto) {
  if (texto.size() != 1) return std::nullopt;
  const QChar letra = texto.front();
  for (TTipoMovimento tipo : kTiposDeMovimento)
    if (letra == QLatin1Char(static_cast<char>(tipo))) return tipo;
  return std::nullopt;
}

int IndiceDoTipo(TTipoMovimento tipo) {
  return static_cast<int>(std::find(kTiposDeMovimento.begin(), kTiposDeMovimento.end(), tipo) -
                          kTiposDeMovimento.begin());
}

std::optional<TTipoMovimento> TipoDoIndice(int indice) {
  if (indice < 0 || indice >= static_cast<int>(kTiposDeMovimento.size())) return std::nullopt;
  return kTiposDeMovimento[static_cast<std::size_t>(indice)];
}

bool operator==(QStringView texto, TTipoMovimento tipo) { return TipoDoTexto(texto) == tipo; }
