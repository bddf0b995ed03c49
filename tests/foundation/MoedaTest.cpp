#include <gtest/gtest.h>

#include <QVariant>
#include <limits>

#include "foundation/Moeda.h"

namespace {

Moeda M(const char* texto) { return Moeda::DeTexto(QString::fromLatin1(texto)).value(); }

TEST(Moeda, LeTextoExatoComQualquerSeparador) {
  struct Caso {
    const char* texto;
    std::optional<qint64> dezMilesimos;
  };
  for (const Caso& c : {Caso{"1234,5", 12345000}, Caso{"1234.5", 12345000}, Caso{" -0,01 ", -100},
                        Caso{"0,00005", 1}, Caso{"-0,00005", -1}, Caso{"0,000049", 0},
                        Caso{"922337203685477.5807", std::numeric_limits<qint64>::max()},
                        Caso{"922337203685477.5808", std::nullopt}, Caso{"1.234,56", std::nullopt},
                        Caso{"1e3", std::nullopt}, Caso{"abc", std::nullopt}, Caso{"", std::nullopt}}) {
    const auto lida = Moeda::DeTexto(QString::fromLatin1(c.texto));
    ASSERT_EQ(lida.has_value(), c.dezMilesimos.has_value()) << c.texto;
    if (lida) {
      EXPECT_EQ(lida->DezMilesimos(), *c.dezMilesimos) << c.texto;
    }
  }
}

TEST(Moeda, DoubleEntraPeloDecimalQueMostra) {
  EXPECT_EQ(Moeda::DeDouble(1.005), M("1.005"));
  EXPECT_EQ(Moeda::DeDouble(0.1 + 0.2), M("0.3"));
  EXPECT_EQ(Moeda::DeDouble(-2.675), M("-2.675"));
  EXPECT_EQ(Moeda::DeDouble(0.00005), M("0.0001"));
  EXPECT_DOUBLE_EQ(M("1234.5678").ParaDouble(), 1234.5678);
  EXPECT_THROW(Moeda::DeDouble(1e300), EEstouroDeMoeda);
}

TEST(Moeda, ArredondamentoDaMetadeLongeDoZeroETruncamento) {
  struct Caso {
    const char* valor;
    int casas;
    const char* arredondado;
    const char* truncado;
  };
  for (const Caso& c : {Caso{"1.005", 2, "1.01", "1.00"}, Caso{"-1.005", 2, "-1.01", "-1.00"},
                        Caso{"1.0049", 2, "1.00", "1.00"}, Caso{"1.239", 2, "1.24", "1.23"},
                        Caso{"-1.239", 2, "-1.24", "-1.23"}, Caso{"2.5", 0, "3", "2"},
                        Caso{"-2.5", 0, "-3", "-2"}, Caso{"15", -1, "20", "10"}, Caso{"1.2345", 4, "1.2345", "1.2345"},
                        Caso{"1.2345", 9, "1.2345", "1.2345"}}) {
    EXPECT_EQ(M(c.valor).ArredondadoMetadeLongeDoZero(c.casas), M(c.arredondado)) << c.valor << " " << c.casas;
    EXPECT_EQ(M(c.valor).TruncadoEm(c.casas), M(c.truncado)) << c.valor << " " << c.casas;
  }
}

TEST(Moeda, TextoNuncaDependeDoLocal) {
  EXPECT_EQ(M("1234.5").Texto(2, ','), "1234,50");
  EXPECT_EQ(M("1234.5").Texto(0, ','), "1235");
  EXPECT_EQ(M("0.005").Texto(2, '.'), "0.01");
  EXPECT_EQ(M("-0.004").Texto(2, ','), "0,00");
  EXPECT_EQ(M("-7").Texto(2, ','), "-7,00");
  EXPECT_EQ(M("1234.5").TextoSemZerosAMais(','), "1234,5");
  EXPECT_EQ(M("0.0001").TextoSemZerosAMais(','), "0,0001");
  EXPECT_EQ(Moeda().TextoSemZerosAMais(','), "0");
}

TEST(Moeda, ContasExatasQueNaoTransbordamCaladas) {
  Moeda soma;
  for (int i = 0; i < 10; ++i) soma += M("0.1");
  EXPECT_EQ(soma, Moeda::DeInteiro(1));
  EXPECT_EQ(M("10.50") - M("0.75"), M("9.75"));
  EXPECT_EQ(M("3.3333") * 3, M("9.9999"));
  EXPECT_EQ(-M("2"), M("-2"));
  EXPECT_EQ(Moeda::DeCentavos(1999), M("19.99"));
  EXPECT_LT(M("-0.0001"), Moeda());

  const Moeda maior = Moeda::DeDezMilesimos(std::numeric_limits<qint64>::max());
  const Moeda menor = Moeda::DeDezMilesimos(std::numeric_limits<qint64>::min());
  EXPECT_THROW(maior + Moeda::DeDezMilesimos(1), EEstouroDeMoeda);
  EXPECT_THROW(menor - Moeda::DeDezMilesimos(1), EEstouroDeMoeda);
  EXPECT_THROW(-menor, EEstouroDeMoeda);
  EXPECT_THROW(maior * 2, EEstouroDeMoeda);
  EXPECT_THROW(Moeda::DeInteiro(std::numeric_limits<qint64>::max() / 1000), EEstouroDeMoeda);
  EXPECT_EQ(menor + maior, Moeda::DeDezMilesimos(-1));
}

TEST(Moeda, ViajaNumQVariant) {
  const QVariant valor = QVariant::fromValue(M("1234.5"));
  EXPECT_EQ(valor.typeId(), qMetaTypeId<Moeda>());
  EXPECT_EQ(valor.value<Moeda>(), M("1234.5"));
  EXPECT_DOUBLE_EQ(valor.toDouble(), 1234.5);
  EXPECT_EQ(valor.toString(), "1234.5");
  EXPECT_EQ(valor, QVariant::fromValue(M("1234.50")));
}

}  // namespace
