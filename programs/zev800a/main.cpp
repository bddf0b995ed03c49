#include "app/forms/InicioDoPrograma.h"
#include "payroll/uDMMovimento.h"
#include "registers/CamadaDeRegistros.h"

int main(int argc, char** argv) {
  RegistraCamadaDeRegistros();
  RegistraDMMovimento();
  return ExecutaZev800a(argc, argv);
}
