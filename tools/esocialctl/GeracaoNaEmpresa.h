#pragma once

#include <QStringList>
#include <optional>

// configuracao PASTA EMPRESA ... and gera-pendentes PASTA EMPRESA ...: the
// company's eSocial settings and the generation road of its eSocial form.
// Empty when `argumentos` (verb first) names neither.
std::optional<int> ExecutaVerboDeGeracao(const QStringList& argumentos);
