#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "payroll/uDMMovimento.h"

// The tables a report form reads, opened as every report form opens them,
// each step only after the one before succeeded: the main registers; for the
// forms over the payroll, the movement tables and the movement browses of
// `movimento` (competence of its last day); the company registers. Then the
// main company list stands on the open company. False when a step failed
// (its error already shown).
bool AbreTabelasDoRelatorio(const std::optional<TPeriodo>& movimento);

// The working month of a date: its first and last day.
TPeriodo MesDe(const QDate& data);


// NOME of the company's department `codigo` (first 10 characters, trimmed);
// Null when the code is empty or names no department.
QVariant NomeDoDepartamento(const QString& codigo);
