#pragma once

#include "reports/RegistrosDosArquivosLegais.h"

// The three record tables of the unemployment-insurance requirement file.
TTabelaDoRegistro RegistroSegDesemp00();
TTabelaDoRegistro RegistroSegDesemp01();
TTabelaDoRegistro RegistroSegDesemp99();
