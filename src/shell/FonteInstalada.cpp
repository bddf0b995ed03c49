#include "shell/FonteInstalada.h"

#include "datamodules/ControleDeLogin.h"
#include "foundation/FacesDoPrograma.h"

void InstalaVerificadorDeFonte() { TControleDeLogin::DefineVerificadorDeFonte(&FamiliaCarregada); }
