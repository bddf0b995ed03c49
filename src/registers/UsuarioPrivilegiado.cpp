/*
 * Asks for the installation's settings only after TemInstalacao says they are there.
 */
#include "registers/UsuarioPrivilegiado.h"

#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Globais.h"

bool UsuarioAtualPrivilegiado() { return TemInstalacao() && Instalacao().EhUsuarioPrivilegiado(UsuarioAtual); }
