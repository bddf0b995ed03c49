#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <limits>

#include "DialogosRoteirizados.h"
#include "ProcessoFilho.h"
#include "foundation/Mensagens.h"
#include "foundation/Moeda.h"
#include "foundation/Valores.h"

namespace {

QVariant Nulo(QMetaType::Type tipo) { return QVariant(QMetaType(tipo)); }
QVariant EmMoeda(const char* texto) { return QVariant::fromValue(Moeda::DeTexto(QString::fromLatin1(texto)).value()); }

const QDate kDataZero(1899, 12, 30);

TEST(Valores, VazioSegueOTipoDoValor) {
  struct Caso {
    const char* nome;
    QVariant valor;
    bool vazio;
  };
  const Caso casos[] = {
      {"não atribuído", QVariant(), true},
      {"Null inteiro", Nulo(QMetaType::Int), true},
      {"Null texto", Nulo(QMetaType::QString), true},
      {"Null data", Nulo(QMetaType::QDate), true},
      {"inteiro 0", QVariant(0), true},
      {"smallint 0", QVariant::fromValue<short>(0), true},
      {"double 0.0", QVariant(0.0), true},
      {"single 0", QVariant(0.0f), true},
      {"moeda 0", QVariant::fromValue(Moeda()), true},
      {"data zero", QVariant(kDataZero), true},
      {"data inválida", QVariant(QDate()), true},
      {"data e hora zero", QVariant(QDateTime(kDataZero, QTime(0, 0))), true},
      {"brancos", QVariant(QStringLiteral("   ")), true},
      {"controles", QVariant(QStringLiteral(" \t\r\n")), true},
      {"texto vazio", QVariant(QString()), true},
      {"texto 0", QVariant(QStringLiteral("0")), false},
      {"falso", QVariant(false), false},
      {"bigint 0", QVariant(qlonglong(0)), false},
      {"byte 0", QVariant::fromValue<uchar>(0), false},
      {"numeric 0 lido exato", QVariant(QStringLiteral("0.00")), false},
      {"inteiro 1", QVariant(1), false},
      {"moeda 0,0001", EmMoeda("0.0001"), false},
      {"data", QVariant(QDate(2024, 1, 31)), false},
      {"data zero com hora", QVariant(QDateTime(kDataZero, QTime(10, 0))), false},
      {"texto com branco à esquerda", QVariant(QStringLiteral("  x")), false},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Vazio(c.valor), c.vazio) << c.nome;
    EXPECT_EQ(EstaVazio(c.valor), c.vazio) << c.nome;
  }
  EXPECT_TRUE(TemConteudo("x"));
  EXPECT_FALSE(TemConteudo("  "));
}

TEST(Valores, SimSoParaS) {
  EXPECT_TRUE(EhSim(" s "));
  EXPECT_TRUE(EhSim("S"));
  EXPECT_TRUE(EhSim("\tS\r\n"));
  EXPECT_FALSE(EhSim("SIM"));
  EXPECT_FALSE(EhSim("N"));
  EXPECT_FALSE(EhSim(""));
  EXPECT_FALSE(EhSim(Nulo(QMetaType::QString)));
  EXPECT_FALSE(EhSim(QVariant()));
  EXPECT_EQ(BoolParaSN(true), "S");
  EXPECT_EQ(BoolParaSN(false), "N");
}

TEST(Valores, ValorInteiroSoDeInteirosEscritos) {
  struct Caso {
    QVariant valor;
    qint64 esperado;
  };
  const Caso casos[] = {{"007", 7},
                        {" 12 ", 12},
                        {"-15", -15},
                        {"+15", 15},
                        {"12.0", 0},
                        {"12,5", 0},
                        {"abc", 0},
                        {"1 2", 0},
                        {"-", 0},
                        {"", 0},
                        {QVariant(), 0},
                        {Nulo(QMetaType::Int), 0},
                        {"9223372036854775807", std::numeric_limits<qint64>::max()},
                        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
                        {"9223372036854775808", 0},
                        {QVariant(42), 42},
                        {QVariant(12.0), 12},
                        {QVariant(12.5), 0},
                        {QVariant(qlonglong(12345678901234)), 12345678901234}};
  for (const Caso& c : casos) EXPECT_EQ(ValorInteiro(c.valor), c.esperado) << c.valor.toString().toStdString();
}

