#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// A folder whose contents take long to make and that no test changes (the
// template databases, the test PKI): made once per build and key, then shared
// by every test process, each case being a process of its own. It is made
// under a temporary name behind a file lock and renamed when complete, so a
// process never sees half of it; one that finds it being made waits.
// `chave` names everything the contents depend on: another key makes another
// folder, and the older ones of the same `nome` go. Without a writable build
// folder the contents are made in a temporary folder of this process.
// Only ever copy out of it: a database attached in place would be written to
// under the other processes' feet.
QString PastaPreparada(const QString& nome, const QByteArray& chave, const std::function<void(const QString&)>& prepara);

// The same for contents this test program's own code makes (the databases its
// builder and upgrade steps make): one folder per program, keyed by the
// program's file, so a rebuilt program makes them again. `programas`: the
// other programs whose work the contents hold (a month zevfolha calculated).
QString PastaPreparadaDoPrograma(const QString& nome, const std::function<void(const QString&)>& prepara,
                                 const QStringList& programas = {});

// Copies every file and folder of `de` into `para` (made when missing).
void CopiaConteudoDaPasta(const QString& de, const QString& para);
