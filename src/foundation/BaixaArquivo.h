#pragma once

#include <QString>

// Downloads `endereco` (http or https) into `arquivoLocal`, blocking until the
// transfer ends. The file is replaced only by a complete answer of the server;
// an empty address (told to the user), an unreachable server or an HTTP error
// return false and leave any earlier file as it was. A local file that cannot
// be written throws EErroDeArquivo.
bool BaixaArquivo(const QString& endereco, const QString& arquivoLocal);
