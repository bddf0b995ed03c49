#pragma once

#include "foundation/EdicaoDoPrograma.h"

// The sending program's edition for one test; the main program's comes back after.
struct TEdicaoDeEnvio {
  TEdicaoDeEnvio() { DefineEdicao(EdicaoEnvioESocial()); }
  ~TEdicaoDeEnvio() { DefineEdicao(EdicaoPrincipal()); }
  TEdicaoDeEnvio(const TEdicaoDeEnvio&) = delete;
  TEdicaoDeEnvio& operator=(const TEdicaoDeEnvio&) = delete;
};
