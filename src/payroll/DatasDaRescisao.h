#pragma once

#include <QDate>

class TClssRescisao;

// The dates and days of a termination the entry screen works out when the
// notice data change; each reads and writes the worker's termination data.

// AvisoPrevioDias: 0 for notice "4" (none), otherwise 30, and for a dismissal
// without cause ("SJ2") 3 more per whole year from the admission to the
// notice date + 30 days, at most 60 more (Lei 12.506). FimAvisoPrevio follows.
bool CalculaDiasDeAviso(TClssRescisao& rescisao, const QDate& admissao);

// DataDesligamento: the notice date; for a worked notice ("1", "3") its end,
// and for a resignation ("SJ1") with worked notice, 30 days after it.
bool AjustaDataDeDesligamento(TClssRescisao& rescisao);

// The days worked in the termination month, at most 30. A worker admitted
// in that month counts from his admission, whatever the notice type.
int DiasTrabalhadosNaRescisao(const TClssRescisao& rescisao, const QDate& admissao);
