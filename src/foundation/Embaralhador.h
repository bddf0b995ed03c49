#pragma once

#include <QString>

// A running-key scrambler over the text's Windows-1252 bytes, kept to read back
// values it once wrote. The same start key, multiplier and addend undo it.
// Texts hold at most 255 characters; the rest is not kept.
QString EmbaralhaTexto(const QString& texto, int chave, int multiplicador, int soma);
QString DesembaralhaTexto(const QString& texto, int chave, int multiplicador, int soma);
