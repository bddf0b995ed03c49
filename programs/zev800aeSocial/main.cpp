#include "shell/InicioDoPrograma.h"
#include "esocial-sender/GeradoresDosTrabalhadores.h"
#include "esocial-sender/forms/RegistroDosFormulariosDoEnvio.h"
#include "esocial-company/forms/uExemploEsocial.h"
#include "esocial-company/uDMeSocial.h"
#include "foundation/EdicaoDoPrograma.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/uDMMovimento.h"
#include "registers/CamadaDeRegistros.h"
#include "registers/forms/Escemp.h"
#include "registers/forms/RegistroDosCadastros.h"
#include "reports/uDMRelatorios.h"

// The eSocial sending program: the main program's shell with its own edition,
// over databases the main program keeps.
int main(int argc, char** argv) {
  DefineEdicao(EdicaoEnvioESocial());
  RegistraCamadaDeRegistros();
  RegistraDMMovimento();
  RegistraDMRelatorios();
  RegistraGeracaoESocial();
  RegistraEscolhaDaEmpresa();
  RegistraCadastrosDoEnvio();
  RegistraFormulariosDoEnvio();
  RegistraGeradoresDosTrabalhadores();
  RegistraExemploEsocial();
  return ProgramaEnvioESocial(argc, argv);
}
