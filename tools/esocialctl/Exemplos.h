#pragma once

#include <QStringList>
#include <optional>

// exemplos (see Exemplos.cpp). Empty when `argumentos` (verb first) names
// another verb.
std::optional<int> ExecutaVerboDeExemplos(const QStringList& argumentos);
