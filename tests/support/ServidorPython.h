#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The Python that runs the tests' auxiliary programs: the system's own
// (/usr/bin/python3) when there is one, else python3 from the PATH. A
// user-level shim first on the PATH may be another version, or too slow to
// start on a busy machine.
QString PythonDoSistema();

// Starts a local server of the tests under that Python (`argumentos`: the
// script, or "-c" and its text, then its own arguments) and waits for the
// port it prints on its first line once it listens. Waiting is on that line,
// with a limit meant for a machine under heavy load, not on a guessed time.
// 0 when it ended or said nothing usable; `processo` keeps its channel setup.
quint16 IniciaServidorPython(QProcess& processo, const QStringList& argumentos);
