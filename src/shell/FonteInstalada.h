#pragma once

#include <QString>

// Whether the window system offers the font family (compared without regard
// to case, as Windows names fonts; a foundry given in brackets does not count).
bool FonteInstalada(const QString& familia);
// Gives the login this way of checking the report font.
void InstalaVerificadorDeFonte();
