#pragma once

#include <QStringList>
#include <optional>

// id and assina-evento (see Eventos.cpp). Empty when `argumentos` (verb
// first) names neither.
std::optional<int> ExecutaVerboDeEvento(const QStringList& argumentos);
