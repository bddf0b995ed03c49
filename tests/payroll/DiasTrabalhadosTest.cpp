#include <gtest/gtest.h>

#include "payroll/DiasTrabalhados.h"

namespace {

TEST(DiasTrabalhados, MesComercialDeTrintaDiasMenosOQueFicaDeFora) {
  struct Caso {
    const char* nome;
    QDate inicio, fim, admissao, desligamento;
    int fora;
    int dias;
  } const casos[] = {
      {"mês inteiro de 31 dias", {2025, 5, 1}, {2025, 5, 31}, {2020, 1, 1}, {}, 0, 30},
      {"fevereiro inteiro", {2025, 2, 1}, {2025, 2, 28}, {2020, 1, 1}, {}, 0, 30},
      {"admitido no dia 16", {2025, 6, 1}, {2025, 6, 30}, {2025, 6, 16}, {}, 0, 15},
      {"admitido no dia 31", {2025, 5, 1}, {2025, 5, 31}, {2025, 5, 31}, {}, 0, 1},
      {"desligado no dia 10", {2025, 6, 1}, {2025, 6, 30}, {2020, 1, 1}, {2025, 6, 10}, 0, 10},
      {"admitido e desligado no mês", {2025, 6, 1}, {2025, 6, 30}, {2025, 6, 5}, {2025, 6, 14}, 0, 10},
      {"dez dias de férias ou afastamento", {2025, 6, 1}, {2025, 6, 30}, {2020, 1, 1}, {}, 10, 20},
      {"fora o mês inteiro", {2025, 6, 1}, {2025, 6, 30}, {2020, 1, 1}, {}, 31, 0},
      {"admitido depois do mês", {2025, 6, 1}, {2025, 6, 30}, {2025, 7, 1}, {}, 0, 0},
      {"desligado antes do mês", {2025, 6, 1}, {2025, 6, 30}, {2020, 1, 1}, {2025, 5, 31}, 0, 0},
      {"data zero de desligamento não conta", {2025, 6, 1}, {2025, 6, 30}, {2020, 1, 1}, {1899, 12, 30}, 0, 30},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(DiasTrabalhadosNoMes(c.inicio, c.fim, c.admissao, c.desligamento, c.fora), c.dias) << c.nome;
  EXPECT_EQ(CargaHorariaDoMes(0), 220);
  EXPECT_EQ(CargaHorariaDoMes(180), 180);
}

}  // namespace
