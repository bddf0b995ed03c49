#pragma once

#include <QString>

// The connected main database of `pasta` with the companies 001 "PADARIA
// ESTRELA LTDA" and 002 "OFICINA DO ZE ME" in its list, none open, the
// company templates in place and "001" the last code chosen.
void CadastraDuasEmpresasNaLista(const QString& pasta);
