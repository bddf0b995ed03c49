#include "esocial-sender/forms/RegistroDosFormulariosDoEnvio.h"

#include "datamodules/ArqMenus.h"
#include "esocial-sender/forms/FormulariosComDetalhes.h"
#include "esocial-sender/forms/FormulariosDeTabela.h"
#include "esocial-sender/forms/ueSocialMensageria.h"
#include "esocial-sender/forms/ueSocialS2200.h"
#include "esocial-sender/forms/ueSocialS2300.h"

namespace {

template <typename TJanela>
void Registra(int codigo) {
  RegistraComando(TDespachante::AbreESocial, codigo, [](const TComando&) {
    auto* janela = new TJanela;
    janela->Mostra();
  });
}

}  // namespace

void RegistraFormulariosDoEnvio() {
  Registra<TeSocialMensageria>(1);
  Registra<TeSocialS1000>(11000);
  Registra<TeSocialS1005>(11005);
  Registra<TeSocialS1010>(11010);
  Registra<TeSocialS1020>(11020);
  Registra<TeSocialS1030>(11030);
  Registra<TeSocialS1050>(11050);
  Registra<TeSocialS1200>(12000);
  Registra<TeSocialS1210>(11210);
  Registra<TeSocialS2299>(12299);
  Registra<TeSocialS2200>(12200);
  Registra<TeSocialS2300>(12300);
}
