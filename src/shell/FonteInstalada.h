#pragma once

// Gives the login its check of the printouts' faces: a family counts as
// installed when each of its faces was loaded from its package's file at start
// (FacesDoPrograma.h), whatever else the machine offers under that name.
void InstalaVerificadorDeFonte();
