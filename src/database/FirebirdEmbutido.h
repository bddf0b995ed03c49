#pragma once

#include <QString>

// Points the Firebird client at the project's own root (SuperClassic, so several
// processes can hold one database file open) and at one lock folder shared by
// every program and test of this build. Must run before the first connection of
// the process; later calls do nothing. BRISCA_FIREBIRD_ROOT in the environment
// chooses another root.
void PreparaFirebirdEmbutido();
QString RaizDoFirebird();
