#pragma once

// What the benches that time the tools as whole processes share: running a
// tool to its end, and the machine's reference taken in the same run.

#include <QString>
#include <QStringList>

// Runs a program to its end and gives the seconds it took; a failure or an
// exit other than 0 ends the bench with the program's output.
double RodaAteOFim(const QString& programa, const QStringList& argumentos, const char* nome);

// 1 000 one-row INSERT + COMMIT statements through isql-fb on a database of
// its own in `pasta`: the seconds they took, what the machine gives at this
// moment.
double ReferenciaIsql(const QString& pasta);
