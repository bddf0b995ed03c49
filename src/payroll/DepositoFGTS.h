#pragma once

#include <QString>
#include <array>

#include "foundation/Moeda.h"
#include "foundation/NumeroDecimal.h"
#include "payroll/FaixasDoMes.h"

// The bases of one FGTS area of a part: TabFGTS, and in a termination
// TabFGTS13S, TabFGTSIden (event 912) and TabFGTS13SIden (event 914).
struct TBasesFGTS {
  Moeda BaseCreditos;
  Moeda BaseDebitos;
};

struct TDadosDoFGTS {
  std::array<TBasesFGTS, 4> Bases;  // TabFGTS, TabFGTS13S, TabFGTSIden, TabFGTS13SIden
  QString Categoria;                // CATNOFGTS
  Moeda Acrescimo;                  // the company tax profile's FGTSACRESCIMO
  TFaixasDoMes Faixas;              // of the last day of the month of DataFinal
};

struct TAreaDoFGTS {
  Moeda BaseLiquida;
  Moeda BaseCalculo;  // never negative
  QString Faixa;
  TNumeroDecimal Percentual;
  Moeda ValorCalculado;
};

struct TDepositoFGTS {
  std::array<TAreaDoFGTS, 4> Areas;  // in the order of TDadosDoFGTS::Bases
  QString Memoria;
};

// The rate of the band of TabFGTS's net base (2 % for apprentices, none for
// individual contributors) plus the company's extra rate, on each area's
// base. No entry is written: the deposits go to the month's header.
TDepositoFGTS DepositoFGTS(const TDadosDoFGTS& dados);
