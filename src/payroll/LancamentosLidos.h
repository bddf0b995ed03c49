#pragma once
// Stored entry rows (MOVTO1) made a type's entries, each with its event of the
// run's catalogue: what the month's store and the vacation carried into a
// later month both read.

#include <vector>

#include "payroll/DadosDoMovimento.h"

class TClssTipoMovto;
class TEventosDaFolha;

// The type's entries become `linhas`; a stored description is kept as it was
// written, and the type's current index stays within its entries.
// Each entry takes its event from `eventos`.
void CarregaLancamentosLidos(TClssTipoMovto& tipo, const std::vector<TLancamentoDoMovimento>& linhas,
                             const TEventosDaFolha& eventos);
