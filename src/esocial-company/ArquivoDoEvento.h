#pragma once

// How a message row (ESOCIALNOMEXML) names the file its event was saved as.
// Both programs open the same rows but save under folders of their own, so a
// bare file name found by one is lost to the other: the row keeps the path
// relative to the base folder, or the full path of a file outside it.

#include <QString>

// What ESOCIALNOMEXML keeps for the saved file `arquivo`.
QString NomeXmlDoArquivo(const QString& arquivo);

// The existing file a stored ESOCIALNOMEXML with a folder names (relative: under
// the base folder); empty when it names none or only a bare file name, which
// rows of older versions hold and is looked for by the caller.
QString ArquivoDoNomeXml(const QString& nome);
