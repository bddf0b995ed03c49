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
// Whether the text reads as an amount ("1800", "1.800,00", "1800.5"; empty
// is 0): a date or a word typed into an amount field is refused, never read
// as its digits (31/07/2025 is no 31.072.025,00).
bool EhTextoDeValor(const QString& texto);
// "Erro: <rótulo>: "<texto>" não é um valor!"
QString TextoQueNaoEhValor(const QString& rotulo, const QString& texto);
int InteiroDoCampo(const QLineEdit& campo);
