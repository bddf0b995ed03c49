#include <gtest/gtest.h>

#include "RelogioFixo.h"
#include "esocial/dfe/ConversoesDFe.h"
#include "esocial/dfe/DFeException.h"
#include "esocial/dfe/TextosDFe.h"
#include "foundation/ErroDeConversao.h"

namespace {

using namespace dfe;

TEST(TextosDFe, DigitosZerosEMarcadores) {
  EXPECT_EQ(SomenteDigitos(QStringLiteral("12.345.678/0001-9x")), "1234567800019");
  EXPECT_EQ(SomenteDigitos(QStringLiteral("٣ abc")), "");  // only 0 to 9 count

  struct Caso {
    QString texto;
    int largura;
    const char* esperado;
  };
  const Caso casos[] = {{QStringLiteral("7"), 3, "007"},         {QStringLiteral(" 42 "), 5, "00042"},
                        {QStringLiteral("123456"), 4, "1234"},   {QStringLiteral(""), 2, "00"},
                        {QStringLiteral("12"), 0, ""}};
  for (const Caso& c : casos) EXPECT_EQ(PoeZeros(c.texto, c.largura), c.esperado) << c.esperado;
  EXPECT_EQ(PoeZeros(qint64(12345678901234), 16), "0012345678901234");

  const QString resposta = QStringLiteral("<a><protocolo>1.2.3</protocolo></a>");
  EXPECT_EQ(TextoEntre(resposta, "<protocolo>", "</protocolo>"), "1.2.3");
  EXPECT_EQ(TextoEntre(resposta, "<recibo>", "</recibo>"), "");
  EXPECT_EQ(TextoEntre(resposta, "<protocolo>", "</fim>"), "");
  EXPECT_EQ(TextoEntre(QStringLiteral("x[1]y[2]"), "]", "["), "y");
}

TEST(ConversoesDFe, NumeroComQualquerSeparador) {
  struct Caso {
    const char* texto;
    const char* esperado;  // nullptr: no number
  };
  const Caso casos[] = {{"1.234,56", "1234.56"},     {"1,234.56", "1234.56"},  {"1.234.567,89", "1234567.89"},
                        {"1,234,567", "1234.567"},   {"1.234", "1.234"},       {"12,5", "12.5"},
                        {" -0,5 ", "-0.5"},          {"", "0"},                {"   ", "0"},
                        {"1e3", "1000"},             {"abc", nullptr},         {"1 234", nullptr},
                        {"12,5x", nullptr}};
  for (const Caso& c : casos) {
    const auto numero = LeNumero(QString::fromLatin1(c.texto));
    if (c.esperado == nullptr) {
      EXPECT_FALSE(numero.has_value()) << c.texto;
      EXPECT_TRUE(TextoParaNumero(QString::fromLatin1(c.texto)).EhZero()) << c.texto;
    } else {
      ASSERT_TRUE(numero.has_value()) << c.texto;
      EXPECT_EQ(numero->TextoGeral(QLatin1Char('.')), c.esperado) << c.texto;
    }
  }
  EXPECT_EQ(NumeroFixo(TextoParaNumero("2,675"), 2), "2.68");
  EXPECT_EQ(NumeroFixo(TextoParaNumero("-1,005"), 2), "-1.01");
  EXPECT_EQ(NumeroFixo(TextoParaNumero("123456789012345,5"), 0), "123456789012346");
}

TEST(ConversoesDFe, DataDiaMesAno) {
  EXPECT_EQ(TextoParaData(QStringLiteral("03/05/2021")), QDate(2021, 5, 3));
  EXPECT_EQ(TextoParaData(QStringLiteral(" 3/5/2021 ")), QDate(2021, 5, 3));
  EXPECT_EQ(TextoParaData(QStringLiteral("29/02/2024")), QDate(2024, 2, 29));
  for (const char* errado : {"29/02/2023", "31/04/2021", "2021-05-03", "03/05/21", "", "00/01/2021"}) {
    try {
      TextoParaData(QString::fromLatin1(errado));
      ADD_FAILURE() << errado;
    } catch (const EErroDeConversao& erro) {
      EXPECT_TRUE(erro.Texto().contains(QString::fromLatin1(errado))) << erro.Texto().toStdString();
    }
  }
  EXPECT_THROW(CodificaHora(24, 0, 0, "24:00:00"), EErroDeConversao);
  EXPECT_EQ(CodificaHora(23, 59, 59, "x"), QTime(23, 59, 59));
}

TEST(DFeException, LevaOTextoEmPortugues) {
  try {
    throw EDFeException(QStringLiteral("Nível de grupo inválido: 11"));
  } catch (const std::exception& erro) {
    EXPECT_STREQ(erro.what(), "Nível de grupo inválido: 11");
  }
}

}  // namespace

// One fixed moment answers in both clocks: identifiers read the employer's
// local time, certificate checks UTC.
TEST(Relogio, MomentoFixoEmHoraLocalEEmUTC) {
  const QDateTime momento(QDate(2024, 3, 5), QTime(9, 8, 7), Qt::LocalTime);
  {
    const TRelogioFixo fixo(momento);
    EXPECT_EQ(dfe::AgoraLocal().date(), QDate(2024, 3, 5));
    EXPECT_EQ(dfe::AgoraLocal().time(), QTime(9, 8, 7));
    EXPECT_EQ(dfe::AgoraLocal().timeSpec(), Qt::LocalTime);
    EXPECT_EQ(dfe::AgoraUTC(), momento.toUTC());
    EXPECT_EQ(dfe::AgoraUTC().timeSpec(), Qt::UTC);
  }
  EXPECT_LT(qAbs(dfe::AgoraLocal().secsTo(QDateTime::currentDateTime())), 60);
}
