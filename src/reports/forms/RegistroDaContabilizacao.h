#pragma once

// Puts the accounting export (AbreContabilizacao 1) and the accounting groups
// register (AbreGruposContabeis 1) on their dispatcher codes; called once by
// zev800a and by the test fixtures.
void RegistraFormulariosDaContabilizacao();
