#pragma once

#include <QStringList>
#include <optional>

// esocialctl pedido-ident: the request of an identifier query, written as the
// query service fills it. Empty when `argumentos` (verb first) is not this verb.
std::optional<int> ExecutaPedidoIdent(const QStringList& argumentos);
