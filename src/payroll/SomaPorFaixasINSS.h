#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "foundation/Moeda.h"
#include "foundation/NumeroDecimal.h"

// One social security band as the progressive sum reads it.
struct TFaixaProgressivaINSS {
  Moeda Teto;
  Moeda Percentual;
};

struct TSomaPorFaixasINSS {
  Moeda Base;                            // the base summed (never negative)
  Moeda Valor;                           // the portions' exact sum, rounded to the cent
  std::optional<TNumeroDecimal> Percentual;  // the rate of the last band reached
  QString Memoria;                       // "Descontos Por Faixa INSS" ... "TOTAL = "
};

// The social security of `base` band by band: each band's width taxed at its
// own rate, the exact portions added and the sum rounded half away from zero
// to the cent (the rule the eSocial's totalizer applies; the deduction table
// the government publishes gives the same figure but where its own rounded
// deductions move it by a cent). `faixas` starts with the empty band of
// ceiling 0; a base above the last ceiling is taxed only up to it.
TSomaPorFaixasINSS SomaPorFaixasINSS(const Moeda& base, const std::vector<TFaixaProgressivaINSS>& faixas);
