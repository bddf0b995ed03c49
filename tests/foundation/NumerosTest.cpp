#include <gtest/gtest.h>

#include "foundation/ErroDeConversao.h"
#include "foundation/Moeda.h"
#include "foundation/Numeros.h"

namespace {

QVariant EmMoeda(const char* texto) { return QVariant::fromValue(Moeda::DeTexto(QString::fromLatin1(texto)).value()); }

TEST(Numeros, ArredondaAMetadeLongeDoZeroNoDecimal) {
  struct Caso {
    int casas;
    double valor;
    double esperado;
  };
  const Caso casos[] = {{2, 1.005, 1.01},         {2, -1.005, -1.01},         {2, 1.0049999, 1.0},
                        {2, 2.675, 2.68},         {2, 1.015, 1.02},           {2, 0.285, 0.29},
                        {0, 0.5, 1.0},            {0, -0.5, -1.0},            {0, 2.4999, 2.0},
                        {6, 0.1234565, 0.123457}, {2, 1234567.125, 1234567.13}, {-2, 1250.0, 1300.0},
                        {2, 0.1 + 0.2, 0.3},      {2, 0.0, 0.0},              {2, 1e20, 1e20}};
  for (const Caso& c : casos) EXPECT_EQ(Arredonda(c.casas, c.valor), c.esperado) << c.valor << " em " << c.casas;
  EXPECT_EQ(Arredonda(2, Moeda::DeTexto(u"1.005").value()), Moeda::DeTexto(u"1.01").value());
  EXPECT_EQ(Arredonda(2, Moeda::DeTexto(u"-1.005").value()), Moeda::DeTexto(u"-1.01").value());
}

TEST(Numeros, ParteInteiraDoValorMostrado) {
  EXPECT_EQ(ParteInteira(2.9999999999999996), 3.0);
  EXPECT_EQ(ParteInteira(2.7), 2.0);
  EXPECT_EQ(ParteInteira(-2.7), -2.0);
  EXPECT_EQ(ParteInteira(0.4), 0.0);
}

TEST(Numeros, FormataNumeroComPontoEAlinhado) {
  struct Caso {
    QVariant valor;
    int largura;
    int casas;
    const char* texto;
  };
  const Caso casos[] = {{QVariant(1234.5), 10, 2, "   1234.50"},
                        {QVariant(QMetaType(QMetaType::Double)), 6, 2, "  0.00"},
                        {QVariant(), 4, 0, "   0"},
                        {QVariant(12345.678), 3, 2, "12345.68"},
                        {QVariant(QStringLiteral("12,5")), 6, 1, "  12.5"},
                        {QVariant(QStringLiteral("1.234,5")), 0, 2, "1234.50"},
                        {EmMoeda("1.005"), 0, 2, "1.01"},
                        {QVariant(qlonglong(7)), 3, 0, "  7"},
                        {QVariant(-0.001), 5, 2, " 0.00"},
                        {QVariant(-2.5), 0, 0, "-3"},
                        {QVariant(1.005), 0, 2, "1.01"}};
  for (const Caso& c : casos) EXPECT_EQ(FormataNumero(c.valor, c.largura, c.casas), c.texto) << c.texto;
  EXPECT_EQ(FormataValor(9, 2, 1234.5), "  1234,50");
  EXPECT_EQ(FormataValor(0, 3, -0.0005), "-0,001");
  EXPECT_THROW(FormataNumero(QStringLiteral("abc"), 5, 2), EErroDeConversao);
  EXPECT_THROW(FormataNumero(QDate(2024, 1, 1), 5, 2), EErroDeConversao);
}

TEST(Numeros, StrZeroCompletaComZerosSemCortar) {
  struct Caso {
    QVariant valor;
    int largura;
    const char* texto;
  };
  const Caso casos[] = {{7, 3, "007"},         {-7, 3, "-07"},        {1234, 3, "1234"},
                        {-12, 2, "-12"},       {0, 2, "00"},          {QVariant(12.5), 6, "0012,5"},
                        {"42", 5, "00042"},    {" 7 ", 2, "07"},      {QVariant(), 3, "000"},
                        {QVariant(qlonglong(12345678901)), 12, "012345678901"},
                        {EmMoeda("3.10"), 5, "003,1"}};
  for (const Caso& c : casos) EXPECT_EQ(StrZero(c.valor, c.largura), c.texto) << c.texto;
  try {
    StrZero("abc", 3);
    ADD_FAILURE() << "texto que não é número foi aceito";
  } catch (const EErroDeConversao& erro) {
    EXPECT_TRUE(erro.Texto().contains("abc"));
  }
  EXPECT_THROW(StrZero("", 3), EErroDeConversao);
}

}  // namespace