TEST(Valores, ValorAceitaOsDoisSeparadores) {
  TDialogosRoteirizados dialogos;
  struct Caso {
    QVariant valor;
    double esperado;
  };
  const Caso casos[] = {{"1.234,56", 1234.56}, {"1,234.56", 1234.56}, {"12,5", 12.5},     {"12.5", 12.5},
                        {"1.234", 1.234},      {"1,234", 1.234},      {"", 0.0},          {"   ", 0.0},
                        {QVariant(), 0.0},     {Nulo(QMetaType::QString), 0.0},           {" -7,25 ", -7.25},
                        {"1.234.567,89", 1234567.89},                 {"1e3", 1000.0},    {",5", 0.5},
                        {QVariant(1234.5), 1234.5},                   {QVariant(7), 7.0}, {EmMoeda("19.99"), 19.99},
                        {QVariant(1.5e20), 1.5e20}};
  for (const Caso& c : casos) EXPECT_EQ(Valor(c.valor), c.esperado) << c.valor.toString().toStdString();
  EXPECT_TRUE(dialogos.Mensagens.isEmpty()) << dialogos.Mensagens.join('|').toStdString();
}

TEST(Valores, ValorQueNaoEhNumeroMostraAPosicao) {
  TDialogosRoteirizados dialogos;
  EXPECT_EQ(Valor("1.234.567"), 0.0);
  EXPECT_EQ(Valor("abc"), 0.0);
  EXPECT_EQ(Valor(" 12x "), 0.0);
  EXPECT_EQ(Valor("1,234,567"), 0.0);
  EXPECT_EQ(dialogos.Mensagens, (QStringList{"Erro de Posição: 6. Valor:1.234.567:", "Erro de Posição: 1. Valor:abc:",
                                              "Erro de Posição: 3. Valor: 12x :", "Erro de Posição: 6. Valor:1.234.567:"}));
}

TEST(Valores, ValorEmMoedaEhExato) {
  TDialogosRoteirizados dialogos;
  EXPECT_EQ(ValorEmMoeda("1.234,56"), Moeda::DeCentavos(123456));
  EXPECT_EQ(ValorEmMoeda("1,234.56"), Moeda::DeCentavos(123456));
  EXPECT_EQ(ValorEmMoeda("0,00005"), Moeda::DeDezMilesimos(1));
  EXPECT_EQ(ValorEmMoeda(QVariant(1.005)), Moeda::DeDezMilesimos(10050));
  EXPECT_EQ(ValorEmMoeda(EmMoeda("-3.1416")), Moeda::DeDezMilesimos(-31416));
  EXPECT_EQ(ValorEmMoeda(QVariant()), Moeda());
  EXPECT_TRUE(dialogos.Mensagens.isEmpty());

  EXPECT_EQ(ValorEmMoeda("1.2.3"), Moeda());
  EXPECT_EQ(ValorEmMoeda("1e20"), Moeda());
  EXPECT_EQ(dialogos.Mensagens, (QStringList{"Erro de Posição: 4. Valor:1.2.3:", "Valor fora do limite: 1e20"}));
}

TEST(Valores, TextoDoValorEmFormatoBrasileiro) {
  struct Caso {
    QVariant valor;
    const char* texto;
  };
  const Caso casos[] = {{QVariant(1234.5), "1234,5"},
                        {QVariant(0.1 + 0.2), "0,3"},
                        {QVariant(-0.5), "-0,5"},
                        {QVariant(1e20), "1E20"},
                        {QVariant(1.5e-7), "1,5E-7"},
                        {QVariant(0.00001), "0,00001"},
                        {QVariant(123456789012345.0), "123456789012345"},
                        {QVariant(0.1f), "0,1"},
                        {EmMoeda("12.30"), "12,3"},
                        {QVariant(qlonglong(12345678901234)), "12345678901234"},
                        {QVariant(QDate(2024, 3, 5)), "05/03/2024"},
                        {QVariant(QDateTime(QDate(2024, 3, 5), QTime(13, 4, 5))), "05/03/2024 13:04:05"},
                        {QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0))), "05/03/2024"},
                        {QVariant(true), "True"},
                        {QVariant(QStringLiteral("José")), "José"},
                        {QVariant(), ""},
                        {Nulo(QMetaType::Int), ""}};
  for (const Caso& c : casos) EXPECT_EQ(TextoDoValor(c.valor), QString::fromUtf8(c.texto)) << c.texto;
}

