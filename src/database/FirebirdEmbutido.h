#pragma once

#include <QString>

// Points the Firebird client at the project's own root (SuperClassic, so several
// processes can hold one database file open) and at one lock folder shared by
// every program and test of this build. Must run before the first connection of
// the process; later calls do nothing. BRISCA_FIREBIRD_ROOT in the environment
// chooses another root.
void PreparaFirebirdEmbutido();
QString RaizDoFirebird();

// Two accounts of one group share an installation: the engine's lock folder
// becomes writable by the base folder's group (0770, set-group-id so the lock
// files keep that group). Only its owner can change it; others leave it as it is.
void CompartilhaTravasComOGrupoDe(const QString& pastaBase);
QString PastaDasTravas();
