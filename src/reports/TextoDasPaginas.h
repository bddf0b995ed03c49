#pragma once

#include <QStringList>

#include "reports/PaginasPreparadas.h"

// The text a prepared page holds, as the text exports write it.

// Lines of plain text: the runs whose tops lie within 2 mm of the line's
// first one form a line, left to right, a blank apart.
QStringList LinhasDeTexto(const TPaginaPreparada& pagina);

// A grid of fixed columns for dot-matrix printers: 10 characters and 6 lines
// an inch, every run put in the column and line where it lies; no borders.
// Blank lines keep their place, so the page keeps its length.
QStringList LinhasMatriciais(const TPaginaPreparada& pagina);

// The cells of a spreadsheet row: one line of LinhasDeTexto, split into its
// runs with each run's left edge (mm).
struct TCelulaDeTexto {
  double Esquerda = 0;
  QString Texto;
};
std::vector<std::vector<TCelulaDeTexto>> LinhasEmCelulas(const TPaginaPreparada& pagina);
