#pragma once

#include <QList>
#include <QStringList>
#include <functional>

// What a run (a tool started and ended inside `rodada`) cost each of
// `arquivos`, read from the engine's own counters of the file before and
// after it, through an attachment of the reading's own.

// The attachments it made: every new attachment to a database, from any
// process, takes the next number of that file's counter, which outlives the
// processes. A file the run attached once gives 1.
QList<qint64> AnexosDaRodada(const QStringList& arquivos, const std::function<void()>& rodada);

// The transactions it began: every transaction, a select's own included,
// takes the next number of its file, and each is a forced write of the
// file's header.
QList<qint64> TransacoesDaRodada(const QStringList& arquivos, const std::function<void()>& rodada);
