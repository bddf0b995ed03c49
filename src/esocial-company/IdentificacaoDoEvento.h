#pragma once

// Who and what the events created here from the registers and the payroll
// say they are: the open company as their employer, and an original event
// (no rectification) issued by this program.
#include <QString>

#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/esConversaoeSocial.h"

// The company's employer inscription, its number as digits; a blank type is
// a CNPJ ("1"), a type that is no eSocial code is refused.
void PreencheIdeEmpregador(TIdeEmpregador& ideEmpregador);

template <typename Ide>
void PreencheIdentificacao(Ide& ideEvento, TIdeEmpregador& ideEmpregador) {
  ideEvento.indRetif = tpIndRetif::v1;
  ideEvento.nrRecibo.clear();
  ideEvento.procEmi = tpProcEmi::v1;
  ideEvento.verProc = QStringLiteral("1.0");
  PreencheIdeEmpregador(ideEmpregador);
}
