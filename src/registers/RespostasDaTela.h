#pragma once

#include <QString>
#include <functional>

// What the screen that started the work answers when the registers need the
// user: they name what they want and never open a window themselves. A
// yes-or-no question takes std::function<bool(const QString&)> (true is "S").

// A file to open: `proposto` is the name offered, `filtro` reads like
// "*.xml|*.xml". Empty when the user cancels.
using TEscolheArquivo = std::function<QString(const QString& proposto, const QString& filtro)>;
// A line typed in an input box titled and asking `pergunta`; `padrao` when
// the user cancels.
using TPedeTexto = std::function<QString(const QString& pergunta, const QString& padrao)>;
