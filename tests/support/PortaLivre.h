#pragma once

#include <QtGlobal>

// A port of 127.0.0.1 the system just handed out and let go: nothing listens
// there, so a server of the test may take it, or a client finds it closed.
// 0 when none could be had.
quint16 PortaLivre();
