#include <cstdio>

#include "app/forms/InicioDoPrograma.h"

// The sending program arrives with its own shell; until then it only says so.
int main() {
  std::fprintf(stderr, "zev800aeSocial: programa de envio do eSocial ainda não disponível nesta versão.\n");
  return 1;
}
