#pragma once

#include "registers/RespostasDaTela.h"

// The register screens' answers: the program's open-file window and input box.
TEscolheArquivo EscolhaNaTela();
TPedeTexto TextoNaTela();
