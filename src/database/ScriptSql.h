#pragma once

#include <QString>
#include <QStringList>

// Statements of a schema file: separated by a line holding only "^", so a
// statement may carry semicolons; "--" lines are comments.
QStringList SeparaComandos(const QString& script);
// The text of a script shipped inside the program (":/esquema/<nome>").
QString ScriptEmbutido(const QString& nome);
