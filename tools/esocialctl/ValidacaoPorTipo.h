#pragma once

#include <QStringList>

// esocialctl validate --schemas DIR --versao VERSAO [FILE]: validates an event
// against the schema of its own type, found in the folder of the layout's
// schemas. Arguments are those after the verb; returns the exit status.
bool PedeValidacaoPorTipo(const QStringList& args);
int ValidaPorTipo(const QStringList& args);
