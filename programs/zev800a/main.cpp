#include "shell/InicioDoPrograma.h"
#include "esocial-company/uDMeSocial.h"
#include "foundation/EdicaoDoPrograma.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/forms/RegistroDaFolha.h"
#include "payroll/uDMMovimento.h"
#include "registers/CamadaDeRegistros.h"
#include "registers/forms/Escemp.h"
#include "registers/forms/RegistroDosCadastros.h"
#include "registers/forms/RegistroDosCadastrosDaEmpresa.h"
#include "registers/forms/RegistroDosCadastrosDePessoal.h"
#include "reports/forms/RegistroDosRelatorios.h"
#include "reports/forms/RegistroDaContabilizacao.h"
#include "reports/forms/RelPreviewForm.h"
#include "reports/uDMContabilizacao.h"
#include "reports/uDMRelatorios.h"

int main(int argc, char** argv) {
  DefineEdicao(EdicaoPrincipal());
  RegistraCamadaDeRegistros();
  RegistraDMMovimento();
  RegistraDMRelatorios();
  RegistraGeracaoESocial();
  RegistraPreviewDeRelatorios();
  RegistraRelatorios();
  RegistraDMContabilizacao();
  RegistraFormulariosDaContabilizacao();
  RegistraEscolhaDaEmpresa();
  RegistraCadastros();
  RegistraCadastrosDeEmpresas();
  RegistraCadastrosDePessoal();
  RegistraFormulariosDaFolha();
  return ExecutaZev800a(argc, argv);
}