TEST(Valores, MensagemMostraNuloEDataBrasileira) {
  EXPECT_EQ(TextoDaMensagem(Nulo(QMetaType::Int)), "<Null>");
  EXPECT_EQ(TextoDaMensagem(Nulo(QMetaType::QString)), "<Null>");
  EXPECT_EQ(TextoDaMensagem(QVariant()), "");
  EXPECT_EQ(TextoDaMensagem(QVariant(1234.5)), "1234,5");
  EXPECT_EQ(TextoDaMensagem(QVariant(QDate(2024, 12, 31))), "31/12/2024");

  TDialogosRoteirizados dialogos;
  Mensagem(Nulo(QMetaType::QString));
  Mensagem(QVariant(2.5));
  EXPECT_EQ(dialogos.Mensagens, (QStringList{"<Null>", "2,5"}));
}

TEST(Valores, VariantParaTextoDaConversaoAntiga) {
  struct Caso {
    QVariant valor;
    const char* texto;
  };
  const Caso casos[] = {{QVariant(5), "5"},
                        {QVariant::fromValue<short>(-3), "-3"},
                        {QVariant(2.5), "2,5"},
                        {EmMoeda("10"), "10"},
                        {QVariant(true), "T"},
                        {QVariant(false), "F"},
                        {QVariant(QDate(2024, 3, 5)), "05/03/2024"},
                        {QVariant(QDateTime(QDate(2024, 3, 5), QTime(9, 0))), "05/03/2024"},
                        {QVariant(QStringLiteral("abc")), "abc"},
                        {QVariant(), "zzzzzzz"},
                        {Nulo(QMetaType::Int), "zzzzzzz"},
                        {QVariant(qlonglong(5)), "zzzzzzz"}};
  for (const Caso& c : casos) EXPECT_EQ(VariantParaTexto(c.valor), c.texto) << c.texto;
}

// What the routines give, one per line, so two processes can be compared.
QString ResultadosQueNaoDependemDoLocal() {
  TDialogosRoteirizados dialogos;
  QStringList linhas;
  for (const char* texto : {"1.234,56", "1,234.56", "12,5", "1.234", ""})
    linhas << QString::number(Valor(texto), 'g', 17);
  linhas << TextoDoValor(1234.5) << TextoDoValor(QDate(2024, 3, 5)) << TextoDaMensagem(0.25);
  linhas << QString::number(ValorInteiro("42")) << QString::number(ValorEmMoeda("1.234,5").DezMilesimos());
  return linhas.join(QLatin1Char('\n'));
}

const bool kRegistrado = (RegistraProcessoFilho("valores-no-local",
                                                [](const QStringList&) {
                                                  // Proves the child really runs under the locale it was given.
                                                  std::printf("%s\n%s\n", qPrintable(QLocale().toString(1.5)),
                                                              qPrintable(ResultadosQueNaoDependemDoLocal()));
                                                  return 0;
                                                }),
                          true);

TEST(Valores, MesmosResultadosEmQualquerLocal) {
  const QString esperado = ResultadosQueNaoDependemDoLocal();
  EXPECT_EQ(esperado.split('\n').mid(0, 5), (QStringList{"1234.5599999999999", "1234.5599999999999", "12.5", "1.234", "0"}));

  for (const char* local : {"pt_BR.UTF-8", "C"}) {
    const QByteArray anterior = qgetenv("LC_ALL");
    qputenv("LC_ALL", local);
    TProcessoFilho filho("valores-no-local", {});
    qputenv("LC_ALL", anterior);
    const TResultadoDoFilho r = filho.Espera();
    ASSERT_EQ(r.status, 0) << local;
    const QString decimal = QString::fromLatin1(local).startsWith("pt") ? "1,5" : "1.5";
    EXPECT_EQ(r.saida, decimal + '\n' + esperado + '\n') << local;
  }

  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  EXPECT_EQ(ResultadosQueNaoDependemDoLocal(), esperado);
  QLocale::setDefault(QLocale::c());
}

}  // namespace
