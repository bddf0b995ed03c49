#pragma once
// What a worker's category (its FGTS category code) means to a payroll run:
// the movement type it is generated in and whether it is generated at all.

#include <QString>

#include "registers/TipoMovimento.h"

// The movement type of a worker's category for the run: "P" (pro labore) and
// "T" (service providers) keep theirs, everybody else gets N, then D with the
// 13th salary, then M with the advance (the last that applies).
TTipoMovimento TipoDaCategoria(const QString& categoria, bool gera13Salario, bool adiantamento);
// Categories the run generates at all, and those that have no 13th salary.
bool CategoriaGerada(const QString& categoria);
bool CategoriaSem13Salario(const QString& categoria);
