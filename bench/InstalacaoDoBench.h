#pragma once

// What every bench that works on a database of its own needs first: its name
// in the failures, a new installation in a folder and its first company.

#include <QString>

class TClssCadEmpresa;

// Names the program in the failures below ("bench_folha: ...").
void DefineNomeDoBench(const char* nome);
[[noreturn]] void Falha(const char* texto);

// The main database of a new installation in `base` (through `servidor` when
// not empty).
void CriaInstalacao(const QString& base, const QString& servidor);

// In an open session on that installation: the company 001 "EMPRESA DO
// BENCH" registered and read into the current company, not yet opened.
TClssCadEmpresa& CadastraEmpresaDoBench();
