#include "app/forms/InicioDoPrograma.h"
#include "esocial/generation/uDMeSocial.h"
#include "payroll/uDMMovimento.h"
#include "registers/CamadaDeRegistros.h"
#include "registers/forms/Escemp.h"
#include "registers/forms/RegistroDosCadastros.h"
#include "registers/forms/RegistroDosCadastrosDaEmpresa.h"
#include "registers/forms/RegistroDosCadastrosDePessoal.h"
#include "reports/uDMRelatorios.h"

int main(int argc, char** argv) {
  RegistraCamadaDeRegistros();
  RegistraDMMovimento();
  RegistraDMRelatorios();
  RegistraGeracaoESocial();
  RegistraEscolhaDaEmpresa();
  RegistraCadastros();
  RegistraCadastrosDeEmpresas();
  RegistraCadastrosDePessoal();
  return ExecutaZev800a(argc, argv);
}
