#pragma once

#include <QString>
#include <functional>
#include <optional>

// What the user types or picks for work below the screens (a protocol to
// consult, an event file to load), in the form that work takes it: the
// screens and the tools hand it down, and the work never opens a window of
// its own. Left as given here, each asks as the program always has.

// A value typed under `pergunta` in a window titled `titulo`; nothing when the
// user cancels, an empty text when he answers with nothing.
using TEntradaDoUsuario = std::function<std::optional<QString>(const QString& titulo, const QString& pergunta)>;
TEntradaDoUsuario EntradaDoUsuario();

// A file to open, chosen in a window titled `titulo` that starts in `pasta`;
// empty when the user cancels.
using TArquivoDoUsuario = std::function<QString(const QString& titulo, const QString& pasta, const QString& filtro,
                                                const QString& extensao)>;
TArquivoDoUsuario ArquivoDoUsuario();
