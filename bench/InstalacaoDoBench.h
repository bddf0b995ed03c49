#pragma once

// What every bench that works on a database of its own needs first: its name
// in the failures and a new installation in a folder.

#include <QString>

// Names the program in the failures below ("bench_folha: ...").
void DefineNomeDoBench(const char* nome);
[[noreturn]] void Falha(const char* texto);

// The main database of a new installation in `base` (through `servidor` when
// not empty).
void CriaInstalacao(const QString& base, const QString& servidor);
