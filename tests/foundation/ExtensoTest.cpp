/*
 * Tests the writing out of amounts in Portuguese words, as a field of fixed width. Extenso takes
 * the amount as whole centavos, as decimal text or as Moeda, and the tests hold all three to the
 * same wording and rounding. ExtensoTrinca is the lower-level step that turns groups of three
 * digits into words at the end of an existing text.
 */
#include <gtest/gtest.h>

#include <limits>

#include "foundation/ErroDeConversao.h"
#include "foundation/Extenso.h"
#include "foundation/Moeda.h"

namespace {

// One blank follows the words and asterisks fill the rest up to 254 characters; a longer text
// would be cut there.
QString ComAsteriscos(const QString& texto) {
  return (texto + ' ').leftJustified(254, '*', true);
}

QString Reais(qint64 centavos, const QString& opcao = QString()) {
  return Extenso(centavos, "REAL", "REAIS", opcao);
}

TEST(Extenso, ValoresEmPalavras) {
  struct Caso {
    qint64 centavos;
    const char* texto;
  };
  // The currency is singular only when the whole part is exactly 1, and it is left out when there
  // are only centavos. The sign is dropped, so -101 reads like 101. The joining "E" or comma
  // between groups is part of the expected text.
  for (const Caso& c : {
           Caso{101, "UM REAL E UM CENTAVO"},
           Caso{50, "CINQUENTA CENTAVOS"},
           Caso{1, "UM CENTAVO"},
           Caso{10000, "CEM REAIS"},
           Caso{150000, "UM MIL E QUINHENTOS REAIS"},
           Caso{123456, "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS"},
           Caso{200000000, "DOIS MILHOES REAIS"},
           Caso{11000, "CENTO E DEZ REAIS"},
           Caso{100010000, "UM MILHAO E CEM REAIS"},
           Caso{200, "DOIS REAIS"},
           Caso{1500, "QUINZE REAIS"},
           Caso{2100, "VINTE E UM REAIS"},
           Caso{10100, "CENTO E UM REAIS"},
           Caso{99999, "NOVECENTOS E NOVENTA E NOVE REAIS E NOVENTA E NOVE CENTAVOS"},
           Caso{110000, "UM MIL E CEM REAIS"},
           Caso{100100, "UM MIL, UM REAIS"},
           Caso{100000100, "UM MILHAO E UM REAIS"},
           Caso{150000000000, "UM BILHAO E QUINHENTOS MILHOES REAIS"},
           Caso{200000000000000, "DOIS TRILHOES REAIS"},
           Caso{-101, "UM REAL E UM CENTAVO"},
       }) {
    EXPECT_EQ(Reais(c.centavos), ComAsteriscos(c.texto)) << c.centavos;
  }
}

TEST(Extenso, SempreComDuzentosECinquentaEQuatroCaracteres) {
  // Zero has no words at all, just the blank and 253 asterisks.
  EXPECT_EQ(Reais(0), ' ' + QString(253, '*'));
  EXPECT_EQ(Reais(0, "SEM ASTERISCO"), QString(254, ' '));
  EXPECT_EQ(Reais(10000, "SEM ASTERISCO"), QString("CEM REAIS").leftJustified(254));
  // The longest amount still fills exactly 254 characters.
  const QString maior = Reais(99'999'999'999'999'999LL);
  EXPECT_EQ(maior.size(), 254);
  EXPECT_TRUE(maior.startsWith("NOVECENTOS E NOVENTA E NOVE TRILHOES, NOVECENTOS"));
}

TEST(Extenso, TextoDecimalArredondaOsCentavosAoPar) {
  struct Caso {
    const char* valor;
    const char* texto;
  };
  // Point and comma both work as the decimal mark. Exact halves go to the even centavo: 0.125
  // gives 12 and 0.135 gives 14, while 0.1251 is past the half and gives 13. Rounding can carry
  // into the whole part, as 0.995 does.
  for (const Caso& c : {
           Caso{"1.01", "UM REAL E UM CENTAVO"},
           Caso{"0,50", "CINQUENTA CENTAVOS"},
           Caso{"1234.56", "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS"},
           Caso{" 100 ", "CEM REAIS"},
           Caso{"-2.5", "DOIS REAIS E CINQUENTA CENTAVOS"},
           Caso{".07", "SETE CENTAVOS"},
           Caso{"0.125", "DOZE CENTAVOS"},
           Caso{"0.135", "QUATORZE CENTAVOS"},
           Caso{"0.1251", "TREZE CENTAVOS"},
           Caso{"0.1249", "DOZE CENTAVOS"},
           Caso{"0.995", "UM REAL"},
           Caso{"000000000000000000001", "UM REAL"},
       }) {
    EXPECT_EQ(Extenso(QString(c.valor), "REAL", "REAIS"), ComAsteriscos(c.texto)) << c.valor;
  }
}

TEST(Extenso, ValorInvalidoOuGrandeDemaisLancaErro) {
  // The last value has an allowed number of whole digits, but its half centavo rounds up to
  // 1000000000000000, which is over the limit. Blanks are accepted around a number, not inside it.
  for (const char* valor : {"", "abc", "1.234,56", "1e3", ".", "1 000", "1000000000000000",
                            "999999999999999.995"}) {
    EXPECT_THROW(Extenso(QString(valor), "REAL", "REAIS"), EErroDeConversao) << valor;
  }
  EXPECT_THROW(Reais(100'000'000'000'000'000LL), EErroDeConversao);
  // The smallest qint64 has no positive counterpart in that type, so its sign cannot simply be
  // dropped.
  EXPECT_THROW(Reais(std::numeric_limits<qint64>::min()), EErroDeConversao);
  EXPECT_NO_THROW(Extenso(QString("999999999999999.99"), "REAL", "REAIS"));
}

TEST(ExtensoTrinca, AcrescentaAoTextoJaFeito) {
  QString texto = "PAGUE ";
  ExtensoTrinca("000000012", texto);
  EXPECT_EQ(texto, "PAGUE DOZE ");
  // Cleared between calls because the function appends to what it is given. Groups of zeros add
  // nothing, and each result ends in a blank.
  texto.clear();
  ExtensoTrinca("2001", texto);  // read as 002001
  EXPECT_EQ(texto, "DOIS MIL, UM ");
  texto.clear();
  ExtensoTrinca("000", texto);
  EXPECT_EQ(texto, "");
}

}  // namespace

namespace {

TEST(Extenso, MoedaLeOsQuatroDecimaisComoOTexto) {
  EXPECT_EQ(Extenso(Moeda::DeCentavos(123456), "REAL", "REAIS"),
            Extenso(QString("1234.56"), "REAL", "REAIS"));
  // 1250 ten-thousandths are 0.1250, a half centavo, so this also shows that Moeda rounds to the
  // even centavo as the text does.
  EXPECT_EQ(Extenso(Moeda::DeDezMilesimos(1250), "REAL", "REAIS"), Extenso(QString("0.125"), "REAL", "REAIS"));
}

}  // namespace
