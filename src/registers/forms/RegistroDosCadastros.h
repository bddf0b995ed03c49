#pragma once

// Puts every register window of this folder (and the settings and password
// forms) on its dispatcher code: a window
// of its own class is created, shown and left to free itself when closed.
// Called by the programs (and tests) before the first command.
void RegistraCadastros();
