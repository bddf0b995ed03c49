#pragma once

#include <QDate>
#include <QString>

// A month passed as AAAAMM (or AAAA-MM with `comHifen`), month 01 to 12: its
// first day; a null QDate when the text is not one. A month before 01/1900
// is read too: DataAceitaComoEntrada (DataZero.h) refuses it as input, as it
// refuses the zero date's days.
QDate MesDoTexto(const QString& texto, bool comHifen = false);
