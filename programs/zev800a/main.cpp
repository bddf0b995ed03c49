#include "app/forms/InicioDoPrograma.h"
#include "registers/CamadaDeRegistros.h"

int main(int argc, char** argv) {
  RegistraCamadaDeRegistros();
  return ExecutaZev800a(argc, argv);
}
