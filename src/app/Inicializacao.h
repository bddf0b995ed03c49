#pragma once

#include <QStringList>

// Start-up up to a connected main database: globals, main data module, paths
// from the command line, the installation settings, a new ZEV.FDB when the base
// folder has none, then the connection with its upgrade. False when the program
// must end; the reason has been shown to the user by then.
bool IniciaBancoPrincipal(const QStringList& parametros, const QString& pastaAtual);
