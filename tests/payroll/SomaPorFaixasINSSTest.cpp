#include <gtest/gtest.h>

#include <limits>

#include "payroll/DescontoSimplificado.h"
#include "payroll/FormatosDaMemoria.h"
#include "payroll/NumeroNaMemoria.h"
#include "payroll/SomaPorFaixasINSS.h"

namespace {

Moeda M(const char* texto) { return Moeda::DeTexto(QString::fromLatin1(texto)).value(); }

// The social security bands of 2024, after the empty band the list starts with.
std::vector<TFaixaProgressivaINSS> Faixas2024() {
  return {{Moeda(), Moeda()}, {M("1412.00"), M("7.5")}, {M("2666.68"), M("9")}, {M("4000.03"), M("12")}, {M("7786.02"), M("14")}};
}

// The bands of 2025 (Portaria Interministerial MPS/MF 6/2025).
std::vector<TFaixaProgressivaINSS> Faixas2025() {
  return {{Moeda(), Moeda()}, {M("1518.00"), M("7.5")}, {M("2793.88"), M("9")}, {M("4190.83"), M("12")}, {M("8157.41"), M("14")}};
}

// The portions are added exactly and the sum rounded once: what the eSocial's
// totalizer works out. Cutting each band to the cent would give a cent or two
// less; the government's deduction table gives the same, but where its own
// rounded deductions move it (the 2025 ceiling: 14 % − 190,40 = 951,64).
TEST(SomaPorFaixasINSS, SomaExataDasFaixasArredondadaUmaVez) {
  struct Caso {
    std::vector<TFaixaProgressivaINSS> (*faixas)();
    const char* base;
    const char* valor;
    const char* percentual;
  };
  for (const Caso& c : {
           Caso{Faixas2025, "1518.00", "113.85", "7.5"},    // the first edge: one band
           Caso{Faixas2025, "1518.01", "113.85", "9"},      // 0,0009 into the second
           Caso{Faixas2025, "2793.88", "228.68", "9"},      // 228,6792 (cut: 228,67)
           Caso{Faixas2025, "2793.89", "228.68", "12"},
           Caso{Faixas2025, "4000.00", "373.41", "12"},     // 373,4136 (cut: 373,40)
           Caso{Faixas2025, "4190.83", "396.31", "12"},     // 396,3132
           Caso{Faixas2025, "4190.84", "396.31", "14"},
           Caso{Faixas2025, "8157.41", "951.63", "14"},     // the ceiling: 951,6344 (cut: 951,62)
           Caso{Faixas2025, "10000.00", "951.63", "14"},    // above it: taxed up to it
           Caso{Faixas2024, "3000.00", "258.82", "12"},     // 258,8196 (cut: 258,81)
           Caso{Faixas2024, "7786.02", "908.86", "14"},     // 908,8618 (cut: 908,85)
           Caso{Faixas2025, "0.00", "0.00", "7.5"},
           Caso{Faixas2025, "-50.00", "0.00", "7.5"},       // a negative base is taxed as 0
       }) {
    const TSomaPorFaixasINSS soma = SomaPorFaixasINSS(M(c.base), c.faixas());
    EXPECT_EQ(soma.Valor, M(c.valor)) << c.base;
    ASSERT_TRUE(soma.Percentual.has_value()) << c.base;
    EXPECT_EQ(*soma.Percentual, M(c.percentual).Decimal()) << c.base;
  }
}

TEST(SomaPorFaixasINSS, MemoriaComUmaLinhaPorFaixa) {
  const TSomaPorFaixasINSS soma = SomaPorFaixasINSS(M("3000.00"), Faixas2024());
  EXPECT_EQ(soma.Memoria,
            "Descontos Por Faixa INSS\r"
            "1.412,00 x 7,50% = 105,9000\r"
            "1.254,68 x 9,00% = 112,9212\r"
            "333,32 x 12,00% = 39,9984\r"
            "TOTAL = 258,8196 = 258,82\r\r");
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

// Money is written from its ten-thousandths, without the exact decimal: the
// same text as the decimal's way for every rounding, sign and grouping edge.
TEST(NumeroNaMemoria, DinheiroEscritoComoODecimal) {
  constexpr qint64 kMaior = std::numeric_limits<qint64>::max();
  constexpr qint64 kMenor = std::numeric_limits<qint64>::min();
  for (const qint64 dezMilesimos :
       {qint64{0}, qint64{1}, qint64{49}, qint64{50}, qint64{51}, qint64{99}, qint64{149}, qint64{150}, qint64{9950},
        qint64{9999}, qint64{10000}, qint64{99999949}, qint64{99999950}, qint64{9999999950}, qint64{10000000000},
        qint64{123456789012345}, kMaior - 49, kMaior - 50, kMaior}) {
    for (const qint64 v : {dezMilesimos, -dezMilesimos}) {
      const Moeda valor = Moeda::DeDezMilesimos(v);
      SCOPED_TRACE(v);
      EXPECT_EQ(MemoriaM2(valor), MemoriaM2(valor.Decimal()));
      EXPECT_EQ(TextoM2(valor), TextoM2(valor.Decimal()));
    }
  }
  const Moeda menor = Moeda::DeDezMilesimos(kMenor);
  EXPECT_EQ(MemoriaM2(menor), MemoriaM2(menor.Decimal()));
  EXPECT_EQ(TextoM2(M("-0.005")), "-0,01");
  EXPECT_EQ(TextoM2(M("-0.0049")), "0,00");
  EXPECT_EQ(TextoM2(M("999999.995")), "1.000.000,00");
}

}  // namespace
