#include "app/forms/InicioDoPrograma.h"
#include "registers/CamadaDeRegistros.h"
#include "registers/forms/Escemp.h"

int main(int argc, char** argv) {
  RegistraCamadaDeRegistros();
  RegistraEscolhaDaEmpresa();
  return ExecutaZev800a(argc, argv);
}
