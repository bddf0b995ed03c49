#pragma once

#include <QString>

#include "registers/Endereco.h"

// What a CNPJ lookup hands to the register that asked for it: the
// registration number as the revenue service's page shows it (punctuated),
// the company name, the address with its city and the main activity (code
// and description, without ".", "/" and "-"). The caller owns it; the lookup
// window only writes into it.
class TClssAux {
 public:
  explicit TClssAux(TRegistrosPrincipais* registros = nullptr);

  QString Inscricao;  // 18 blanks when cleared
  QString Nome;
  TClssEndereco Endereco;
  QString Atividade;

  void Limpa();
};
