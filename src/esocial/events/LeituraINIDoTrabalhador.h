#pragma once

// How every worker event's INI reader starts: the text (or its file), Id and
// Sequencial of the first section, ideEvento with indRetif, ideEmpregador with
// the public-body flag of the settings; the groups then read through `grupos`
// under the settings' layout.
#include "esocial/events/LeituraDeCampos.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/LeitorINI.h"
#include "esocial/framework/eSocialEvento.h"

class TLeituraINIDoTrabalhador {
 public:
  TLeituraINIDoTrabalhador(TeSocialEvento& evento, const QString& textoOuArquivo, TIdeEvento2& ideEvento,
                           TIdeEmpregador& ideEmpregador);

  TLeitorINI leitor;
  TLeitorDeGruposINI grupos;
};
