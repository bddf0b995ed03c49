#pragma once

#include <QDate>
#include <QString>

#include "foundation/Moeda.h"

class QLineEdit;

// How the payroll screens write and read the values of their fields: amounts
// with the decimal comma and two places ("3000,00"), whole numbers plain,
// dates dd/mm/aaaa with the zero date blank; "1.234,56" with thousands for
// the totals.
QString TextoDoValor(const Moeda& valor);
QString TextoComMilhares(const Moeda& valor);
QString TextoDaData(const QDate& data);
Moeda ValorDoCampo(const QLineEdit& campo);
int InteiroDoCampo(const QLineEdit& campo);
