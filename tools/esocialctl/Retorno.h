#pragma once

#include <QStringList>
#include <optional>

// esocialctl retorno [FILE]: a government answer (batch sent, batch processed,
// identifier query, download) read by its reader and listed. Empty when
// `argumentos` (verb first) is not this verb.
std::optional<int> ExecutaRetorno(const QStringList& argumentos);
