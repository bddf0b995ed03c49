#pragma once

// The benefit an event of a public employer's own pension regime is about
// (S-2418, S-2420): the beneficiary's CPF and the benefit's number.
#include <QString>

#include "esocial/events/LeituraDeCampos.h"
#include "esocial/framework/Gerador.h"

namespace beneficio {

class TIdeBeneficio {
 public:
  QString cpfBenef;
  // Up to 20 characters.
  QString nrBeneficio;
};

}  // namespace beneficio

void LeIdeBeneficio(TLeitorDeGrupos& leitor, beneficio::TIdeBeneficio& ide);
void EscreveIdeBeneficio(TGerador& gerador, TVersaoeSocial versao, const beneficio::TIdeBeneficio& ide);
