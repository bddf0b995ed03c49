#pragma once

#include <QList>
#include <QStringList>
#include <functional>

// The transactions a run (a tool started and ended inside `rodada`) began in
// each of `arquivos`, as the engine counts them: every transaction, a select's
// own included, takes the next number of its file, and each is a forced write
// of the file's header.
QList<qint64> TransacoesDaRodada(const QStringList& arquivos, const std::function<void()>& rodada);
