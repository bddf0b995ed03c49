#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

#include "foundation/NumeroDecimal.h"

namespace dfe {

// Numbers as the government's documents and our event files bring them: "."
// and "," are both decimal separators and, while more than one stands in the
// text, the first is dropped ("1.234,56" and "1,234.56" are 1234.56). A blank
// text is 0; a text that is no number gives nothing.
std::optional<TNumeroDecimal> LeNumero(const QString& texto);
// The same, with 0 for a text that is no number: readers of answers never stop.
TNumeroDecimal TextoParaNumero(const QString& texto);
// Exactly `casas` decimals, "." as separator, halves away from zero.
QString NumeroFixo(const TNumeroDecimal& numero, int casas);

// A date from its parts; EErroDeConversao naming `texto` when there is none.
QDate CodificaData(int ano, int mes, int dia, const QString& texto);
QTime CodificaHora(int hora, int minuto, int segundo, const QString& texto);
// "dd/mm/yyyy" (day and month of one or two digits); EErroDeConversao otherwise.
QDate TextoParaData(const QString& texto);

}  // namespace dfe
