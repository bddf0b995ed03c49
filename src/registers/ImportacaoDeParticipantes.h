#pragma once

#include <QString>
#include <functional>

#include "registers/RespostasDaTela.h"

// "Importar" of the participants register: the two questions, the file
// choice and the import of the kind the second answer names (any answer but
// "N" to "Arquivo formato SPED ?" is the EFD text file). A cancelled choice
// imports nothing. The screen answers the questions through `confirma` (true
// is "S") and chooses the file through `escolhe`.
void ImportaParticipantes(const std::function<bool(const QString&)>& confirma, const TEscolheArquivo& escolhe);
