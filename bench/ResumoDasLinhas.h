#pragma once

// The digest the benches print of the rows a road wrote: a change made for
// speed must leave it as it was.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

#include "database/Conexao.h"

// The first 16 hex digits of the SHA-1 of every column of every row the
// `comandos` read, in their order, as "NAME=value;", but for the columns
// `fora` leaves out (keys, clock stamps).
QByteArray ResumoDasLinhas(const TConexao& conexao, const QStringList& comandos,
                           const std::function<bool(const QString& coluna)>& fora);
