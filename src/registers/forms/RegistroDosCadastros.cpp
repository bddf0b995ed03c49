/*
 * Ties the register, settings and password windows to dispatcher codes, so that a command opens
 * the matching window. Each registration hands RegistraComando a small action, and no window
 * exists until that action runs. Two entry points share one template: the full set, and a shorter
 * one that repeats three of its registrations under the same codes.
 */
#include "registers/forms/RegistroDosCadastros.h"

#include "datamodules/ArqMenus.h"
#include "registers/forms/AlteraSenhaUsuario.h"
#include "registers/forms/CadastroCargos.h"
#include "registers/forms/CadastroCidades.h"
#include "registers/forms/CadastroDepartamentos.h"
#include "registers/forms/CadastroEstados.h"
#include "registers/forms/CadastroHistoricoFunc.h"
#include "registers/forms/CadastroHorarios.h"
#include "registers/forms/CadastroItinerarios.h"
#include "registers/forms/CadastroLotacTributarias.h"
#include "registers/forms/CadastroPerfil1Funcionarios.h"
#include "registers/forms/CadastroPerfisEmpresas.h"
#include "registers/forms/CadastroSindicatos.h"
#include "registers/forms/CadastroSoftHouse.h"
#include "registers/forms/CadastroUsuarios.h"
#include "registers/forms/ConfgDeLancamentos.h"
#include "registers/forms/ConfgDoPrograma.h"

namespace {

// Only the window type varies, so the action needs no capture, and it ignores the command it
// receives. Calls that pass no code register under 1.
template <typename TJanela>
void Registra(TDespachante despachante, int codigo = 1) {
  RegistraComando(despachante, codigo, [](const TComando&) {
    // The pointer is not kept: after Mostra nothing here can reach the window, and a second
    // command creates a second one.
    auto* janela = new TJanela;
    janela->Mostra();
  });
}

}  // namespace

void RegistraCadastros() {
  // Main registers.
  Registra<TCadastroCidades>(TDespachante::AbreCidades);
  Registra<TCadastroEstados>(TDespachante::AbreEstados);
  Registra<TCadastroItinerarios>(TDespachante::AbreItinerarios);
  Registra<TCadastroSoftHouse>(TDespachante::AbreSoftwareHouses);
  Registra<TCadastroSindicatos>(TDespachante::AbreSindicatos);
  Registra<TCadastroPerfil1Funcionarios>(TDespachante::AbrePerfisFuncionarios);
  Registra<TCadastroPerfisEmpresas>(TDespachante::AbrePerfisEmpresas);
  Registra<TCadastroUsuarios>(TDespachante::AbreUsuarios, 1);
  // Company registers.
  Registra<TCadastroDepartamentos>(TDespachante::AbreDepartamentos, 1);
  Registra<TCadastroCargos>(TDespachante::AbreCargos);
  Registra<TCadastroHorarios>(TDespachante::AbreHorarios);
  Registra<TCadastroLotacTributarias>(TDespachante::AbreLotacaoTributaria);
  Registra<TCadastroHistoricoFunc>(TDespachante::AbreHistoricoFuncionario);
  // Settings and the password change.
  Registra<TAlteraSenhaUsuario>(TDespachante::AbreUsuarios, 2);
  // kSemCodigo has to be passed explicitly, or the template's default of 1 would apply.
  Registra<TConfgDoPrograma>(TDespachante::AbreConfiguracoes, kSemCodigo);
  Registra<TConfgDeLancamentos>(TDespachante::AbreConfiguracaoLancamentos, kSemCodigo);
}

void RegistraCadastrosDoEnvio() {
  // The sending program keeps the users and the program settings of the main
  // one; its registers are the eSocial screens.
  Registra<TCadastroUsuarios>(TDespachante::AbreUsuarios, 1);
  Registra<TAlteraSenhaUsuario>(TDespachante::AbreUsuarios, 2);
  Registra<TConfgDoPrograma>(TDespachante::AbreConfiguracoes, kSemCodigo);
}
