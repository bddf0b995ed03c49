#pragma once

// Puts every payroll form on its dispatcher code; called once by zev800a and
// by the test fixtures. The monthly entry screen answers AbreMovimento 1:
// mode 1 opens it (or brings the open one forward), mode 2 opens it on the
// vacations and returns once it was closed.
void RegistraFormulariosDaFolha();

// What AbreMovimento 1 runs.
void AbreTelaDeLancamentos(int modo);
