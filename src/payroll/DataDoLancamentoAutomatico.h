#pragma once

#include <QDate>

class TClssCompetencia;

// The date of the income tax and family allowance entries: the end of the
// period (FimEfetivo), or the termination when the month runs past it.
QDate DataDoLancamentoAutomatico(const TClssCompetencia& competencia, const QDate& desligamento);
