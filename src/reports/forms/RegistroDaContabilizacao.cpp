/*
 * Ties two dispatcher entries, both under code 1, to lambdas that create a new form on each call
 * and show it.
 */
#include "reports/forms/RegistroDaContabilizacao.h"

#include "datamodules/ArqMenus.h"
#include "reports/forms/CadGruposContabeis.h"
#include "reports/forms/Contabiliza.h"

void RegistraFormulariosDaContabilizacao() {
  RegistraComando(TDespachante::AbreContabilizacao, 1, [](const TComando&) { (new TContabilizacao)->Mostra(); });
  RegistraComando(TDespachante::AbreGruposContabeis, 1,
                  [](const TComando&) { (new TCadastroGruposContabeis)->Mostra(); });
}
