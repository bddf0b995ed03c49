/*
 * Drives the ZEVFOLHA executable as a child process and checks its printed lines, error text and
 * exit codes for the subcommands meses, media, vales and planos. The meses test needs only its
 * arguments. The other three copy a model installation into a temporary folder, fill it through
 * calcula, and the last two also through direct SQL, before they run the subcommand under test.
 * State passes between runs only through that folder, so the order of calls within a test matters,
 * while the tests don't depend on each other.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "BaseTemporaria.h"
#include "EmpresaTemporaria.h"
#include "foundation/ConfiguracaoDaInstalacao.h"

namespace {

// Result of one run. A status of -1 means there was no normal exit, so it can't be confused with
// the codes 0 to 3 that the tests expect; the lines and the error text are then empty.
struct TExecucao {
  int status = -1;
  QStringList linhas;
  QString erro;
};

// Blocks until the program ends, then splits its UTF-8 output into lines. Standard output and
// standard error are kept apart, so a test can require that a refused command printed no result
// lines.
TExecucao Roda(const QStringList& argumentos) {
  QProcess processo;
  processo.start(QStringLiteral(ZEVFOLHA), argumentos);
  TExecucao execucao;
  // waitForFinished is false both when the program could not start and when it runs past 120
  // seconds; a crash fails the second check. All of them return the untouched default result.
  if (!processo.waitForFinished(120000) || processo.exitStatus() != QProcess::NormalExit) return execucao;
  execucao.status = processo.exitCode();
  execucao.linhas = QString::fromUtf8(processo.readAllStandardOutput()).split('\n');
  // The newline that ends the output leaves one empty piece after the split. Only that one is
  // dropped, so a blank line really printed at the end stays, as the meses test expects. Empty
  // output becomes an empty list.
  if (!execucao.linhas.isEmpty() && execucao.linhas.last().isEmpty()) execucao.linhas.removeLast();
  execucao.erro = QString::fromUtf8(processo.readAllStandardError());
  return execucao;
}

TEST(ZevfolhaMeses, LinhasDaCalculadora) {
  const TExecucao com = Roda({"meses", "10/01/2024", "20/03/2024", "--quinzena"});
  ASSERT_EQ(com.status, 0) << qPrintable(com.erro);
  // Both end dates count: 22 days from 10 to 31 January, 29 in February and 20 in March make 71.
  EXPECT_EQ(com.linhas, (QStringList{"Data Inicial: 10/01/2024", "Data Final: 20/03/2024",
                                      "Testa se trabalhou pelo menos 15 dias: S", "", "Nº de Dias Total: 71",
                                      "Nº de Dias Primeiro Mês: 22", "Nº de Dias Último Mês: 20", "",
                                      "Numero de Meses: 3", ""}));
  const TExecucao sem = Roda({"meses", "10/01/2024", "20/03/2024"});
  EXPECT_EQ(sem.linhas.value(2), "Testa se trabalhou pelo menos 15 dias: N");
  EXPECT_EQ(sem.linhas.value(8), "Numero de Meses: 3");

  // With --quinzena a month counts only from 15 days on. From 20/01 to 10/02 there are 12 and 10
  // days, which gives 0 months; without the option each month touched counts, which gives 2.
  struct {
    const char* inicio;
    const char* fim;
    bool quinzena;
    const char* meses;
  } const casos[] = {{"20/01/2024", "10/02/2024", true, "Numero de Meses: 0"},
                     {"20/01/2024", "10/02/2024", false, "Numero de Meses: 2"},
                     {"05/03/2024", "20/03/2024", false, "Numero de Meses: 1"}};
  for (const auto& c : casos) {
    QStringList argumentos{"meses", c.inicio, c.fim};
    if (c.quinzena) argumentos << "--quinzena";
    const TExecucao e = Roda(argumentos);
    ASSERT_EQ(e.status, 0) << c.inicio;
    EXPECT_TRUE(e.linhas.contains(c.meses)) << c.inicio << "\n" << qPrintable(e.linhas.join('\n'));
  }
  // Inside one month there is no last month's line.
  const TExecucao marco = Roda({"meses", "05/03/2024", "20/03/2024"});
  EXPECT_TRUE(marco.linhas.filter("Último Mês").isEmpty());
  // From 5 to 20 March, both included, is 16 days.
  EXPECT_TRUE(marco.linhas.contains("Nº de Dias Primeiro Mês: 16"));

  const TExecucao invertidas = Roda({"meses", "20/03/2024", "10/03/2024"});
  EXPECT_EQ(invertidas.status, 1);
  EXPECT_TRUE(invertidas.linhas.isEmpty());
  EXPECT_TRUE(invertidas.erro.contains("zevfolha: Erro: data final anterior à data inicial!")) << qPrintable(invertidas.erro);
  // A date that doesn't exist gives 1, like the reversed dates; a missing date or an unknown
  // option gives 2.
  EXPECT_EQ(Roda({"meses", "31/02/2024", "10/03/2024"}).status, 1);
  EXPECT_EQ(Roda({"meses", "10/03/2024"}).status, 2);
  EXPECT_EQ(Roda({"meses", "10/03/2024", "20/03/2024", "--quinze"}).status, 2);
}

// January and February of worker 101 with event 5, which averages its amounts.
TEST(ZevfolhaMedia, MediaDosMesesAnteriores) {
  QTemporaryDir pasta;
  const QString base = pasta.path() + '/';
  ASSERT_TRUE(CopiaInstalacaoModelo(base));
  QFile eventos(base + "eventos.csv");
  ASSERT_TRUE(eventos.open(QIODevice::WriteOnly));
  eventos.write("CODIGO;DESCRICAO;TIPO;COEFICIENTE;MEDIAFERIA\n5;ADICIONAL NOTURNO;P;V;1\n");
  // Closed before the first run so that the buffered text is on disk when the child process reads
  // it.
  eventos.close();
  // One calcula run for each month, with 100.00 and then 300.00 for event 5. The first element is
  // written as std::pair to fix the type for the braces that follow.
  for (const auto& [competencia, valor] : {std::pair{"202401", "5=100.00"}, {"202402", "5=300.00"}}) {
    const TExecucao e = Roda({"calcula", base, "--cria-trabalhador", "--codigo", "101", "--competencia", competencia, "--salario", "3000.00",
                              "--eventos", base + "eventos.csv", "--lancamento", valor});
    ASSERT_EQ(e.status, 0) << competencia << qPrintable(e.erro);
  }
  const TExecucao e = Roda({"media", base, "--competencia", "202403", "--codigo", "101", "--meses", "2",
                            "--adicionais", "50"});
  ASSERT_EQ(e.status, 0) << qPrintable(e.erro);
  // The two months end just before the competencia, so March 2024 looks back on January and
  // February, up to the leap day.
  EXPECT_EQ(e.linhas.value(0), "PERIODO;01/01/2024;29/02/2024;2");
  EXPECT_TRUE(e.linhas.contains(QStringLiteral("Total Da Media:") + QStringLiteral("200.00").rightJustified(16)))
      << qPrintable(e.linhas.join('\n'));
  EXPECT_TRUE(e.linhas.contains("Valores Adicionais: 50.00"));
  // The salary of 3000.00 plus the average (100.00 + 300.00) / 2 = 200.00 plus the additional
  // 50.00.
  EXPECT_EQ(e.linhas.value(e.linhas.size() - 1), "SALARIOMEDIO;3250.00");

  const TExecucao quebrado = Roda({"media", base, "--competencia", "202403", "--codigo", "101", "--meses", "4,5"});
  EXPECT_EQ(quebrado.status, 1);
  EXPECT_TRUE(quebrado.linhas.isEmpty());
  EXPECT_EQ(Roda({"media", base, "--competencia", "202403", "--codigo", "999"}).status, 1);
  EXPECT_EQ(Roda({"media", base, "--codigo", "101"}).status, 2);
}

}  // namespace

namespace {

// February's headers of 101 (itinerary "001"), 104 (5 vouchers, no
// itinerary) and 105 (a partner, FGTS category 05, who takes none).
TEST(ZevfolhaVales, MesmaQuantidadeParaQuemTemItinerario) {
  QTemporaryDir pasta;
  const QString base = pasta.path() + '/';
  ASSERT_TRUE(CopiaInstalacaoModelo(base));
  for (const auto& [codigo, categoria] : {std::pair{"101", "01"}, {"104", "01"}, {"105", "05"}}) {
    const TExecucao e = Roda({"calcula", base, "--cria-trabalhador", "--codigo", codigo, "--competencia", "202402", "--salario", "2000.00",
                              "--categoria", categoria});
    ASSERT_EQ(e.status, 0) << codigo << qPrintable(e.erro);
  }
  // The itinerary goes into ZEV.FDB while the workers' rows are in the company's own database; the
  // id 7001 ties the two together. The updates below need the rows that calcula has just created.
  ConsultaNoArquivo(base + "ZEV.FDB", "INSERT INTO ITINERARIOS (IDITINERARIO, CODIGO, NOME, VALOR) "
                                      "VALUES (7001, '001', 'CENTRO - BAIRRO', 4.50)");
  const QString empresa = base + "Dados/ZEV001.FDB";
  // Stored codes carry a suffix, as in "101-5", so the worker is found by the code and its dash.
  ConsultaNoArquivo(empresa, "UPDATE MOVTO2 SET IDITINERARIO1 = 7001 WHERE IDFUNCIONARIO = "
                             "(SELECT IDFUNCIONARIO FROM TRABALHADOR WHERE TRIM(CODIGO) STARTING WITH '101-')");
  ConsultaNoArquivo(empresa, "UPDATE MOVTO2 SET NUMVALETRANSPORTE1 = 5 WHERE IDFUNCIONARIO = "
                             "(SELECT IDFUNCIONARIO FROM TRABALHADOR WHERE TRIM(CODIGO) STARTING WITH '104-')");

  const TExecucao e = Roda({"vales", base, "--competencia", "202402", "--quantidade", "22"});
  ASSERT_EQ(e.status, 0) << qPrintable(e.erro);
  // The 22 reaches only the worker with an itinerary; 104 keeps its 5 and 105 has no line. TOTAL
  // counts the workers listed, not the vouchers.
  EXPECT_EQ(e.linhas, (QStringList{"101-5;TRABALHADOR 101;001;;22", "104-0;TRABALHADOR 104;;;5", "TOTAL;2"}));

  // A closed month: refused, nothing written.
  ConsultaNoArquivo(empresa, "UPDATE CADEMP SET BLOQUEIAALTERACOES = '2024-02-29'");
  const TExecucao fechado = Roda({"vales", base, "--competencia", "202402", "--quantidade", "10"});
  EXPECT_EQ(fechado.status, 1);
  EXPECT_TRUE(fechado.erro.contains("Erro: Folha deste periodo já está fechada")) << qPrintable(fechado.erro);
  // Without --quantidade the command only lists, which works in the closed month too and shows the
  // earlier 22 rather than the refused 10.
  EXPECT_EQ(Roda({"vales", base, "--competencia", "202402"}).linhas.value(0), "101-5;TRABALHADOR 101;001;;22");
  EXPECT_EQ(Roda({"vales", base, "--competencia", "202402", "--quantidade", "dez"}).status, 1);
  EXPECT_EQ(Roda({"vales", base, "--competencia", "202403"}).status, 3);
  EXPECT_EQ(Roda({"vales", base}).status, 2);
}

}  // namespace

namespace {

// The operator of type "30" and the worker's daughter with her standard plan value.
TEST(ZevfolhaPlanos, PagamentosDoTitularEDoDependente) {
  QTemporaryDir pasta;
  const QString base = pasta.path() + '/';
  ASSERT_TRUE(CopiaInstalacaoModelo(base));
  // March's tables are copied from February before calcula runs for March.
  ASSERT_EQ(Roda({"repete-tabelas", base, "--de", "202402", "--para", "202403"}).status, 0);
  ASSERT_EQ(Roda({"calcula", base, "--cria-trabalhador", "--codigo", "101", "--competencia", "202403", "--salario", "3000.00"}).status, 0);
  const QString empresa = base + "Dados/ZEV001.FDB";
  ConsultaNoArquivo(empresa, "INSERT INTO PARTICIPANTES (IDPARTICIPANTE, NOME, TIPOPARTICIPANTE, CPF_CNPJ, REGANS) "
                             "VALUES (9001, 'SAUDE BOA', '30', '11222333000181', '123456')");
  // A participant of another type, used below to show that being registered isn't enough to be
  // accepted as an operator.
  ConsultaNoArquivo(empresa, "INSERT INTO PARTICIPANTES (IDPARTICIPANTE, NOME, TIPOPARTICIPANTE, CPF_CNPJ) "
                             "VALUES (9002, 'FORNECEDOR', '01', '11444777000161')");
  ConsultaNoArquivo(empresa, "INSERT INTO FILHOS (IDFILHO, IDFUNCIONARIO, NMDEP, CPFDEP, VLRPLANODESAUDE) "
                             "SELECT 9101, IDFUNCIONARIO, 'FILHA TESTE', '39053344705', 150.00 FROM TRABALHADOR "
                             "WHERE TRIM(CODIGO) STARTING WITH '101-'");
  // Arguments shared by the calls below. Alone they list the month's payments; with --operadora
  // they record one and print the resulting list.
  const QStringList mes{"planos", base, "--competencia", "202403", "--codigo", "101"};
  // Nothing recorded yet gives 3, not an error code of 1 or 2.
  EXPECT_EQ(Roda(mes).status, 3);
  const TExecucao titular = Roda(mes + QStringList{"--operadora", "11222333000181", "--titular", "300.00"});
  ASSERT_EQ(titular.status, 0) << qPrintable(titular.erro);
  EXPECT_EQ(titular.linhas, QStringList{"11222333000181;123456;300.00;;;0.00"});
  // No amount is given for the dependant, so the 150.00 comes from VLRPLANODESAUDE. The holder's
  // 300.00 stays, and the dependant gets a line of its own.
  const TExecucao dependente =
      Roda(mes + QStringList{"--operadora", "11222333000181", "--titular", "0", "--dependente", "39053344705"});
  ASSERT_EQ(dependente.status, 0) << qPrintable(dependente.erro);
  EXPECT_EQ(dependente.linhas, (QStringList{"11222333000181;123456;300.00;;;0.00",
                                            "11222333000181;123456;0.00;39053344705;FILHA TESTE;150.00"}));

  const TExecucao fornecedor = Roda(mes + QStringList{"--operadora", "11444777000161", "--titular", "10"});
  EXPECT_EQ(fornecedor.status, 1);
  EXPECT_TRUE(fornecedor.erro.contains("operadora 11444777000161 não cadastrada como plano de saúde"));
  const TExecucao ninguem =
      Roda(mes + QStringList{"--operadora", "11222333000181", "--titular", "1", "--dependente", "11111111111"});
  EXPECT_EQ(ninguem.status, 1);
  EXPECT_TRUE(ninguem.erro.contains("dependente 11111111111 não encontrado"));
  // Still the two earlier lines: neither refused call left a payment behind, not even the holder's
  // 1 given along with the unknown dependant.
  EXPECT_EQ(Roda(mes).linhas.size(), 2);
  EXPECT_EQ(Roda(mes + QStringList{"--titular", "1"}).status, 2);
}

}  // namespace
