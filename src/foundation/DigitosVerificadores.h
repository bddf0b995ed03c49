#pragma once

#include <QString>

// Modulo-11 check digit of the worker codes: weights from (length + 1) down to
// 2, a character that is no digit weighs 0.
QString DigitoModulo11(const QString& digitos);

// Check digits of the CPF (11 characters) and the CNPJ (14), written with or
// without ".", "-" and "/". A short number is told to the user as "incompleto"
// (for the CNPJ only when asked); a wrong digit is for the caller to tell.
bool ValidaCPF(const QString& numero);
bool ValidaCNPJ(const QString& numero, bool mostraMensagem);
// The two check digits of a CNPJ from its first twelve digits.
QString DigitosVerificadoresDoCNPJ(const QString& doze);
// The PIS/PASEP/NIT (11 digits, with or without ".", "-"): its check digit,
// weights 3, 2, 9 ... 2 over the first ten. Silent: the caller tells.
bool ValidaPIS(const QString& numero);
