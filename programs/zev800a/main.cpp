#include "app/forms/InicioDoPrograma.h"
#include "payroll/uDMMovimento.h"
#include "registers/CamadaDeRegistros.h"
#include "registers/forms/Escemp.h"

int main(int argc, char** argv) {
  RegistraCamadaDeRegistros();
  RegistraDMMovimento();
  RegistraEscolhaDaEmpresa();
  return ExecutaZev800a(argc, argv);
}
