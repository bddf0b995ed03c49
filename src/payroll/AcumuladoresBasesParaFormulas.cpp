#include "payroll/AcumuladoresBasesParaFormulas.h"

#include "foundation/DataZero.h"

void TClssAcumuladoresBasesParaFormulas::Limpa() {
  Admissao = DataZero();
  Demissao = DataZero();
  CargaHora = 0;
  CargaDia = 0;
  DiasTrabalhados = 0;
  NumFilhos = 0;
  NumDependentes = 0;
  DataInicial = DataZero();
  DataFinal = DataZero();
  QuantDomingos = 0;
  QuantFeriados = 0;
  for (Moeda* valor : {&SalMensal, &SalMedio, &ValorOutraEmpresa1, &ValorOutraEmpresa2, &TotSalario, &TotProv,
                       &TotDesc, &Liquido, &SalMinimo, &ValorItinerario1, &ValorItinerario2})
    *valor = Moeda();
}
