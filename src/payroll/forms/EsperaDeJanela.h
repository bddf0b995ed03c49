#pragma once

#include <functional>

// Runs `abre` and, when it opened some of the program's screens, keeps the
// interface answering until they are closed: a dialog that has to wait for a
// register window steps aside, waits here and comes back.
void AbreEEspera(const std::function<void()>& abre);
