#pragma once

// Puts every register window of this folder, the settings forms and the
// password change on their dispatcher codes: a window of its own class is
// created, shown and left to free itself when closed. Called by the programs
// (and tests) before the first command.
void RegistraCadastros();
// What the sending program has of them: the users' register, the password
// change and the program settings.
void RegistraCadastrosDoEnvio();
