#pragma once

#include <QStringList>
#include <optional>

// id, assina-evento, carrega and lote (see Eventos.cpp). Empty when `argumentos` (verb
// first) names neither.
std::optional<int> ExecutaVerboDeEvento(const QStringList& argumentos);
