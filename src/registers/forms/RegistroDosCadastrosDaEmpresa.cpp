/*
 * Registers the company, complementary-data and participant windows so that a command creates and
 * shows them; the first two share AbreEmpresas and differ only by code.
 */
#include "registers/forms/RegistroDosCadastrosDaEmpresa.h"

#include "datamodules/ArqMenus.h"
#include "registers/forms/CadastroEmpresas.h"
#include "registers/forms/CadastroFiliais.h"
#include "registers/forms/CadastroParticipantes.h"

namespace {

// The code has no default here, so each registration states its own.
template <typename TJanela>
void Registra(TDespachante despachante, int codigo) {
  RegistraComando(despachante, codigo, [](const TComando&) {
    auto* janela = new TJanela;
    janela->Mostra();
  });
}

}  // namespace

void RegistraCadastrosDeEmpresas() {
  Registra<TCadastroEmpresas>(TDespachante::AbreEmpresas, 2);
  Registra<TCadastroFiliais>(TDespachante::AbreEmpresas, 4);
  Registra<TCadastroParticipantes>(TDespachante::AbreParticipantes, 1);
}
