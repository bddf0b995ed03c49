#pragma once

// Puts the worker, event and tax-band register windows on their dispatcher
// codes: AbreFuncionarios 0, AbreEventos 1 and AbreTabelasDeCalculo 1.
void RegistraCadastrosDePessoal();
