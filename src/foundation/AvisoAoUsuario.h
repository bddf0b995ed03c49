#pragma once

#include <QString>
#include <functional>

// What the work below the screens tells the user (a refused save, a formula
// that does not parse, a month another station holds) leaves through this one
// channel: that work never opens a window of its own, and a batch never waits
// on one. The programs and the tests send it to their message window, so the
// words the user reads are the same; where nobody installed anything (a bench,
// a tool's helper process) it is one line on stderr.
using TAvisoAoUsuario = std::function<void(const QString& texto)>;

void AvisoAoUsuario(const QString& texto);
// Installs `aviso` (empty: back to stderr); returns the one it replaces.
TAvisoAoUsuario InstalaAvisoAoUsuario(TAvisoAoUsuario aviso);
