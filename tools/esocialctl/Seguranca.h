#pragma once

#include <QStringList>
#include <optional>

// The certificate, signature and schema verbs of esocialctl (sign, verify,
// validate, cert). Empty when `argumentos` (verb first) names none of them.
std::optional<int> ExecutaVerboDeSeguranca(const QStringList& argumentos);
