#pragma once

#include "datamodules/RegistrosPrincipais.h"
#include "registers/Registro.h"

// A record of a register of the main database. By default it works on the
// main data module's registers; a seed of a new database hands it the
// registers it opened on the builder's connection instead.
class TClssRegistroPrincipal : public TClssRegistro {
 protected:
  explicit TClssRegistroPrincipal(TRegistrosPrincipais* registros);
  TClssRegistroPrincipal(const TClssRegistroPrincipal&) = default;
  TClssRegistroPrincipal& operator=(const TClssRegistroPrincipal&) = default;

  // Resolved on use: a record may be made before the data module is.
  TRegistrosPrincipais& Registros() const;

 private:
  TRegistrosPrincipais* m_registros;
};
