#include "foundation/PontoDeFalha.h"

#include <csignal>
#include <cstdlib>

namespace {

long g_passados = 0;

long PontoFatal() {
  static const long ponto = [] {
    const char* valor = std::getenv("BRISCA_MORRE_NO_PONTO");
    return valor ? std::atol(valor) : 0L;
  }();
  return ponto;
}

}  // namespace

void PontoDeFalha() {
  ++g_passados;
  if (PontoFatal() > 0 && g_passados == PontoFatal()) std::raise(SIGKILL);
}

long PontosDeFalhaPassados() { return g_passados; }

void PontoDeFalhaNoTrabalhador(int ordem) {
  static const long fatal = [] {
    const char* valor = std::getenv("BRISCA_MORRE_NO_TRABALHADOR");
    return valor ? std::atol(valor) : 0L;
  }();
  if (fatal > 0 && ordem == fatal) std::raise(SIGKILL);
}
