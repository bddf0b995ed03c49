#pragma once

// The company register (AbreEmpresas 2), the company's complementary data
// (AbreEmpresas 4) and the participants (AbreParticipantes 1) on their
// dispatcher codes. Called by the programs (and tests) before the first command.
void RegistraCadastrosDeEmpresas();
