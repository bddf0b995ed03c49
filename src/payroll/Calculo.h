#pragma once

#include <QString>

#include "foundation/Moeda.h"
#include "payroll/CalculoTabelaAutomatica.h"

// One part of a movement type (normal, vacation or 13th salary): the running
// totals of its entries and the areas of its automatic events.
class TClssCalculo {
 public:
  TClssCalculo() { Limpa(); }
  void Limpa();

  Moeda TotalSalario;    // entries of kind "S"
  Moeda TotalProventos;  // kind "P"
  Moeda TotalDescontos;  // absolute values of kind "D"
  Moeda Liquido;

  TClssCalculoTabelaAutomatica TabIRRF;
  TClssCalculoTabelaAutomatica TabINSS;
  TClssCalculoTabelaAutomatica TabFGTS;
  TClssCalculoTabelaAutomatica TabSalarioFamilia;
  TClssCalculoTabelaAutomatica TabAuxRescisao;
  TClssCalculoTabelaAutomatica TabFGTS13S;      // 13th salary inside a termination
  TClssCalculoTabelaAutomatica TabFGTSIden;     // event 912
  TClssCalculoTabelaAutomatica TabFGTS13SIden;  // event 914

  QString Memoria;  // how the last automatic event of this part was computed
};
