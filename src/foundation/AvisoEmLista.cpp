/*
 * Passes title and lines to the installed function, or joins them into one text for
 * AvisoAoUsuario.
 */
#include "foundation/AvisoEmLista.h"

#include <utility>

#include "foundation/AvisoAoUsuario.h"

namespace {
TAvisoEmLista& Instalado() {
  static TAvisoEmLista aviso;
  return aviso;
}
}  // namespace

void AvisoEmLista(const QString& titulo, const QStringList& linhas) {
  if (const TAvisoEmLista& aviso = Instalado()) {
    aviso(titulo, linhas);
    return;
  }
  // "Erros" with the lines "a" and "b" leaves as three lines, title first.
  AvisoAoUsuario((QStringList{titulo} + linhas).join(QLatin1Char('\n')));
}

TAvisoEmLista InstalaAvisoEmLista(TAvisoEmLista aviso) { return std::exchange(Instalado(), std::move(aviso)); }
