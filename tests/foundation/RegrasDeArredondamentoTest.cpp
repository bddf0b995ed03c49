#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/Moeda.h"
#include "foundation/NumeroDecimal.h"

// The payroll computes exactly and rounds only where its rules say, each rule by
// its name: a case here fails when one rule is taken for another.
namespace {

Moeda M(const char* texto) { return Moeda::DeTexto(QString::fromLatin1(texto)).value(); }
TNumeroDecimal D(const char* texto) { return TNumeroDecimal::DeTexto(QString::fromLatin1(texto)).value(); }
// Plain digits, no exponent, no trailing zeros.
QString T(const TNumeroDecimal& n) {
  QString texto = n.TextoFixo(12, QLatin1Char('.'));
  while (texto.endsWith(QLatin1Char('0'))) texto.chop(1);
  if (texto.endsWith(QLatin1Char('.'))) texto.chop(1);
  return texto == QLatin1String("-0") ? QStringLiteral("0") : texto;
}

TEST(RegrasDeArredondamento, CadaRegraLevaOsCasosQueAsDistinguem) {
  struct Caso {
    const char* exato;
    const char* metadeLongeDoZero2;  // amounts of a calculation
    const char* metadeParaPar4;      // a formula's value as the base of an entry
    const char* quatroCasasEDuas;    // social security
  };
  for (const Caso& c : {
           Caso{"10.005", "10.01", "10.005", "10"},
           Caso{"-10.005", "-10.01", "-10.005", "-10"},
           Caso{"10.00499999", "10", "10.005", "10"},
           Caso{"1.00005", "1", "1", "1"},
           Caso{"1.00015", "1", "1.0002", "1"},
           Caso{"1.000051", "1", "1.0001", "1"},
           Caso{"-1.00015", "-1", "-1.0002", "-1"},
           Caso{"10.23995", "10.24", "10.24", "10.24"},  // rounded to 4 first: 10.2400
           Caso{"10.234999", "10.23", "10.235", "10.23"},
           Caso{"7.77777", "7.78", "7.7778", "7.77"},
       }) {
    EXPECT_EQ(Moeda::DeDecimalMetadeLongeDoZero(D(c.exato), 2), M(c.metadeLongeDoZero2)) << c.exato;
    EXPECT_EQ(Moeda::DeDecimalMetadeParaPar(D(c.exato)), M(c.metadeParaPar4)) << c.exato;
    EXPECT_EQ(Moeda::DeDecimalQuatroCasasETruncadoEmDuas(D(c.exato)), M(c.quatroCasasEDuas)) << c.exato;
  }
  // More than four places is not money: the rule stops at the ten-thousandth.
  EXPECT_EQ(Moeda::DeDecimalMetadeLongeDoZero(D("1.23456"), 6), M("1.2346"));
  EXPECT_THROW(Moeda::DeDecimalMetadeLongeDoZero(D("1e20"), 2), EEstouroDeMoeda);
}

TEST(RegrasDeArredondamento, ValorDeFormulaViraMoedaNoDecimoMilesimoMaisProximoEmpatePar) {
  EXPECT_EQ(Moeda::DeDoubleMetadeParaPar(0.1 + 0.2), M("0.3"));
  EXPECT_EQ(Moeda::DeDoubleMetadeParaPar(2.00015), M("2.0002"));
  EXPECT_EQ(Moeda::DeDoubleMetadeParaPar(2.00025), M("2.0002"));
  EXPECT_EQ(Moeda::DeDoubleMetadeParaPar(1000.0 / 3.0), M("333.3333"));
  EXPECT_EQ(Moeda::DeDoubleMetadeParaPar(-0.00005), M("0"));
  EXPECT_THROW(Moeda::DeDoubleMetadeParaPar(1e300), EEstouroDeMoeda);
}

TEST(RegrasDeArredondamento, QuocienteEmCasasPelaRegraDoNome) {
  struct Caso {
    const char* dividendo;
    const char* divisor;
    int casas;
    const char* metadeLongeDoZero;
    const char* metadeParaPar;
  };
  for (const Caso& c : {
           Caso{"2200", "220", 6, "10", "10"},
           Caso{"2", "3", 6, "0.666667", "0.666667"},
           Caso{"-2", "3", 6, "-0.666667", "-0.666667"},
           Caso{"1", "8", 2, "0.13", "0.12"},
           Caso{"-1", "8", 2, "-0.13", "-0.12"},
           Caso{"3", "8", 2, "0.38", "0.38"},
           Caso{"1", "2000000", 6, "0.000001", "0"},
           Caso{"530", "3", 4, "176.6667", "176.6667"},
           Caso{"1412.00", "0.30", 2, "4706.67", "4706.67"},
           Caso{"0.5", "-0.25", 0, "-2", "-2"},
           Caso{"0", "7", 2, "0", "0"},
           Caso{"922337203685477.5807", "0.0001", 0, "9223372036854775807", "9223372036854775807"},
       }) {
    EXPECT_EQ(T(D(c.dividendo).DivididoMetadeLongeDoZero(D(c.divisor), c.casas)), c.metadeLongeDoZero)
        << c.dividendo << "/" << c.divisor;
    EXPECT_EQ(T(D(c.dividendo).DivididoMetadeParaPar(D(c.divisor), c.casas)), c.metadeParaPar)
        << c.dividendo << "/" << c.divisor;
  }
  EXPECT_THROW(D("1").DivididoMetadeLongeDoZero(TNumeroDecimal(), 2), std::domain_error);
}

TEST(RegrasDeArredondamento, ProdutosExatosNaoPerdemDigito) {
  EXPECT_EQ(T(D("1.5") * D("-0.25")), "-0.375");
  EXPECT_EQ(T(D("0") * D("12.5")), "0");
  EXPECT_EQ(T(M("922337203685477.5807").ProdutoExato(D("3"))), "2767011611056432.7421");
  EXPECT_EQ(T(M("1412.00").PercentualExato(D("7.5"))), "105.9");
  EXPECT_EQ(T(M("3333.33").PercentualExato(D("14"))), "466.6662");
  EXPECT_EQ(T(M("0.01").PercentualExato(D("0.01"))), "0.000001");
  // The halves-to-even rule of a decimal itself.
  EXPECT_EQ(T(D("2.5").ArredondadoMetadeParaPar(0)), "2");
  EXPECT_EQ(T(D("3.5").ArredondadoMetadeParaPar(0)), "4");
  EXPECT_EQ(T(D("2.51").ArredondadoMetadeParaPar(0)), "3");
  EXPECT_EQ(T(D("0.5").ArredondadoMetadeParaPar(0)), "0");
  EXPECT_EQ(T(D("-0.51").ArredondadoMetadeParaPar(0)), "-1");
  EXPECT_EQ(T(D("9.95").ArredondadoMetadeParaPar(1)), "10");
}

}  // namespace
