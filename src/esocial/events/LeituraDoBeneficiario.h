#pragma once

// What the INI texts of a beneficiary of a public employer's own pension
// regime (S-2400, S-2405) share: the address and the dependants.
#include "esocial/events/LeituraDeCampos.h"
#include "esocial/framework/GruposTrabalhador.h"

// The Brazilian address from section `brasil` and the one abroad from
// `exterior` (paths under the event element), each when its presence test
// holds. Unlike a worker's, a beneficiary's state has no default.
void LeEnderecoDoBeneficiario(TLeitorDeGrupos& leitor, const QString& brasil, const QString& exterior,
                              const QByteArray& caminho, const TPresenca& comBrasil, const TPresenca& comExterior,
                              TEndereco& endereco);

// dependente01…dependente99 up to an empty or missing nmDep. The two events
// name the incapacity key differently and assume a different income-tax
// answer when it is missing. A missing tpDep stays not informed (never
// written); a missing incapacity key reads "N": nobody is declared incapable
// by default.
void LeDependentesDoBeneficio(TLeitorDeGrupos& leitor, const char* caminho, const char* chaveDaIncapacidade,
                              const char* padraoDoIRRF, TDependenteCollection& dependentes);
