/*
 * Hands the text to the installed function, or to stderr in the local encoding when none is
 * installed; installing swaps the single function held here.
 */
#include "foundation/AvisoAoUsuario.h"

#include <cstdio>
#include <utility>

namespace {
TAvisoAoUsuario& Instalado() {
  static TAvisoAoUsuario aviso;
  return aviso;
}
}  // namespace

void AvisoAoUsuario(const QString& texto) {
  if (const TAvisoAoUsuario& aviso = Instalado()) {
    aviso(texto);
    return;
  }
  std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
}

TAvisoAoUsuario InstalaAvisoAoUsuario(TAvisoAoUsuario aviso) { return std::exchange(Instalado(), std::move(aviso)); }
