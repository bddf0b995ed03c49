/*
 * Registers three personnel windows whose commands create a new window, show it and bring it to
 * the front.
 */
#include "registers/forms/RegistroDosCadastrosDePessoal.h"

#include "datamodules/ArqMenus.h"
#include "registers/forms/CadastroFuncionariosNovo.h"
#include "registers/forms/CadastroTabela1.h"
#include "registers/forms/NovoCadEventos.h"

namespace {

template <typename T>
void AbreNaFrente() {
  auto* janela = new T;
  janela->Mostra();
  // raise puts the window above its siblings and activateWindow asks for the keyboard focus; both
  // come after Mostra because they concern a window already on screen.
  janela->raise();
  janela->activateWindow();
}

}  // namespace

void RegistraCadastrosDePessoal() {
  RegistraComando(TDespachante::AbreFuncionarios, 0, [](const TComando&) { AbreNaFrente<TCadastroFuncionariosNovo>(); });
  RegistraComando(TDespachante::AbreEventos, 1, [](const TComando&) { AbreNaFrente<TNovoCadEventos>(); });
  RegistraComando(TDespachante::AbreTabelasDeCalculo, 1, [](const TComando&) { AbreNaFrente<TCadastroTabela1>(); });
}
