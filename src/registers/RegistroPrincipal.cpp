/*
 * Uses the registers given to the constructor, without owning them, or DMPrincipal()'s when given
 * null.
 */
#include "registers/RegistroPrincipal.h"

#include "datamodules/uDMPrincipal.h"

TClssRegistroPrincipal::TClssRegistroPrincipal(TRegistrosPrincipais* registros) : m_registros(registros) {}

TRegistrosPrincipais& TClssRegistroPrincipal::Registros() const {
  return m_registros ? *m_registros : DMPrincipal().Registros();
}
