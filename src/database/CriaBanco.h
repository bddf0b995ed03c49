#pragma once

#include <QString>

// Creates an empty database file (dialect 3, WIN1252 by default, 8 KiB pages)
// with the engine's own CREATE DATABASE. Throws EErroDeBanco with the engine's
// text; an existing file is refused, never overwritten.
void CriaArquivoDeBanco(const QString& arquivo, const QString& usuario, const QString& senha);

// Synchronous writes on or off for the file (the database header keeps it).
// A database being built under a temporary name goes without them: a crash
// loses only that file, and the build takes a fraction of the time.
void DefineGravacaoForcada(const QString& arquivo, const QString& usuario, const QString& senha, bool forcada);
