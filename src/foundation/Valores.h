#pragma once

#include <QString>
#include <QVariant>

class Moeda;
class TNumeroDecimal;

// Values as database fields and typed texts bring them: a QVariant whose kind
// matters. An invalid QVariant is "unassigned"; a valid one that isNull() is a
// database Null. int and short are the integer kinds whose 0 is empty; qlonglong
// (BIGINT) and the unsigned kinds are not; Moeda is the currency kind; a NUMERIC
// column read exactly arrives as its text. Numbers are written the Brazilian way
// (decimal comma, no grouping) whatever the machine's locale.

bool EhNulo(const QVariant& valor);

// The one emptiness test: unassigned, Null, a 0 of int, short, float, double or
// Moeda, the zero date (30/12/1899) and a text of blanks are empty; the text "0",
// false and a BIGINT 0 are not.
bool Vazio(const QVariant& valor);
bool EstaVazio(const QVariant& valor);
bool TemConteudo(const QString& texto);

// True only for "S", whatever the blanks and the case around it.
bool EhSim(const QVariant& valor);
QString BoolParaSN(bool flag);

// The value's ordinary text: numbers with a decimal comma and up to 15
// significant digits, dates as dd/mm/yyyy (with the time when not midnight),
// Booleans as True/False, unassigned and Null as nothing.
QString TextoDoValor(const QVariant& valor);
// The older conversion some screens still use: Booleans as T/F, dates without
// time, and "zzzzzzz" for kinds it never handled (Null, BIGINT...).
QString VariantParaTexto(const QVariant& valor);

// A whole number read from the value's text; anything else (12,5, 12.0, abc) is 0.
qint64 ValorInteiro(const QVariant& valor);

// A number typed with either decimal separator: "1.234,56" and "1,234.56" are
// both 1234.56, "12,5" is 12.5, "1.234" is 1.234, empty is 0. A text that is no
// number shows "Erro de Posição: ..." and gives 0.
double Valor(const QVariant& valor);
// The same reading, exact, for money; more than four decimals are rounded half
// away from zero, and an amount beyond the money range is reported and gives 0.
Moeda ValorEmMoeda(const QVariant& valor);

// The value as an exact number for formatting: unassigned and Null are 0, texts
// are read like Valor reads them. A text that is no number, a date or a Boolean
// throws EErroDeConversao.
TNumeroDecimal NumeroDoValor(const QVariant& valor);
