#pragma once

#include <QDate>

#include "foundation/Moeda.h"

// What the event formulas read of the worker's month, taken at one moment
// (the controller refreshes it before a calculation).
class TClssAcumuladoresBasesParaFormulas {
 public:
  TClssAcumuladoresBasesParaFormulas() { Limpa(); }
  void Limpa();

  QDate Admissao;
  QDate Demissao;
  int CargaHora = 0;
  int CargaDia = 0;
  int DiasTrabalhados = 0;
  int NumFilhos = 0;
  int NumDependentes = 0;
  Moeda SalMensal;
  Moeda SalMedio;
  Moeda ValorOutraEmpresa1;
  Moeda ValorOutraEmpresa2;
  QDate DataInicial;
  QDate DataFinal;
  int QuantDomingos = 0;
  int QuantFeriados = 0;
  Moeda TotSalario;
  Moeda TotProv;
  Moeda TotDesc;
  Moeda Liquido;
  Moeda SalMinimo;
  Moeda ValorItinerario1;
  Moeda ValorItinerario2;
};
