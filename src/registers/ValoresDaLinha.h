#pragma once

#include <QDate>
#include <QString>

class Moeda;
class TNumeroDecimal;

class TCursorDeDados;

// Typed reads of the row a cursor stands on, as the record classes of the
// company registers take them: Null texts are empty, Null numbers 0, Null
// dates the zero date; NUMERIC columns (which arrive as exact decimal text)
// never pass through floating point.
bool LinhaAtual(const TCursorDeDados& linha);  // open and standing on a row
QString TextoDaLinha(const TCursorDeDados& linha, const char* coluna);
int InteiroDaLinha(const TCursorDeDados& linha, const char* coluna);
QDate DataDaLinha(const TCursorDeDados& linha, const char* coluna);
Moeda MoedaDaLinha(const TCursorDeDados& linha, const char* coluna);
TNumeroDecimal DecimalDaLinha(const TCursorDeDados& linha, const char* coluna);
