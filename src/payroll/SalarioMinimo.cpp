#include "payroll/SalarioMinimo.h"

#include <array>

#include "foundation/Globais.h"

namespace {

struct TSalarioMinimoDesde {
  QDate desde;
  qint64 reais;
};

// Every value from the day it took effect. A new one goes at the end, here
// and nowhere else.
const std::array<TSalarioMinimoDesde, 16> kTabela{{
    {QDate(2013, 1, 1), 678},
    {QDate(2014, 1, 1), 724},
    {QDate(2015, 1, 1), 788},
    {QDate(2016, 1, 1), 880},
    {QDate(2017, 1, 1), 937},
    {QDate(2018, 1, 1), 954},
    {QDate(2019, 1, 1), 998},
    {QDate(2020, 1, 1), 1039},
    {QDate(2020, 2, 1), 1045},  // MP 919/2020, in force from February
    {QDate(2021, 1, 1), 1100},
    {QDate(2022, 1, 1), 1212},
    {QDate(2023, 1, 1), 1302},
    {QDate(2023, 5, 1), 1320},
    {QDate(2024, 1, 1), 1412},
    {QDate(2025, 1, 1), 1518},
    {QDate(2026, 1, 1), 1621},  // Decreto 12.797/2025
}};

}  // namespace

Moeda SalarioMinimoEm(const QDate& data) {
  qint64 reais = kTabela.front().reais;
  for (const TSalarioMinimoDesde& linha : kTabela)
    if (linha.desde <= data) reais = linha.reais;
  return Moeda::DeInteiro(reais);
}

void GuardaSalarioMinimoDaCompetencia(const QDate& inicioDaCompetencia) {
  SalarioMinimoAtual = SalarioMinimoEm(inicioDaCompetencia);
}

Moeda SalarioMinimoDaUltimaCompetencia() { return SalarioMinimoAtual; }
