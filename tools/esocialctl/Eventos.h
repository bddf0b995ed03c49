#pragma once

#include <QStringList>
#include <optional>

// id, assina-evento, carrega and lote (see Eventos.cpp). Empty when `argumentos` (verb
// first) names neither.
std::optional<int> ExecutaVerboDeEvento(const QStringList& argumentos);

// The files loaded into the component of the command line as carrega loads
// them (an INI text, or event documents or a batch), without saving.
void CarregaArquivosDeEventos(const QStringList& arquivos);
