#pragma once

// Whether the logged-in user (UsuarioAtual) is in the installation's list of
// privileged users; without installation settings nobody is.
bool UsuarioAtualPrivilegiado();
