#include "payroll/Calculo.h"

void TClssCalculo::Limpa() {
  TotalSalario = Moeda();
  TotalProventos = Moeda();
  TotalDescontos = Moeda();
  Liquido = Moeda();
  for (TClssCalculoTabelaAutomatica* area : {&TabIRRF, &TabINSS, &TabFGTS, &TabSalarioFamilia, &TabAuxRescisao,
                                             &TabFGTS13S, &TabFGTSIden, &TabFGTS13SIden})
    area->Limpa();
  Memoria.clear();
}
