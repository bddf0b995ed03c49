#include <gtest/gtest.h>

#include "datamodules/UtilitariosDaEmpresa.h"

namespace {

QDate D(const char* texto) { return QDate::fromString(QString::fromLatin1(texto), "dd/MM/yyyy"); }

// Notice days and acquisition periods count a year once the day after the
// reference reaches the anniversary; a reference on 31/12 adds nothing.
TEST(AnosCompletos, NaVesperaDoAniversarioSemAtalhoDoAnoCivil) {
  struct {
    const char* inicio;
    const char* referencia;
    int anos;
  } const casos[] = {
      {"15/06/2020", "31/12/2020", 0},  // the register's rule gives 1 here
      {"01/01/2020", "31/12/2020", 1},
      {"01/01/2020", "30/12/2020", 0},
      {"01/03/2019", "31/03/2024", 5},
      {"10/05/2000", "09/05/2010", 10},
      {"10/05/2000", "08/05/2010", 9},
      {"29/02/2020", "27/02/2021", 0},  // a 29/02 anniversary falls on 01/03 in a common year
      {"29/02/2020", "28/02/2021", 1},
      {"29/02/2020", "27/02/2024", 3},
      {"29/02/2020", "28/02/2024", 4},
      {"10/05/2010", "01/01/2000", 0},  // a reference before the start
      {"31/12/2010", "01/01/2000", 0},
  };
  for (const auto& c : casos)
    EXPECT_EQ(AnosCompletos(D(c.inicio), D(c.referencia), TRegraDeAnosCompletos::VesperaDoAniversario), c.anos)
        << c.inicio << " a " << c.referencia;
  // The register's ages keep their own rule.
  EXPECT_EQ(AnosCompletos(D("15/06/2020"), D("31/12/2020")), 1);
  EXPECT_EQ(AnosCompletos(D("15/06/2020"), D("31/12/2020"), TRegraDeAnosCompletos::Cadastro), 1);
}

}  // namespace
