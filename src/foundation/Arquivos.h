#pragma once

#include <QString>

// The file name of a path ("/", "\" or a drive ":" end the folder part)
// without its extension.
QString NomeSemExtensao(const QString& caminho);

// The next numbered variant of a plain file name: a.fdb gives a(1).fdb, a(1).fdb
// gives a(2).fdb. A name whose first "(" is among its last two characters has
// no next name: the result is empty.
QString ProximoNomeLivre(const QString& nome);
