#pragma once

#include <QDate>
#include <optional>

#include "foundation/Moeda.h"

// The simplified monthly discount of the income tax in force on the month's
// last day, or none before it existed (05/2023). A new value is one more
// line in DescontoSimplificado.cpp.
std::optional<Moeda> DescontoSimplificadoEm(const QDate& dataFinal);
