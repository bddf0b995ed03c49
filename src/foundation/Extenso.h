#pragma once

#include <QString>

class Moeda;

// An amount in upper-case Portuguese words for receipts and cheques, 254
// characters long: followed by one blank and "*" up to the end, or, with the
// option "SEM ASTERISCO", by blanks. The sign is ignored; the amount must be
// below 10^15. Larger amounts throw EErroDeConversao.
QString Extenso(qint64 centavos, const QString& moedaSingular, const QString& moedaPlural,
                const QString& opcao = QString());
// The amount as a decimal text ("1234.56" or "1234,56", no thousands separator);
// digits past the cents round half to even. A text that is no number throws
// EErroDeConversao.
QString Extenso(const QString& valor, const QString& moedaSingular, const QString& moedaPlural,
                const QString& opcao = QString());
QString Extenso(const Moeda& valor, const QString& moedaSingular, const QString& moedaPlural,
                const QString& opcao = QString());

// Appends to `texto` the words of a digit text, three digits at a time, with
// the scale words (MIL, MILHAO...). A length that is no multiple of three is
// read as if zeros led it.
void ExtensoTrinca(const QString& digitos, QString& texto);
