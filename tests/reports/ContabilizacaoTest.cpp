/*
 * Tests the accounting export from outside, by running the command-line tools as child processes
 * and checking exit status, semicolon-separated output, messages, the XML file and the databases.
 * One fixture builds a company once and shares it among its tests, so a test that adds groups or
 * payroll rows must remove them before it ends; only the export folder is cleared automatically.
 * The last test stands apart: it creates its own company through the tools and follows it from
 * refusal to a written file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <memory>

#include "ContabilidadeDeTeste.h"
#include "FolhaDeTeste.h"

namespace {

struct TExecucao {
  // Stays -1 when the program did not start, crashed or ran out of time, so such a run matches
  // none of the exit codes the tests expect.
  int status = -1;
  QString saida;
  QString erro;
  // Picks the output lines of one record kind. The semicolon is part of the match, so a longer
  // record name that merely begins with the prefix is left out.
  QStringList Linhas(const QString& prefixo) const {
    QStringList linhas;
    for (const QString& l : saida.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
      if (l.startsWith(prefixo + QLatin1Char(';'))) linhas << l;
    return linhas;
  }
};

// A tool run as an office's script runs it.
TExecucao Roda(const QString& programa, const QStringList& argumentos) {
  QProcess processo;
  processo.start(programa, argumentos);
  TExecucao e;
  // Allows three minutes. On failure the result goes back with empty texts, and destroying the
  // QProcess kills a child that is still running.
  if (!processo.waitForFinished(180000) || processo.exitStatus() != QProcess::NormalExit) return e;
  e.status = processo.exitCode();
  // The tools' messages carry accents, so both streams are decoded as UTF-8 before being compared.
  e.saida = QString::fromUtf8(processo.readAllStandardOutput());
  e.erro = QString::fromUtf8(processo.readAllStandardError());
  return e;
}

// The accountant's February 2024 (ContabilidadeDeTeste.h), exported by
// zevfolha contabiliza as an office's script would.
class Contabilizacao : public ::testing::Test {
 protected:
  // Runs once for the whole suite, because building the company means creating databases and
  // running the payroll calculation.
  static void SetUpTestSuite() {
    dir = std::make_unique<QTemporaryDir>();
    pasta = CriaContabilidadeDeTeste(*dir);
    pastaKOR = pasta + QStringLiteral("KOR/");
  }
  // Deletes the temporary folder at the end of the suite; until then the object has to stay alive,
  // since its destructor removes the files.
  static void TearDownTestSuite() { dir.reset(); }

  static QString Arquivo(const QString& nome) { return pasta + QStringLiteral("Contabilizar/") + nome; }
  static QStringList Empresa(const QString& sql, const QVariantList& parametros = {}) {
    return SqlDeTeste(pasta + QStringLiteral("Dados/ZEV001.FDB"), sql, parametros);
  }
  static QStringList KOR(const QString& sql, const QVariantList& parametros = {}) {
    return SqlDeTeste(ArquivoKORDeTeste(pasta), sql, parametros);
  }

  // The test's options come last, so a second --pasta-contabil among them can replace the
  // fixture's folder, as the refusal for an unreachable database does.
  static TExecucao Contabiliza(const QStringList& opcoes) {
    return Roda(QStringLiteral(ZEVFOLHA),
                QStringList{QStringLiteral("contabiliza"), pasta, QStringLiteral("--pasta-contabil"), pastaKOR} + opcoes);
  }
  // Flattens the chart into one text per account in key order, so that two snapshots taken before
  // and after a run can be compared directly.
  static QStringList Plano() {
    return KOR(QStringLiteral("SELECT CONTA || '|' || DESCRICAO || '|' || REDUZIDO FROM CONTA ORDER BY IDCONTA"));
  }

  // Without this, a file written by one test would make a later check that no file was written
  // fail.
  void TearDown() override { QDir(pasta + QStringLiteral("Contabilizar")).removeRecursively(); }

  static std::unique_ptr<QTemporaryDir> dir;
  static QString pasta;
  static QString pastaKOR;
};

std::unique_ptr<QTemporaryDir> Contabilizacao::dir;
QString Contabilizacao::pasta;
QString Contabilizacao::pastaKOR;

TEST_F(Contabilizacao, OMesViraParesDeLancamentosNoArquivoDoProdutoContabil) {
  const QStringList plano = Plano();
  // The import of events is switched off because the month holds an event without a group, which
  // would otherwise stop the run before any entry.
  const TExecucao e = Contabiliza({"--competencia", "202402", "--nao-importa-eventos", "--arquivo"});
  ASSERT_EQ(e.status, 0) << qPrintable(e.erro) << qPrintable(e.saida);

  // Event 5 has two rows of step 1 (two descriptions); the groups take both.
  EXPECT_EQ(e.Linhas("TOTAL").filter(QStringLiteral("TOTAL;N;5;P;")).size(), 2) << qPrintable(e.saida);
  EXPECT_EQ(e.Linhas("GPS"), QStringList{"GPS;3218.36"});
  EXPECT_EQ(e.Linhas("FGTS").size(), 1);
  // Six of the seven groups appear, as {921} is marked not to be posted. The comparison includes
  // the order. Overtime of 200.00 is the 150.00 of worker 101 plus the 50.00 typed for 102.
  EXPECT_EQ(e.Linhas("RESUMO"),
            (QStringList{"RESUMO;103;Provisoes;202;Bancos;Provisao;863.00",
                         "RESUMO;101;Salarios a Pagar;201;Caixa;Salarios;9500.00",
                         "RESUMO;102;Horas Extras;201;Caixa;Horas Extras;200.00",
                         "RESUMO;201;Caixa;301;Despesas com Pessoal;INSS Descontado;909.46",
                         "RESUMO;104;FGTS a Recolher;302;Encargos FGTS;FGTS do Mes;772.00",
                         "RESUMO;105;INSS a Recolher;303;Encargos INSS;Guia da Previdencia;3218.36"}))
      << qPrintable(e.saida);
  const QStringList lancamentos = e.Linhas("LANCAMENTO");
  // Each of the six summary lines becomes a debit, sequence 01, and a credit, sequence 02, of the
  // same amount. The pair's number advances by two, so the pairs run 0, 2, 4, 6, 8, 10 and the
  // twelfth line carries 10.
  ASSERT_EQ(lancamentos.size(), 12);
  EXPECT_EQ(lancamentos.at(0), "LANCAMENTO;0;01;29/02/2024;103;Vlr.Ref.Provisao;863.00;");
  EXPECT_EQ(lancamentos.at(1), "LANCAMENTO;0;02;29/02/2024;202;Vlr.Ref.Provisao;;863.00");
  EXPECT_EQ(lancamentos.at(2).section(QLatin1Char(';'), 1, 2), "2;01");
  EXPECT_EQ(lancamentos.at(11), "LANCAMENTO;10;02;29/02/2024;303;Vlr.Ref.Guia da Previdencia;;3218.36");

  // The name holds the company number and the month's first and last days as two-digit day, month
  // and year: 010224 and 290224, as 2024 is a leap year.
  const QString arquivo = Arquivo(QStringLiteral("ZEV001_010224_290224.XML"));
  EXPECT_EQ(e.Linhas("ARQUIVO"), QStringList{QStringLiteral("ARQUIVO;") + arquivo});
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&f);
  QStringList campos, linhas;
  // FIELD elements give the declared columns and ROW elements the entries. A missing attribute
  // reads as empty text, just like a blank one, so hasAttribute is what shows that the rows omit
  // IDLancamento and DescricaoDaConta although both are declared.
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement) {
      const QXmlStreamAttributes a = xml.attributes();
      const auto v = [&a](const char* nome) { return a.value(QLatin1String(nome)).toString(); };
      if (xml.name() == QLatin1String("FIELD"))
        campos << QStringList{v("attrname"), v("fieldtype"), v("WIDTH"), v("SUBTYPE")}.join(QLatin1Char(':'));
      else if (xml.name() == QLatin1String("ROW"))
        linhas << QStringList{v("IDNota"), v("Sequencia"), v("Conta"), v("Debitos"), v("Creditos"),
                              a.hasAttribute(QLatin1String("IDLancamento")) ? "com IDLancamento" : "",
                              a.hasAttribute(QLatin1String("DescricaoDaConta")) ? "com DescricaoDaConta" : ""}
                      .join(QLatin1Char('|'));
    }
  // atEnd also turns true on a parse error, so a malformed file would end the loop quietly; this
  // check tells the two apart.
  EXPECT_FALSE(xml.hasError()) << qPrintable(xml.errorString());
  // Each item is name, type, width and subtype, with an empty place where the attribute is absent:
  // "IDLancamento:i4::" has neither width nor subtype.
  EXPECT_EQ(campos, (QStringList{"IDLancamento:i4::", "IDNota:i4::", "Sequencia:string:2:", "Data:dateTime::",
                                 "Conta:string:23:", "DescricaoDaConta:string:50:", "Historico:string:105:",
                                 "Debitos:r8::Money", "Creditos:r8::Money", "GrupoContabil:string:48:"}));
  ASSERT_EQ(linhas.size(), 12);
  EXPECT_EQ(linhas.at(0), "0|01|103|863.00|||");
  EXPECT_EQ(linhas.at(1), "0|02|202||863.00||");
  // The export reads the accounting product's chart and must leave it as it found it.
  EXPECT_EQ(Plano(), plano);
}

TEST_F(Contabilizacao, EventosSemGrupoViramGruposNovosEPedemConfiguracaoAntesDeQualquerLancamento) {
  // Without --nao-importa-eventos the run first creates a group for each event that has none, then
  // stops with status 1, since the new groups have no accounts yet.
  const TExecucao e = Contabiliza({"--competencia", "202402", "--arquivo"});
  EXPECT_EQ(e.status, 1) << qPrintable(e.erro);
  EXPECT_TRUE(e.erro.contains(QStringLiteral(
      "MENSAGEM: Atencao: incluídos novos eventos nos Grupos Contabeis. Configure e reinicie a operação!")))
      << qPrintable(e.erro);
  EXPECT_TRUE(e.Linhas("RESUMO").isEmpty());
  EXPECT_TRUE(e.Linhas("LANCAMENTO").isEmpty());
  EXPECT_FALSE(QFileInfo::exists(pasta + QStringLiteral("Contabilizar/ZEV001_010224_290224.XML")));
  // COALESCE is needed because joining a Null to text gives Null in SQL, which would blank the
  // whole line. The expected text ends in a bar: the new group has no debit account.
  const QStringList novos =
      Empresa(QStringLiteral("SELECT TIPOMOVTO || FORMULA || '|' || UPPER(OBSERVACAO) || '|' || "
                             "COALESCE(DEBITAR, '') FROM GRUPOCONTAB1 WHERE IDGRUPOCONTAB1 NOT BETWEEN 900001 AND 900007"));
  EXPECT_EQ(novos, QStringList{"N{924}|SALARIO FAMILIA|"});
  // Restores the seven groups of the fixture, whose key range the filter spares, for the tests
  // that follow.
  Empresa(QStringLiteral("DELETE FROM GRUPOCONTAB1 WHERE IDGRUPOCONTAB1 NOT BETWEEN 900001 AND 900007"));
}

// A system event's history with its month (64 characters) fits its group
// whole; a group the database refuses leaves every group as it was, and the
// event refused is named.
TEST_F(Contabilizacao, GruposNovosCabemInteirosEGravamTodosOuNenhum) {
  const QString descricao = QStringLiteral("-Previdencia Social/INSS Ferias Provisao Contribuicao 02/2024");
  // Adds a vacation entry of event 923, which has no group. With event 924 already lacking one,
  // the import now has two groups to create.
  Empresa(QStringLiteral("INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, DATA, IDEVENTO, VALOR, TIPO,"
                         " DESCRICAO) SELECT 990101, F.IDFUNCIONARIO, '202402', 'F', '2024-02-29', E.IDEVENTO, 100, 'D', ?"
                         " FROM TRABALHADOR F, EVENTOS E WHERE TRIM(F.CODIGO) = '101' AND E.CODIGO = 923"),
          {descricao});
  const QString grupos = QStringLiteral(
      "SELECT TIPOMOVTO || FORMULA || '|' || OBSERVACAO FROM GRUPOCONTAB1 ORDER BY TIPOMOVTO, FORMULA");
  const QStringList antes = Empresa(grupos);
  // Makes the database refuse only the group of event 923. The one for 924 would be accepted on
  // its own, so finding the list unchanged afterwards shows that both are written in one
  // transaction.
  Empresa(QStringLiteral("ALTER TABLE GRUPOCONTAB1 ADD CONSTRAINT CK_GRUPO_DE_TESTE CHECK (FORMULA <> '{923}')"));
  TExecucao e = Contabiliza({"--competencia", "202402"});
  EXPECT_EQ(e.status, 1);
  EXPECT_FALSE(e.erro.contains(QStringLiteral("incluídos novos eventos"))) << qPrintable(e.erro);
  EXPECT_EQ(Empresa(grupos), antes) << "nem o grupo do 924 ficou";
  Empresa(QStringLiteral("ALTER TABLE GRUPOCONTAB1 DROP CONSTRAINT CK_GRUPO_DE_TESTE"));

  // With the constraint gone the same command creates both groups. Status 1 is still expected, now
  // because the accounts have to be configured, so the message is what separates this stop from
  // the failure above.
  e = Contabiliza({"--competencia", "202402"});
  EXPECT_EQ(e.status, 1);
  EXPECT_TRUE(e.erro.contains(QStringLiteral("incluídos novos eventos"))) << qPrintable(e.erro);
  const QStringList depois = Empresa(grupos);
  EXPECT_TRUE(depois.contains(QStringLiteral("F{923}|") + descricao)) << qPrintable(depois.join('\n'));
  EXPECT_EQ(depois.size(), antes.size() + 2);
  Empresa(QStringLiteral("DELETE FROM GRUPOCONTAB1 WHERE IDGRUPOCONTAB1 NOT BETWEEN 900001 AND 900007"));
  // The entry belongs to the shared month; left behind, it would change the totals and missing
  // groups that other tests see.
  Empresa(QStringLiteral("DELETE FROM MOVTO1 WHERE IDMOVTO1 = 990101"));
}

// The default import in a month with a vacation: the first run makes the
// missing groups and stops for their accounts; once they have them, the
// next run exports the month with every debit matched by a credit.
TEST_F(Contabilizacao, ImportacaoPadraoNoMesDeFeriasFechaDebitosComCreditos) {
  Empresa(QStringLiteral("INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, DATA, IDEVENTO, VALOR, TIPO,"
                         " DESCRICAO) SELECT 990102, F.IDFUNCIONARIO, '202402', 'F', '2024-02-29', E.IDEVENTO, 100, 'D',"
                         " '-Previdencia Social/INSS Ferias Provisao Contribuicao 02/2024'"
                         " FROM TRABALHADOR F, EVENTOS E WHERE TRIM(F.CODIGO) = '101' AND E.CODIGO = 923"));
  // This run exists to create the missing groups; its status 1 is the stop for configuration.
  TExecucao e = Contabiliza({"--competencia", "202402", "--arquivo"});
  EXPECT_EQ(e.status, 1) << qPrintable(e.erro);
  // Gives accounts from the chart to the groups just created, so the next run finds nothing
  // missing and goes on to the entries.
  Empresa(QStringLiteral("UPDATE GRUPOCONTAB1 SET DEBITAR = '103', CREDITAR = '202'"
                         " WHERE IDGRUPOCONTAB1 NOT BETWEEN 900001 AND 900007"));
  e = Contabiliza({"--competencia", "202402", "--arquivo"});
  // Cleanup comes before the ASSERT below because a failed ASSERT leaves the test at once and
  // would skip it.
  Empresa(QStringLiteral("DELETE FROM GRUPOCONTAB1 WHERE IDGRUPOCONTAB1 NOT BETWEEN 900001 AND 900007"));
  Empresa(QStringLiteral("DELETE FROM MOVTO1 WHERE IDMOVTO1 = 990102"));
  ASSERT_EQ(e.status, 0) << qPrintable(e.erro);
  qint64 debitos = 0, creditos = 0;
  const QStringList lancamentos = e.Linhas("LANCAMENTO");
  for (const QString& l : lancamentos) {
    // Field 6 is the debit and field 7 the credit; the side left blank converts to 0. Amounts are
    // summed as whole cents, "863.00" becoming 86300, and rounded because the product of a double
    // and 100 can fall just off the integer.
    debitos += qRound64(l.section(QLatin1Char(';'), 6, 6).toDouble() * 100);
    creditos += qRound64(l.section(QLatin1Char(';'), 7, 7).toDouble() * 100);
  }
  // Proves that the vacation entry was exported, so the balance below covers it.
  EXPECT_GT(lancamentos.filter(QStringLiteral("INSS Ferias")).size(), 0) << qPrintable(e.saida);
  // Keeps the equality from passing on an empty export, where both sums would be 0.
  EXPECT_GT(debitos, 0);
  EXPECT_EQ(debitos, creditos) << qPrintable(e.saida);
  EXPECT_FALSE(e.Linhas("ARQUIVO").isEmpty());
}

TEST_F(Contabilizacao, UmMesSemLancamentosNaoGravaArquivo) {
  const TExecucao e = Contabiliza({"--competencia", "202403", "--nao-importa-eventos", "--arquivo"});
  // Status 3 sets a month with nothing to post apart from the refusals, which end in 1.
  EXPECT_EQ(e.status, 3) << qPrintable(e.erro);
  EXPECT_TRUE(e.erro.contains(QStringLiteral("MENSAGEM: Não há registros para executar!"))) << qPrintable(e.erro);
  // The export folder may have been created, provided it is empty.
  EXPECT_FALSE(QDir(pasta + QStringLiteral("Contabilizar")).exists() &&
               !QDir(pasta + QStringLiteral("Contabilizar")).isEmpty());
}

// Each refusal says why, writes no file and leaves the chart as it was.
TEST_F(Contabilizacao, RecusasDizemPorQueENaoGravamNada) {
  const QStringList plano = Plano();
  // A case breaks the shared company with preparo and repairs it with desfaz. Both are null where
  // the options alone cause the refusal. The messages are matched as fragments, so the last one
  // can stop at "Motivo " and leave the driver's reason open.
  const struct {
    const char* preparo;
    const char* desfaz;
    QStringList opcoes;
    const char* mensagem;
  } casos[] = {
      {"UPDATE GRUPOCONTAB1 SET FORMULA = '{1' WHERE IDGRUPOCONTAB1 = 900001",
       "UPDATE GRUPOCONTAB1 SET FORMULA = '{1}' WHERE IDGRUPOCONTAB1 = 900001", {}, "Erro de Sintaxe Na Formula!"},
      {"UPDATE GRUPOCONTAB1 SET FORMULA = '{1}+_DATAFINAL' WHERE IDGRUPOCONTAB1 = 900001",
       "UPDATE GRUPOCONTAB1 SET FORMULA = '{1}' WHERE IDGRUPOCONTAB1 = 900001", {},
       "Erro Na Formula: data fora de _NUMMESES"},
      {"UPDATE CADEMP SET INTEGRAKOR = 'N'", "UPDATE CADEMP SET INTEGRAKOR = 'S'", {},
       "Erro: Empresa não configurada para integração com Contabilidade Fenara"},
      {nullptr, nullptr, {"--pasta-contabil", "/nao/existe/KOR"},
       "Erro: Não foi possível realizar a conexão com o BD /nao/existe/KOR/Dados/KOR001.FDB. Motivo "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensagem);
    if (c.preparo) Empresa(QString::fromLatin1(c.preparo));
    const TExecucao e = Contabiliza(QStringList{"--competencia", "202402", "--nao-importa-eventos", "--arquivo"} + c.opcoes);
    // The repair runs before the checks, so the next case starts from a working company whatever
    // this one reports.
    if (c.desfaz) Empresa(QString::fromLatin1(c.desfaz));
    EXPECT_EQ(e.status, 1) << qPrintable(e.erro);
    EXPECT_TRUE(e.erro.contains(QStringLiteral("MENSAGEM: ") + QString::fromUtf8(c.mensagem))) << qPrintable(e.erro);
    // The text shown to the user must not include the database user name, which matters most when
    // the connection itself fails.
    EXPECT_FALSE(e.erro.contains(QStringLiteral("SYSDBA"))) << qPrintable(e.erro);
    EXPECT_TRUE(e.Linhas("ARQUIVO").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Arquivo(QStringLiteral("ZEV001_010224_290224.XML"))));
  }
  // A failed connection must not create a database at the path it was given.
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/nao/existe/KOR/Dados/KOR001.FDB")));
  EXPECT_EQ(Plano(), plano);
}

// A company as an office makes it from the shell: zevdb criar-empresa, one
// worker's month calculated, its accounting group. The export refuses it,
// naming where the integration is set, until zevdb's option sets it; then it
// writes the file.
TEST(ContabilizacaoDeEmpresaNova, IntegradaPelaOpcaoDoZevdbGravaOArquivo) {
  QTemporaryDir dir;
  // The tools and helpers join paths as text, so the trailing slash is required.
  const QString pasta = dir.path() + QStringLiteral("/");
  const TExecucao criada = Roda(QStringLiteral(ZEVDB), {"criar-empresa", pasta, "001", "PADARIA ESTRELA LTDA"});
  ASSERT_EQ(criada.status, 0) << qPrintable(criada.erro);
  ASSERT_TRUE(CalculaComZevfolha(pasta, {"--competencia", "202402", "--codigo", "101", "--salario", "3000.00",
                                         "--lancamento", "1=3000.00"}));
  SqlDeTeste(pasta + QStringLiteral("Dados/ZEV001.FDB"),
             QStringLiteral("INSERT INTO GRUPOCONTAB1 (IDGRUPOCONTAB1, TIPOMOVTO, FORMULA, DEBITAR, CREDITAR, "
                            "OBSERVACAO, CONTABILIZA) VALUES (900001, 'N', '{1}', '301', '101', 'Salarios', 'S')"));
  // Only the accounting database is created here. IntegraAContabilidade would also set the
  // integration flag and defeat the refusal expected first.
  CriaKORDeTeste(pasta);
  // Both export runs share these arguments, so the flag set between them is what changes the
  // outcome.
  const QStringList contabiliza{"contabiliza", pasta, "--competencia", "202402", "--pasta-contabil",
                                pasta + QStringLiteral("KOR/"), "--nao-importa-eventos", "--arquivo"};
  const QString arquivo = pasta + QStringLiteral("Contabilizar/ZEV001_010224_290224.XML");

  const TExecucao recusada = Roda(QStringLiteral(ZEVFOLHA), contabiliza);
  EXPECT_EQ(recusada.status, 1);
  EXPECT_TRUE(recusada.erro.contains(
      QStringLiteral("MENSAGEM: Erro: Empresa não configurada para integração com Contabilidade Fenara. Marque "
                     "\"Integra com a Contabilidade\" em Dados Complementares da Empresa, ou use zevdb abrir-empresa "
                     "<pasta> 001 --contabilidade S.")))
      << qPrintable(recusada.erro);
  EXPECT_FALSE(QFileInfo::exists(arquivo));

  const TExecucao integrada = Roda(QStringLiteral(ZEVDB), {"abrir-empresa", pasta, "001", "--contabilidade", "S"});
  ASSERT_EQ(integrada.status, 0) << qPrintable(integrada.erro);
  const TExecucao exportada = Roda(QStringLiteral(ZEVFOLHA), contabiliza);
  EXPECT_EQ(exportada.status, 0) << qPrintable(exportada.erro);
  // value(0) gives an empty string when there is no such line, so a missing record fails the check
  // instead of reading past the list.
  EXPECT_TRUE(exportada.Linhas(QStringLiteral("ARQUIVO"))
                  .value(0)
                  .endsWith(QStringLiteral("/Contabilizar/ZEV001_010224_290224.XML")))
      << qPrintable(exportada.saida);
  // One group makes one pair: a debit to 301 and a credit to 101.
  EXPECT_EQ(exportada.Linhas(QStringLiteral("LANCAMENTO")).size(), 2) << qPrintable(exportada.saida);
  EXPECT_TRUE(QFileInfo(arquivo).size() > 0);
}

}  // namespace
