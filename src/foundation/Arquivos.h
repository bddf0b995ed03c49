#pragma once

#include <QString>
#include <QStringList>

// The file name of a path ("/", "\" or a drive ":" end the folder part)
// without its extension.
QString NomeSemExtensao(const QString& caminho);

// The next numbered variant of a plain file name: a.fdb gives a(1).fdb, a(1).fdb
// gives a(2).fdb. A name whose first "(" is among its last two characters has
// no next name: the result is empty.
QString ProximoNomeLivre(const QString& nome);

// Copies each of `nomes` from the resource folder `recurso` (":/modelos/")
// into `pasta` when it is not there yet, never replacing a file there (the
// office may keep its own). Each copy is written under a name of its own and
// then given its name, which fails when another program put the file there
// meanwhile: nobody reads half a file. A file that cannot be written is
// skipped. Answers the names copied.
QStringList CopiaArquivosQueFaltam(const QString& recurso, const QStringList& nomes, const QString& pasta);
