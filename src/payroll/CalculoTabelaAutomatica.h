#pragma once

#include <QString>

#include "foundation/Moeda.h"
#include "foundation/NumeroDecimal.h"

// The working copy of an automatic-event area: the social security
// calculation works on it and writes it back only when it is done.
struct TRcdAuxCalculo {
  Moeda BaseCreditos;
  Moeda BaseDebitos;
  Moeda BaseLiquida;
  Moeda BaseCalculo;
  QString Faixa;
  TNumeroDecimal Percentual;
  Moeda ValorCalculado;
};

// One automatic event (income tax, social security, FGTS, family allowance...)
// of one part of a movement type: its bases, the band used and the result.
class TClssCalculoTabelaAutomatica {
 public:
  TClssCalculoTabelaAutomatica() { Limpa(); }
  void Limpa();

  TRcdAuxCalculo Auxiliar() const;
  void DefineDoAuxiliar(const TRcdAuxCalculo& auxiliar);

  Moeda BaseCreditos;  // incident entries that are not discounts
  Moeda BaseDebitos;   // incident discounts
  Moeda BaseLiquida;
  Moeda BaseCalculo;   // after deductions, ceilings or adjustments
  QString Faixa;
  TNumeroDecimal Percentual;
  Moeda ValorCalculado;
  Moeda DeducaoINSS;   // income tax area: the part's social security
  bool Proporcional = false;  // family allowance prorated by days
};
