#pragma once

#include "database/VisaoDoCadastro.h"

// The tax-band grid: grouped by date and then by kind, DATA and TIPO shown
// only as group rows until a band is inserted.
TVisaoDoCadastro VisaoDasFaixas();
