#pragma once

#include <QString>

// Creates an empty database file (dialect 3, WIN1252 by default, 8 KiB pages)
// with the engine's own CREATE DATABASE. Throws EErroDeBanco with the engine's
// text; an existing file is refused, never overwritten.
void CriaArquivoDeBanco(const QString& arquivo, const QString& usuario, const QString& senha);
