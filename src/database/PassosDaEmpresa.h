#pragma once

#include <vector>

#include "database/PassoDeAtualizacao.h"

// The dated steps of a company database (TRABALHADOR and the eSocial columns
// of the registers and entries) and of its eSocial database (the periodic and
// termination event tables), as one list in the order they run.
const std::vector<TPassoDeAtualizacao>& PassosDaEmpresa();
