#pragma once

#include <QString>

// A select that locks the rows it reads (WITH LOCK). The engine describes it
// as any other select, so only its text tells: it must reach the engine each
// time and run in a transaction that may write.
bool TravaAoLer(const QString& sql);
