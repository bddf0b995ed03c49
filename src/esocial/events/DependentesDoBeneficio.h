#pragma once

// The dependants of a beneficiary of a public employer's own pension regime
// (S-2400, S-2405), read from their INI sections dependente01…dependente99 up
// to an empty or missing nmDep. The two events name the incapacity key
// differently and assume a different income-tax answer when it is missing.
#include "esocial/events/LeituraDeCampos.h"
#include "esocial/framework/GruposTrabalhador.h"

// A missing tpDep stays not informed (never written); a missing incapacity
// key reads "N": nobody is declared incapable by default.
void LeDependentesDoBeneficio(TLeitorDeGrupos& leitor, const char* caminho, const char* chaveDaIncapacidade,
                              const char* padraoDoIRRF, TDependenteCollection& dependentes);
