#pragma once

#include <QString>
#include <QVariant>

// How a text object writes a value. The format is written as the office
// reads it:
//   numbers  "1.234,56" (thousands grouped, two decimals), "1234,5678", "0";
//            the decimals count the digits after the comma, a "." asks for
//            grouping; money is rounded half away from zero only here;
//   dates    "dd/mm/aaaa", "mm/aaaa", "dd/mm/aa", "aaaa" (also with yyyy).
// Without a format a value prints as it is: numbers with "." and their own
// decimals, dates dd/mm/aaaa, Null as nothing.
QString FormataValorDoRelatorio(const QVariant& valor, const QString& formato);

// False, with the reason, for a format none of the above.
bool FormatoValido(const QString& formato, QString* motivo = nullptr);

// The value as the CSV of `zevrel --dados` and the unformatted text show it:
// money and NUMERIC with "." and `casas` decimals (-1: the value's own),
// dates dd/mm/aaaa, Null empty.
QString TextoSimplesDoValor(const QVariant& valor, int casas = -1);

// Money as the forms hand it to templates, in the system's currency format:
// "R$ 1.234,56" (rounded half away from zero; "-R$ 1.234,56" below zero).
QString TextoEmReais(const class Moeda& valor);
