#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "FacesRivais.h"
#include "FolhaDeTeste.h"
#include "ModeloDeTeste.h"

// The payroll printouts and the register listings as `zevrel imprime` runs
// them by code: the form's steps over the month `zevfolha calcula` saved.
namespace {

QString Le(const QString& arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The lines of a text printout that begin with `inicio`.
QStringList LinhasQueComecam(const QString& texto, const QString& inicio) {
  QStringList linhas;
  for (const QString& l : texto.split(QLatin1Char('\n')))
    if (l.startsWith(inicio)) linhas << l;
  return linhas;
}

class ImpressaoPorCodigo : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { PastaDaFolhaDeTeste(); }
  QTemporaryDir saida;
  QString Arquivo(const char* nome) const { return saida.filePath(QString::fromUtf8(nome)); }
  QString Dados() const { return saida.filePath(QStringLiteral("dados")); }
  QList<QStringList> Csv(const QString& conjunto) const { return LeCsv(Dados() + QLatin1Char('/') + conjunto + ".csv"); }
  TExecucaoDoZevrel Imprime(const QStringList& argumentos) {
    return Zevrel(QStringList{QStringLiteral("imprime"), PastaDaFolhaDeTeste()} + argumentos);
  }
};

// Each receipt's totals are the month the calculation saved, to the cent.
TEST_F(ImpressaoPorCodigo, RecibosMensaisSomamOQueOCalculoGravou) {
  const TExecucaoDoZevrel e = Imprime({"101", "--competencia", "202402", "--saida", Arquivo("r.txt")});
  ASSERT_EQ(e.status, 0) << qPrintable(e.erro);
  EXPECT_EQ(e.Linhas(), QStringList({"PAGINAS;3", "ARQUIVO;" + Arquivo("r.txt")}));
  const QStringList recibos = Le(Arquivo("r.txt")).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_EQ(recibos.size(), 3);
  const struct {
    const char* codigo;
    const char* vencimentos;
    const char* descontos;
    const char* liquido;
  } casos[] = {{"101", "3.000,00", "272,02", "2.727,98"},
               {"102", "5.000,00", "779,00", "4.221,00"},
               {"103", "1.624,08", "113,82", "1.510,26"}};
  for (int i = 0; i < 3; ++i) {
    const QString& recibo = recibos.at(i);
    EXPECT_TRUE(recibo.contains(QStringLiteral("\n%1 TRABALHADOR %1\n").arg(casos[i].codigo))) << qPrintable(recibo);
    EXPECT_EQ(LinhasQueComecam(recibo, "Total de Vencimentos"),
              QStringList(QStringLiteral("Total de Vencimentos ") + casos[i].vencimentos));
    EXPECT_EQ(LinhasQueComecam(recibo, "Total de Descontos"),
              QStringList(QStringLiteral("Total de Descontos ") + casos[i].descontos));
    EXPECT_EQ(LinhasQueComecam(recibo, "Valor Líquido"), QStringList(QStringLiteral("Valor Líquido ") + casos[i].liquido));
    EXPECT_TRUE(recibo.contains(QStringLiteral("Periodo De 01/02/2024 A 29/02/2024")));
  }
  // Receipts are half a page: joined, two go on one A4 sheet.
  ASSERT_EQ(Imprime({"101", "--competencia", "202402", "--saida", Arquivo("r.pdf")}).status, 0);
  EXPECT_EQ(PaginasDoPdf(Arquivo("r.pdf")), 2);
  // The foot messages print on every receipt.
  ASSERT_EQ(Imprime({"101", "--competencia", "202402", "--trabalhadores", "103", "--mensagem1", "Boas férias!",
                     "--saida", Arquivo("m.txt")})
                .status,
            0);
  EXPECT_TRUE(Le(Arquivo("m.txt")).contains(QStringLiteral("\nBoas férias!\n")));
}

// A foot message without a space is cut where its one-line box ends; one
// longer than the form's field takes is refused before anything is read.
TEST_F(ImpressaoPorCodigo, MensagemDoReciboSemEspacosCortaNaCaixaELongaDemaisERecusada) {
  const QString mensagem(1000, QLatin1Char('M'));
  const TExecucaoDoZevrel e = Imprime({"101", "--competencia", "202402", "--trabalhadores", "103", "--mensagem1",
                                       mensagem, "--saida", Arquivo("m.txt")});
  ASSERT_EQ(e.status, 0) << qPrintable(e.erro);
  const QStringList pedacos = LinhasQueComecam(Le(Arquivo("m.txt")), "MMM");
  ASSERT_EQ(pedacos.size(), 1);
  EXPECT_GT(pedacos.first().size(), 20);
  EXPECT_LT(pedacos.first().size(), mensagem.size());
  EXPECT_TRUE(mensagem.startsWith(pedacos.first()));

  const TExecucaoDoZevrel longa = Imprime({"101", "--competencia", "202402", "--mensagem2", mensagem + "M",
                                           "--saida", Arquivo("l.txt")});
  EXPECT_EQ(longa.status, 2);
  EXPECT_TRUE(longa.erro.contains("--mensagem2: a mensagem tem 1001 caracteres; o máximo é 1000")) << qPrintable(longa.erro);
  EXPECT_FALSE(QFile::exists(Arquivo("l.txt")));
}

TEST_F(ImpressaoPorCodigo, FolhaAnaliticaTotalizaOGeralEResumePorEvento) {
  const TExecucaoDoZevrel e =
      Imprime({"309", "--competencia", "202402", "--saida", Arquivo("a.txt"), "--dados", Dados()});
  ASSERT_EQ(e.status, 0) << qPrintable(e.erro);
  const QString texto = Le(Arquivo("a.txt"));
  EXPECT_EQ(LinhasQueComecam(texto, "Total Geral"), QStringList("Total Geral 9.624,08 1.164,84 8.459,24")) << qPrintable(texto);
  EXPECT_EQ(LinhasQueComecam(texto, "Total do Funcionário"),
            QStringList({"Total do Funcionário 3.000,00 272,02 2.727,98", "Total do Funcionário 5.000,00 779,00 4.221,00",
                         "Total do Funcionário 1.624,08 113,82 1.510,26"}));
  EXPECT_TRUE(texto.contains(QStringLiteral("\nResumo por Evento\n922 INSS 891,46\n")));
  EXPECT_TRUE(texto.contains(QStringLiteral("Folha Analítica - De 01/02/2024 A 29/02/2024")));
  EXPECT_EQ(LinhasQueComecam(texto, "Página"), QStringList({"Página 1 de 2", "Página 2 de 2"}));
  EXPECT_EQ(ValorDoCsv(Csv("CDSAuxMovDiarioRelatorios3"), "Evento", "922", "mSoma"), QStringLiteral("891.46"));
  const QList<QStringList> variaveis = Csv("variaveis");
  EXPECT_EQ(ValorDoCsv(variaveis, "NOME", "mTipoMovto", "VALOR"), QStringLiteral("N"));
  EXPECT_EQ(ValorDoCsv(variaveis, "NOME", "mTotalRescisorioBruto", "VALOR"), QStringLiteral("R$ 0,00"));

  ASSERT_EQ(Imprime({"309", "--competencia", "202402", "--pagina-inicial", "5", "--saida", Arquivo("a.pdf")}).status, 0);
  const QString pdf = TextoDoPdf(Arquivo("a.pdf"));
  EXPECT_TRUE(pdf.contains(QStringLiteral("8.459,24"))) << qPrintable(pdf);
  EXPECT_TRUE(pdf.contains(QStringLiteral("Página 5 de 6")));
}

// On a machine whose other faces claim the program's names and "Arial" (one
// of them a regular face posing as bold), the analytic sheet has the same
// pages and, to the space, the same text.
TEST_F(ImpressaoPorCodigo, FolhaAnaliticaSaiIgualComFacesRivaisNaMaquina) {
  const QStringList folha{"309", "--competencia", "202402", "--data-atual", "29/02/2024", "--saida"};
  ASSERT_EQ(Imprime(folha + QStringList(Arquivo("a.pdf"))).status, 0);
  {
    TFacesRivais rivais;
    ASSERT_TRUE(rivais.Prontas());
    const TExecucaoDoZevrel e = Imprime(folha + QStringList(Arquivo("b.pdf")));
    ASSERT_EQ(e.status, 0) << qPrintable(e.erro);
  }
  const QString texto = TextoDoPdf(Arquivo("a.pdf"));
  ASSERT_TRUE(texto.contains(QStringLiteral("8.459,24"))) << qPrintable(texto);
  EXPECT_EQ(TextoDoPdf(Arquivo("b.pdf")), texto);
  EXPECT_EQ(PaginasDoPdf(Arquivo("b.pdf")), PaginasDoPdf(Arquivo("a.pdf")));
}

TEST_F(ImpressaoPorCodigo, SinteticaEContabilPorTrabalhadorEPorGrupo) {
  ASSERT_EQ(Imprime({"302", "--competencia", "202402", "--dados", Dados(), "--saida", Arquivo("s.txt")}).status, 0);
  const QList<QStringList> sintetica = Csv("CDSAuxMovDiarioRelatorios");
  EXPECT_EQ(ValorDoCsv(sintetica, "CODIGO", "103", "S"), QStringLiteral("1500.00"));
  EXPECT_EQ(ValorDoCsv(sintetica, "CODIGO", "103", "P"), QStringLiteral("124.08"));
  EXPECT_EQ(ValorDoCsv(sintetica, "CODIGO", "103", "D"), QStringLiteral("113.82"));
  const QString texto = Le(Arquivo("s.txt"));
  EXPECT_TRUE(texto.contains(QStringLiteral("\n103 TRABALHADOR 103 1.500,00 124,08 113,82 1.510,26\n"))) << qPrintable(texto);
  EXPECT_EQ(LinhasQueComecam(texto, "Total Geral"),
            QStringList("Total Geral 3 trabalhador(es) 9.500,00 124,08 1.164,84 8.459,24"));

  QTemporaryDir outra;
  ASSERT_EQ(Imprime({"303", "--competencia", "202402", "--dados", outra.path(), "--saida", Arquivo("c.txt")}).status, 0);
  EXPECT_EQ(ValorDoCsv(LeCsv(outra.filePath("CDSAuxMovDiarioRelatorios.csv")), "Evento", "922", "mSoma"),
            QStringLiteral("-891.46"));
  const QString contabil = Le(Arquivo("c.txt"));
  for (const char* linha : {"\n1. Salario 9.500,00\n", "\n2. Proventos 124,08\n", "\n3. Descontos -1.164,84\n",
                            "\nTotal Geral (Líquido) 8.459,24\n"})
    EXPECT_TRUE(contabil.contains(QString::fromUtf8(linha))) << linha << qPrintable(contabil);
}

TEST_F(ImpressaoPorCodigo, MesSemLancamentosNaoImprimeNada) {
  for (const char* codigo : {"101", "309", "302"}) {
    const TExecucaoDoZevrel e = Imprime({codigo, "--competencia", "202403", "--saida", Arquivo("nada.pdf")});
    EXPECT_EQ(e.status, 3) << codigo;
    EXPECT_EQ(e.erro, QStringLiteral("MENSAGEM: Atenção: não há registros para imprimir!\n")) << codigo;
    EXPECT_EQ(e.saida, QString());
    EXPECT_FALSE(QFile::exists(Arquivo("nada.pdf")));
  }
}

TEST_F(ImpressaoPorCodigo, ListagensDosCadastros) {
  const TExecucaoDoZevrel eventos = Imprime({"eventos", "--saida", Arquivo("e.txt"), "--dados", Dados()});
  ASSERT_EQ(eventos.status, 0) << qPrintable(eventos.erro);
  EXPECT_TRUE(Le(Arquivo("e.txt")).contains(QStringLiteral("\nCadastro de Eventos Normal\n")));
  EXPECT_EQ(ValorDoCsv(Csv("variaveis"), "NOME", "mPaginaInicial", "VALOR"), QStringLiteral("1"));

  // The employee listing prints the period's end and starts its pages at 2.
  QTemporaryDir funcionarios;
  const TExecucaoDoZevrel lista = Imprime({"funcionarios", "--de", "01/01/2024", "--ate", "31/01/2024", "--dados",
                                           funcionarios.path(), "--saida", Arquivo("f.txt")});
  ASSERT_EQ(lista.status, 0) << qPrintable(lista.erro);
  const QString texto = Le(Arquivo("f.txt"));
  EXPECT_TRUE(texto.contains(QStringLiteral("Listagem dos Funcionarios - De 01/01/2024 A 31/01/2024"))) << qPrintable(texto);
  EXPECT_TRUE(texto.contains(QStringLiteral("\n102 TRABALHADOR 102 01/01/2020 5.000,00\n")));
  EXPECT_TRUE(texto.contains(QStringLiteral("Página 2 de 2")));
  const QList<QStringList> variaveis = LeCsv(funcionarios.filePath("variaveis.csv"));
  EXPECT_EQ(ValorDoCsv(variaveis, "NOME", "mDataAtual", "VALOR"), QStringLiteral("31/01/2024"));
  EXPECT_EQ(ValorDoCsv(variaveis, "NOME", "mPaginaInicial", "VALOR"), QStringLiteral("2"));

  // Contracts: one page per employee.
  ASSERT_EQ(Imprime({"documentacao", "--competencia", "202402", "--saida", Arquivo("d.txt")}).status, 0);
  EXPECT_EQ(Le(Arquivo("d.txt")).count(QStringLiteral("CONTRATO DE EXPERIÊNCIA")), 3);
}

TEST_F(ImpressaoPorCodigo, OpcoesQueOCodigoNaoTemSaoUsoErrado) {
  EXPECT_EQ(Imprime({"309", "--tipo", "F"}).status, 2);
  EXPECT_EQ(Imprime({"309", "--eventos", "922"}).status, 2);
  EXPECT_EQ(Imprime({"309", "--pagina-inicial", "0"}).status, 2);
  EXPECT_EQ(Imprime({"999"}).status, 2);
}

}  // namespace
