#pragma once

// Who and what the events created here from the registers and the payroll
// say they are: the open company as their employer, and an original event
// (no rectification) issued by this program.
#include <QString>

#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/esConversaoeSocial.h"

class TClssCadEmpresa;

// The company's own employer inscription (TPINSCEMPREGADOR, NRINSCEMPREGADOR),
// its number as digits: the event's tpInsc decides how the writer sends it. A
// blank type takes the installation's kind of employer; a type that is no
// eSocial code is refused.
void PreencheIdeEmpregador(TIdeEmpregador& ideEmpregador, const TClssCadEmpresa& empresa);
// Of the open company.
void PreencheIdeEmpregador(TIdeEmpregador& ideEmpregador);

template <typename Ide>
void PreencheIdentificacao(Ide& ideEvento, TIdeEmpregador& ideEmpregador) {
  ideEvento.indRetif = tpIndRetif::v1;
  ideEvento.nrRecibo.clear();
  ideEvento.procEmi = tpProcEmi::v1;
  ideEvento.verProc = QStringLiteral("1.0");
  PreencheIdeEmpregador(ideEmpregador);
}
