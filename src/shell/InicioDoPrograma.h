#pragma once

#include <QString>
#include <QStringList>

// Start of the program of the process's edition (zev800a unless another was
// set): checks for a screen, creates the application and its Qt dialogs, then
// runs RodaZev800a on the command line.
int ExecutaZev800a(int argc, char** argv);
// The same start with the sending program's edition: zev800aeSocial.
int ProgramaEnvioESocial(int argc, char** argv);

// Names of the application: its settings folder ("Brisca/<nome>") and the
// title "Tovan Gestão de Pessoal - Brisca®" of windows without their own.
void PreparaAplicacao(const QString& nome);

// The program proper, on an existing application and dialogs: the data modules,
// then the main window (which connects the main database, created on first
// start) and the interface loop until the main window closes. The status the
// program ends with: 0 also when a termination signal ended it.
int RodaZev800a(const QStringList& parametros, const QString& pastaAtual);

// What this layer's screens answer in the dispatchers: the About box and the
// working-date dialog.
void RegistraComandosDoApp();

// True when a window system can be reached; says so on stderr when not.
bool TemTelaGrafica(const char* programa);
