#pragma once

// The generators of the admission (S-2200) and bond-less start (S-2300)
// windows of the sending program. They stand on the worker list of this
// layer, above the form's core that holds the table of generators, so the
// programs and tools that send put them in their slots with this call.
void RegistraGeradoresDosTrabalhadores();
