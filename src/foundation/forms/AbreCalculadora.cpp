#include "foundation/forms/AbreCalculadora.h"

namespace {
TAbridorDaCalculadora g_abridor = nullptr;
}

void RegistraCalculadora(TAbridorDaCalculadora abridor) { g_abridor = abridor; }

bool AbreCalculadora(QWidget* dono) {
  if (g_abridor == nullptr) return false;
  g_abridor(dono);
  return true;
}
