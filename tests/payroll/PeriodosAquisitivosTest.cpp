#include <gtest/gtest.h>

#include "payroll/PeriodoConcessivo.h"
#include "payroll/PeriodosAquisitivos.h"

namespace {

QDate D(const char* texto) { return QDate::fromString(QString::fromLatin1(texto), "dd/MM/yyyy"); }

TEST(PeriodosAquisitivos, ListaOsAnosCompletosCadaUmAteAVesperaDoSeguinte) {
  struct {
    const char* inicio;
    const char* referencia;
    QStringList periodos;
  } const casos[] = {
      {"10/03/2022", "20/05/2024", {"10/03/2022 a 09/03/2023", "10/03/2023 a 09/03/2024"}},
      {"15/06/2020", "31/12/2020", {}},  // half a year is no period due
      {"01/01/2020", "31/12/2020", {"01/01/2020 a 31/12/2020"}},  // ending on the reference, whole
      {"10/03/2022", "09/03/2023", {"10/03/2022 a 09/03/2023"}},
      {"10/03/2022", "08/03/2023", {}},
      {"01/03/2023", "29/02/2024", {"01/03/2023 a 29/02/2024"}},
      {"01/03/2023", "28/02/2024", {}},
      {"10/03/2022", "30/12/1899", {}},  // an empty reference
  };
  for (const auto& c : casos)
    EXPECT_EQ(ListaPeriodosAquisitivos(D(c.referencia), D(c.inicio)), c.periodos) << c.inicio << " a " << c.referencia;
}

TEST(PeriodosAquisitivos, FimLidoDoTextoEInicioDoSeguinte) {
  EXPECT_EQ(FimDoPeriodoAquisitivo("10/03/2022 a 09/03/2023"), D("09/03/2023"));
  EXPECT_EQ(FimDoPeriodoAquisitivo(""), D("30/12/1899"));
  EXPECT_EQ(InicioDoPeriodoSeguinte(D("09/03/2023")), D("10/03/2023"));
  EXPECT_EQ(InicioDoPeriodoSeguinte(D("28/02/2024")), D("01/03/2024"));  // never 29/02
  EXPECT_EQ(InicioDoPeriodoSeguinte(D("29/02/2024")), D("01/03/2024"));
  EXPECT_EQ(InicioDoPeriodoSeguinte(D("28/02/2023")), D("01/03/2023"));
}

// The employer has the twelve months after the period to grant it; double
// pay starts the day after.
TEST(PeriodoConcessivo, FeriasEmDobroSoDepoisDosDozeMesesSeguintes) {
  struct {
    const char* inicioSeguinte;
    const char* data;
    bool dobro;
  } const casos[] = {
      {"01/04/2023", "01/02/2024", false},  // eleven calendar months counted inclusively: not yet
      {"01/04/2023", "30/03/2024", false},
      {"01/04/2023", "31/03/2024", false},
      {"01/04/2023", "01/04/2024", true},
      {"01/03/2024", "28/02/2025", false},
      {"01/03/2024", "01/03/2025", true},
  };
  for (const auto& c : casos)
    EXPECT_EQ(FeriasEmDobro(D(c.inicioSeguinte), D(c.data)), c.dobro) << c.inicioSeguinte << " " << c.data;
  EXPECT_EQ(FimDoPeriodoConcessivo(D("01/04/2023")), D("31/03/2024"));
}

}  // namespace
