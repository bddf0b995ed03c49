#pragma once

#include <QString>

// "Importar" of the participants register: the two questions, the file
// choice and the import of the kind the second answer names (any answer but
// "N" to "Arquivo formato SPED ?" is the EFD text file). A cancelled choice
// imports nothing.
void ImportaParticipantes();
