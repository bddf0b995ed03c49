#pragma once

class TConexao;
class TDMMovimento;
class TRegistrosPrincipais;

// The movement data module of the running program, created after the company
// data module on its connection. It is for the floors where a user or a
// script stands (the screens, the tools, the printouts, the tests); the
// payroll below the screens is given the module by its caller.
TDMMovimento& DMMovimento();
bool ExisteDMMovimento();
void CriaDMMovimento(TConexao& conexaoDaEmpresa, TRegistrosPrincipais& principal);
// On the company data module's connection, with the main data module's registers.
void CriaDMMovimento();
void DestroiDMMovimento();
// The program creates the module with the other data modules, after the
// company's; called once by the programs and the test fixtures.
void RegistraDMMovimento();
