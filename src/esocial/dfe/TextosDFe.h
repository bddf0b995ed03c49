#pragma once

#include <QString>

namespace dfe {

// Only the digits 0 to 9 of the text.
QString SomenteDigitos(const QString& texto);
// The trimmed text left-padded with "0" to `largura` and then cut to its first
// `largura` characters: a number always fills exactly its columns.
QString PoeZeros(const QString& texto, int largura);
QString PoeZeros(qint64 numero, int largura);
// What stands between the first `inicio` and the first `fim` after it; empty
// when either marker is missing.
QString TextoEntre(const QString& texto, const QString& inicio, const QString& fim);

}  // namespace dfe
