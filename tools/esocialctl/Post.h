#pragma once

#include <QStringList>
#include <optional>

// esocialctl post: a SOAP request posted over HTTPS as the services post it.
// Empty when `argumentos` (verb first) is not this verb.
std::optional<int> ExecutaPost(const QStringList& argumentos);
