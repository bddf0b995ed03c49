#pragma once

class QWidget;

// The built-in calculator is reached through here: its form registers how it
// opens, and F10 or the calculator picture of any window asks for it. Until a
// calculator is registered, asking does nothing.
using TAbridorDaCalculadora = void (*)(QWidget* dono);
void RegistraCalculadora(TAbridorDaCalculadora abridor);
// Opens a new calculator window without blocking; false when there is none.
bool AbreCalculadora(QWidget* dono);
