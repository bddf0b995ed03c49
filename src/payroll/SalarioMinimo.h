#pragma once

#include <QDate>

#include "foundation/Moeda.h"

// The national minimum wage in force on a date. Dates before the first
// change the table knows keep its first value.
Moeda SalarioMinimoEm(const QDate& data);
