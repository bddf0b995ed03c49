#pragma once

#include <QStringList>
#include <optional>

// esocialctl totalizador [--tipo S5001|S-5001|...] FILE: a totalizer document
// read by its reader and listed. Empty when `argumentos` (verb first) is not
// this verb.
std::optional<int> ExecutaTotalizador(const QStringList& argumentos);
