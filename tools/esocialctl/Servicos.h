#pragma once

#include <QStringList>
#include <optional>

// envia, consulta, consulta-ident and baixa: the four eSocial services called
// with the settings of --config (see Servicos.cpp). Empty when `argumentos`
// (verb first) names none of them.
std::optional<int> ExecutaVerboDeServico(const QStringList& argumentos);
