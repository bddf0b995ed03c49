#pragma once

// What this layer plugs into the lower ones: the seeds of the main database
// (states on a new database and at each opening of the main registers, system
// events in the upgrade steps). Static libraries drop self-registering
// objects, so the programs, the tools and the test fixtures call this once
// before they build or open a database; calling it again puts back seeds
// a test took away.
void RegistraCamadaDeRegistros();
