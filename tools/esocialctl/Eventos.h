#pragma once

#include <QStringList>
#include <optional>

// id, assina-evento, carrega and lote (see Eventos.cpp). Empty when `argumentos` (verb
// first) names neither.
std::optional<int> ExecutaVerboDeEvento(const QStringList& argumentos);

// The files loaded into the component of the command line as carrega loads
// them (an INI text, or event documents or a batch), without saving.
void CarregaArquivosDeEventos(const QStringList& arquivos);

// The lines of carrega for the events the last save wrote: <S-xxxx> TAB
// <digits of the Id> TAB <file> on stdout, then the writer's alerts on
// stderr ("ALERTA: " and the alert).
void ImprimeEventosSalvos();
