#include <gtest/gtest.h>

#include "payroll/DescontoSimplificado.h"
#include "payroll/NumeroNaMemoria.h"
#include "payroll/SomaPorFaixasINSS.h"

namespace {

Moeda M(const char* texto) { return Moeda::DeTexto(QString::fromLatin1(texto)).value(); }

// The social security bands of 2024, after the empty band the list starts with.
std::vector<TFaixaProgressivaINSS> Faixas2024() {
  return {{Moeda(), Moeda()}, {M("1412.00"), M("7.5")}, {M("2666.68"), M("9")}, {M("4000.03"), M("12")}, {M("7786.02"), M("14")}};
}

TEST(SomaPorFaixasINSS, CadaFaixaCortadaNoCentavoAntesDaSoma) {
  struct Caso {
    const char* base;
    const char* valor;
    const char* percentual;
  };
  for (const Caso& c : {
           Caso{"3000.00", "258.81", "12"},   // rounding each band would give 258.82
           Caso{"5000.00", "518.81", "14"},   // and 518.82
           Caso{"1412.00", "105.90", "7.5"},  // exactly the first ceiling: one band
           Caso{"1412.01", "105.90", "9"},    // one cent into the second: 0.0009 is cut
           Caso{"7786.02", "908.85", "14"},
           Caso{"10000.00", "908.85", "14"},  // above the last ceiling: taxed up to it
           Caso{"0.00", "0.00", "7.5"},
           Caso{"-50.00", "0.00", "7.5"},     // a negative base is taxed as 0
       }) {
    const TSomaPorFaixasINSS soma = SomaPorFaixasINSS(M(c.base), Faixas2024());
    EXPECT_EQ(soma.Valor, M(c.valor)) << c.base;
    ASSERT_TRUE(soma.Percentual.has_value()) << c.base;
    EXPECT_EQ(*soma.Percentual, M(c.percentual).Decimal()) << c.base;
  }
}

TEST(SomaPorFaixasINSS, MemoriaComUmaLinhaPorFaixa) {
  const TSomaPorFaixasINSS soma = SomaPorFaixasINSS(M("3000.00"), Faixas2024());
  EXPECT_EQ(soma.Memoria,
            "Descontos Por Faixa INSS\r"
            "1.412,00 x 7,50% = 105,90\r"
            "1.254,68 x 9,00% = 112,92\r"
            "333,32 x 12,00% = 39,99\r"
            "TOTAL = 258,81\r\r");
  EXPECT_EQ(soma.Base, M("3000.00"));
}

TEST(SomaPorFaixasINSS, SemFaixasNaoHaDesconto) {
  const TSomaPorFaixasINSS soma = SomaPorFaixasINSS(M("3000.00"), {{Moeda(), Moeda()}});
  EXPECT_EQ(soma.Valor, Moeda());
  EXPECT_FALSE(soma.Percentual.has_value());
}

TEST(DescontoSimplificado, ValorEmVigorNoUltimoDiaDoMes) {
  struct Caso {
    QDate data;
    const char* valor;  // nullptr: none yet
  };
  for (const Caso& c : {
           Caso{QDate(2023, 4, 30), nullptr},
           Caso{QDate(2023, 5, 31), "528.00"},
           Caso{QDate(2024, 1, 31), "528.00"},
           Caso{QDate(2024, 2, 29), "564.80"},
           Caso{QDate(2025, 4, 30), "564.80"},
           Caso{QDate(2025, 5, 31), "607.20"},
           Caso{QDate(2099, 12, 31), "607.20"},
       }) {
    const std::optional<Moeda> valor = DescontoSimplificadoEm(c.data);
    if (c.valor == nullptr)
      EXPECT_FALSE(valor.has_value()) << qPrintable(c.data.toString());
    else
      EXPECT_EQ(valor, M(c.valor)) << qPrintable(c.data.toString());
  }
}

TEST(NumeroNaMemoria, AgrupaMilharesComPontoEDecimaisComVirgula) {
  EXPECT_EQ(MemoriaM2(M("10000")), "10.000,00");
  EXPECT_EQ(MemoriaM2(M("7786.02")), "7.786,02");
  EXPECT_EQ(MemoriaM2(M("1234567.005")), "1.234.567,01");
  EXPECT_EQ(MemoriaM2(M("-1234.5")), "-1.234,50");
  EXPECT_EQ(MemoriaM2(M("-0.004")), "0,00");
  EXPECT_EQ(MemoriaM2(M("999.99")), "999,99");
  EXPECT_EQ(MemoriaM6(M("2.068").Decimal()), "2,068000");
  EXPECT_EQ(MemoriaInteiro(1234), "1.234");
}

}  // namespace
