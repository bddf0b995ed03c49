#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>

#include "reports/PaginasPreparadas.h"

// A prepared page as a template of its own, for "Editar Página": every object
// keeps its place on the sheet and the text it printed, with no dataset,
// expression or band behind it (a bracket it printed is written "[["). The
// page is one title band as tall as the sheet, without margins, so the
// template lays the objects where they were.
QByteArray ModeloDaPagina(const TPaginaPreparada& pagina);

// Such a template, as the editor left it, prepared into the page it stands
// for: the sheet and margins of `original`, the objects the template lays on
// its first page. Nothing, with the template's errors in `erros`, when it
// cannot be prepared.
std::optional<TPaginaPreparada> PaginaDoModelo(const QByteArray& texto, const TPaginaPreparada& original,
                                               bool matricial, QStringList& erros);
