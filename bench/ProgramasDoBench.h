#pragma once

// What the benches that start the system's programs as a clerk's machine
// starts them share: the environment the programs run in and the clock.

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QString>

// The system's environment with the programs drawn offscreen, in C.UTF-8,
// their settings under `configuracao`, and saying "pronto" when the login
// waits.
QProcessEnvironment AmbienteDosProgramas(const QString& configuracao);

// The seconds since `relogio` started.
double Segundos(const QElapsedTimer& relogio);
