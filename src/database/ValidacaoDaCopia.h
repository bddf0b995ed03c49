#pragma once

#include <QString>
#include <QStringList>

// What the engine's full validation (gfix -v -full -n, read only) says of a
// copy of a database file, before the copy counts as a backup.
struct TResultadoDaValidacao {
  QString Erro;        // why the copy is no backup; empty when it is one
  QStringList Avisos;  // what the validation only warned of (pages a killed program left unused)
};

TResultadoDaValidacao ValidaCopia(const QString& copia);

// The report gfix printed and whether it ended normally with status 0. Its
// counts of errors fail the copy, its counts of warnings are only told; any
// other line is taken as an error.
TResultadoDaValidacao LeRelatorioDaValidacao(const QString& saida, bool terminouBem);
