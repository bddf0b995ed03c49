/*
 * Runs the zevdb program as a separate process on a temporary company and compares its exit code,
 * its two output streams and the rows it leaves in the database. The input is a text file with one
 * row per line, a table name followed by field=value pairs, where a row belongs to the parent
 * above it. `esocial-arvore` stores such a file, `esocial-linhas` lists rows with a chosen column
 * and `esocial-evento` builds the event of a stored tree. The key printed by the first, or read by
 * SQL, is what the other two are checked with. A file is stored whole or not at all.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "ESocialTemporario.h"

namespace {

// What a finished run left behind. In these tests the status is 0 when the work was done, 1 when
// the file was refused and 2 when an argument was missing.
struct TSaida {
  int status;
  QString saida;
  QString erros;
};

// The company's files are let go by this process while the tool works on them.
class ZevdbArvore : public ::testing::Test {
 protected:
  ZevdbArvore() { empresa.FechaEmpresa(); }

  // Opening for writing empties an older file of the same name, so a loop of cases can reuse one
  // name. The file is closed before the program starts, because buffered text might not be on disk
  // yet.
  TSaida Grava(const QString& nome, const QString& texto) {
    const QString arquivo = empresa.Pasta() + "/" + nome;
    QFile f(arquivo);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto.toUtf8());
    f.close();
    return Zevdb({"esocial-arvore", empresa.Pasta(), "001", arquivo});
  }
  TSaida Zevdb(const QStringList& argumentos) const {
    QProcess p;
    p.start(QStringLiteral(ZEVDB), argumentos);
    // Exit code and streams are complete once the process has ended, so the wait comes first, with
    // a limit of five minutes. A failed wait is recorded but does not stop the test, and the
    // caller still gets a result.
    EXPECT_TRUE(p.waitForFinished(300000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
  }
  QStringList Linhas(const char* sql) const { return empresa.ConsultaESocial(QLatin1String(sql)); }
  // Gives the row counts of the five S-1200 tables from header to item in one text, so "1|2|2|2|6"
  // is one header, two rows at each middle level and six items. RDB$DATABASE is Firebird's table
  // of a single row, used here to select plain expressions.
  QString Contagem() const {
    return Linhas("SELECT (SELECT COUNT(*) FROM S1200_1) || '|' || (SELECT COUNT(*) FROM S1200_2) || '|' || "
                  "(SELECT COUNT(*) FROM S1200_3) || '|' || (SELECT COUNT(*) FROM S1200_3B) || '|' || "
                  "(SELECT COUNT(*) FROM S1200_4) FROM RDB$DATABASE")
        .value(0);
  }

  // Members are built before the constructor's body, so there is a company for FechaEmpresa to
  // close. Each test gets its own fixture, and with it an empty set of trees.
  TESocialTemporario empresa;
};

// Writes one header and, for each demonstrative, three rows plus one item per quantity: 1 + d * (3
// + q) rows. The second group of remunOutrEmpr has just its category and the third just its
// number, to cover groups filled in part.
QString Remuneracao(int demonstrativos, const QStringList& quantidades) {
  QString texto =
      "# remuneração de março\n"
      "S1200_1;indApuracao=1;perApur=2024-03;tpInsc=1;nrInsc=12345678;cpfTrab=123.456.789-09;indMV=1;"
      "remunOutrEmpr[1].tpInsc=1;remunOutrEmpr[1].nrInsc=11.222.333/0001-81;remunOutrEmpr[1].codCateg=101;"
      "remunOutrEmpr[1].vlrRemunOE=1200.50;remunOutrEmpr[2].codCateg=101;"
      "remunOutrEmpr[3].nrInsc=44555666000181\n\n";
  for (int d = 1; d <= demonstrativos; ++d) {
    texto += QStringLiteral("S1200_2;ideDmDev=N%1;codCateg=101\n").arg(d);
    texto += "S1200_3;tpInsc=1;nrInsc=12.345.678/0001-95;codLotacao=LOT1\nS1200_3B;matricula=M101;indSimples=1\n";
    // The text grows with each line, so its length serves as a rubric code that does not repeat
    // within the file.
    for (const QString& q : quantidades)
      texto += QStringLiteral("S1200_4;codRubr=R%1;ideTabRubr=T1;qtdRubr=%2;vrRubr=150.55\n").arg(texto.size()).arg(q);
  }
  return texto;
}

TEST_F(ZevdbArvore, RemuneracaoGravadaReescritaERecusadaSemMeiaArvore) {
  const TSaida primeira = Grava("s1200.txt", Remuneracao(2, {"1", "2", "3"}));
  ASSERT_EQ(primeira.status, 0) << primeira.erros.toStdString();
  const QString chave = Linhas("SELECT IDS1200_1 FROM S1200_1").value(0);
  // Two demonstratives with three quantities make 1 + 2 * (3 + 3) = 13 rows; the comment and the
  // blank line are not counted.
  EXPECT_EQ(primeira.saida, "S-1200;IDS1200_1=" + chave + ";linhas=13\n");
  EXPECT_EQ(Contagem(), "1|2|2|2|6");
  // The documents lose their punctuation on the way in. Status 2 and today's date are not in the
  // file, so the program supplies them, and what the second group left out is stored as null.
  EXPECT_EQ(Linhas("SELECT CPFTRAB || '|' || ESOCIALSTATUS || '|' || INFOMVREMUNOUTREMPR1_NRINSC || '|' || "
                   "INFOMVREMUNOUTREMPR1_VLRREMUNOE || '|' || COALESCE(INFOMVREMUNOUTREMPR2_TPINSC, 'nulo') || '|' || "
                   "COALESCE(INFOMVREMUNOUTREMPR2_NRINSC, 'nulo') || '|' || ESOCIALDATASTATUS FROM S1200_1"),
            QStringList{"12345678909|2|11222333000181|1200.50|nulo|nulo|" + QDate::currentDate().toString(Qt::ISODate)});
  // The joins climb from item to header through the key of each parent, so with those links
  // missing there would be no row to compare. The file says indSimples=1, yet null is expected
  // back.
  EXPECT_EQ(Linhas("SELECT DISTINCT ITENSREMUN_VRRUBR || '|' || COALESCE(R.REMPERAPUR_INDSIMPLES, 'nulo') || '|' || "
                   "E.IDEESTLOT_NRINSC FROM S1200_4 I JOIN S1200_3B R ON R.IDS1200_3B = I.IDS1200_3B "
                   "JOIN S1200_3 E ON E.IDS1200_3 = R.IDS1200_3 JOIN S1200_2 D ON D.IDS1200_2 = E.IDS1200_2 "
                   "JOIN S1200_1 H ON H.IDS1200_1 = D.IDS1200_1"),
            QStringList{"150.55|nulo|12345678000195"});

  // The same worker and period: the header kept, its tree replaced.
  const TSaida segunda = Grava("s1200b.txt", Remuneracao(1, {"1"}));
  ASSERT_EQ(segunda.status, 0) << segunda.erros.toStdString();
  // The key is that of the first run, and 1 + 1 * (3 + 1) = 5 rows take the place of the thirteen.
  EXPECT_EQ(segunda.saida, "S-1200;IDS1200_1=" + chave + ";linhas=5\n");
  EXPECT_EQ(Contagem(), "1|1|1|1|1");

  // A quantity beyond its column: nothing of the file stays, the rewrite
  // included, nor a new worker's header written before it.
  QString recusado = Remuneracao(1, {"1"});
  // The first tree is for another worker and could be stored by itself. The bad quantity is on the
  // fifteenth and last line, after the rewrite of the first worker has begun, so everything before
  // it has to be undone.
  recusado.replace("123.456.789-09", "98765432100");
  recusado += Remuneracao(1, {"1", "99999999.99"});
  const TSaida recusa = Grava("recusa.txt", recusado);
  EXPECT_EQ(recusa.status, 1);
  EXPECT_TRUE(recusa.saida.isEmpty());
  EXPECT_TRUE(recusa.erros.contains("zevdb: linha ")) << recusa.erros.toStdString();
  EXPECT_EQ(Contagem(), "1|1|1|1|1");
  EXPECT_EQ(Linhas("SELECT IDS1200_1 FROM S1200_1"), QStringList{chave});
}

TEST_F(ZevdbArvore, DesligamentoEPagamentos) {
  // Two trees of different events share one file: a new header row ends the tree before it. Both
  // items of the termination come under one S2299_3 row.
  const TSaida saida = Grava(
      "arvores.txt",
      "S2299_1;cpfTrab=12345678909;matricula=M101;mtvDeslig=02;dtDeslig=2024-03-20;indPagtoAPI=N;pensAlim=0\n"
      "S2299_2;ideDmDev=R1\nS2299_3;tpInsc=1;nrInsc=12345678000195;codLotacao=LOT1\n"
      "S2299_4;codRubr=R1;vrRubr=10\nS2299_4;codRubr=R2;vrRubr=20.5\n"
      "S1210_1;indApuracao=1;perApur=2024-03;cpfBenef=123.456.789-09\n"
      "S1210_2;dtPgto=2024-04-05;tpPgto=1;ideDmDev=N1;vrLiq=2500.10\n"
      "S1210_3PLANSAUDE;cnpjOper=12345678000195;regANS=123456;vlrSaudeTit=300;cpfDep=11144477735;vlrSaudeDep=50\n"
      "S1210_3PLANSAUDE;cnpjOper=12345678000195;regANS=123456;vlrSaudeTit=300;cpfDep=98765432100;vlrSaudeDep=60\n");
  ASSERT_EQ(saida.status, 0) << saida.erros.toStdString();
  const QString s2299 = Linhas("SELECT IDS2299_1 FROM S2299_1").value(0);
  const QString s1210 = Linhas("SELECT IDS1210_1 FROM S1210_1").value(0);
  // There is one output line per tree, in file order: 1 + 1 + 1 + 2 = 5 rows for the termination
  // and 1 + 1 + 2 = 4 for the payment.
  EXPECT_EQ(saida.saida, "S-2299;IDS2299_1=" + s2299 + ";linhas=5\nS-1210;IDS1210_1=" + s1210 + ";linhas=4\n");
  // pensAlim=0 is given in the file and still expected as null, the same as the two fields that
  // were left out.
  EXPECT_EQ(Linhas("SELECT COALESCE(INFODESLIGDTPROJFIMAPI, 'nulo') || '|' || COALESCE(INFODESLIGPENSALIM, 'nulo') || "
                   "'|' || COALESCE(INFODESLIGPERCALIMENT, 'nulo') FROM S2299_1"),
            QStringList{"nulo|nulo|nulo"});
  EXPECT_EQ(Linhas("SELECT COUNT(*) || '|' || COUNT(DISTINCT I.IDS2299_3) || '|' || "
                   "MIN(COALESCE(C.IDEESTLOT_INFOAGNOCIVOGRAUEXP, 'nulo')) FROM S2299_4 I "
                   "JOIN S2299_3 C ON C.IDS2299_3 = I.IDS2299_3"),
            QStringList{"2|1|nulo"});
  // Here a value missing from the file is stored as 0.00 and not as null.
  EXPECT_EQ(Linhas("SELECT DEPS_VRDEDDEP FROM S1210_1"), QStringList{"0.00"});
  EXPECT_EQ(Linhas("SELECT INFOPGTO_DTPGTO || '|' || INFOPGTO_VRLIQ FROM S1210_2"), QStringList{"2024-04-05|2500.10"});
  // A plan with two dependants takes two rows that repeat operator and holder's amount. They count
  // as one plan here, and the event built below must join them into a single planSaude.
  EXPECT_EQ(Linhas("SELECT COUNT(*) || '|' || COUNT(DISTINCT CNPJOPER || REGANS || VLRSAUDETIT) FROM S1210_3PLANSAUDE"),
            QStringList{"2|1"});

  // The payment header shows the admission's name once there is one.
  EXPECT_EQ(Zevdb({"esocial-linhas", empresa.Pasta(), "001", "S1210_1", "NMTRAB"}).saida,
            "IDS1210_1=" + s1210 + ";NMTRAB=\n");
  // The new row has nothing in common with the payment but the CPF, so the name is found through
  // it, without storing the payment again.
  empresa.ExecutaNoESocial("INSERT INTO S2200 (IDS2200, CPFTRAB, NMTRAB) VALUES (1, '12345678909', 'ANA')");
  EXPECT_EQ(Zevdb({"esocial-linhas", empresa.Pasta(), "001", "S1210_1", "NMTRAB"}).saida,
            "IDS1210_1=" + s1210 + ";NMTRAB=ANA\n");

  // Read back into their events and built.
  const TSaida pagamentos = Zevdb({"esocial-evento", empresa.Pasta(), "001", "S-1210", s1210});
  ASSERT_EQ(pagamentos.status, 0) << pagamentos.erros.toStdString();
  for (const char* trecho : {"<cpfBenef>12345678909</cpfBenef>", "<dtPgto>2024-04-05</dtPgto>", "<vrLiq>2500.10</vrLiq>",
                             "<cnpjOper>12345678000195</cnpjOper>", "<cpfDep>98765432100</cpfDep>"})
    EXPECT_TRUE(pagamentos.saida.contains(QLatin1String(trecho))) << trecho << pagamentos.saida.toStdString();
  EXPECT_EQ(pagamentos.saida.count("<planSaude>"), 1);
  const TSaida desligamento = Zevdb({"esocial-evento", empresa.Pasta(), "001", "S-2299", s2299});
  ASSERT_EQ(desligamento.status, 0) << desligamento.erros.toStdString();
  // The amount given as 20.5 goes out with two decimals.
  for (const char* trecho : {"<mtvDeslig>02</mtvDeslig>", "<codRubr>R2</codRubr>", "<vrRubr>20.50</vrRubr>"})
    EXPECT_TRUE(desligamento.saida.contains(QLatin1String(trecho))) << trecho << desligamento.saida.toStdString();
  // No S-1200 was stored in this test, so key 99 cannot exist.
  EXPECT_EQ(Zevdb({"esocial-evento", empresa.Pasta(), "001", "S-1200", "99"}).erros,
            "zevdb: S-1200 99 não encontrado\n");
}

TEST_F(ZevdbArvore, LinhasRecusadasDizemOndeENadaGravam) {
  const std::pair<const char*, const char*> casos[] = {
      {"S1200_2;ideDmDev=N1\n", "zevdb: linha 1: S1200_2 sem S1200_1 acima\n"},
      {"S1200_1;cpfTrab=12345678909\n\nS1200_9;x=1\n", "zevdb: linha 3: tabela desconhecida: S1200_9\n"},
      {"S1210_1;cpfBenef=12345678909;nada=2\n", "zevdb: linha 1: campo desconhecido de S1210_1: nada\n"},
      {"S1210_1;cpfBenef=12345678909\nS1210_2;dtPgto=05/04/2024\n", "zevdb: linha 2: data inválida: 05/04/2024\n"},
      {"S1200_1;cpfTrab=12345678909;indApuracao=9\n", "zevdb: linha 1: Código inválido para tpIndApuracao: 9\n"},
      // A code outside its list is refused, never stored or sent as another.
      {"S1200_1;cpfTrab=12345678909;perApur=2024-03;indMV=7\n", "zevdb: linha 1: Código inválido para tpIndMV: 7\n"},
      {"S2299_1;cpfTrab=12345678909;matricula=M1;indMV=7\n", "zevdb: linha 1: Código inválido para tpIndMV: 7\n"},
  };
  for (const auto& [texto, erro] : casos) {
    const TSaida saida = Grava("ruim.txt", QString::fromUtf8(texto));
    EXPECT_EQ(saida.status, 1) << texto;
    EXPECT_EQ(saida.erros, QString::fromUtf8(erro)) << texto;
  }
  // A file with no row at all stores nothing and says so.
  for (const char* texto : {"", "\n\n", "# só um comentário\n"}) {
    // Blank lines and comments are skipped, so these files end with no rows, which is an error and
    // not an empty success.
    const TSaida saida = Grava("vazio.txt", QString::fromUtf8(texto));
    EXPECT_EQ(saida.status, 1) << texto;
    EXPECT_TRUE(saida.erros.contains("não tem nenhum registro")) << saida.erros.toStdString();
  }
  // The cases all ran on the same database, so one sum of the header tables checks every refusal
  // above.
  EXPECT_EQ(Linhas("SELECT (SELECT COUNT(*) FROM S1200_1) + (SELECT COUNT(*) FROM S1210_1) + "
                   "(SELECT COUNT(*) FROM S2299_1) FROM RDB$DATABASE"),
            QStringList{"0"});
  // Without the file's path the command line itself is wrong, which is told apart from a refused
  // file by status 2.
  EXPECT_EQ(Zevdb({"esocial-arvore", empresa.Pasta(), "001"}).status, 2);
}

// Each value is what its field's type allows: documents by their length and
// check digits, periods by their month; a refusal names the field and keeps
// nothing of the file.
TEST_F(ZevdbArvore, ValoresConferidosPeloTipoDoCampo) {
  // 123456789 takes the check digits 09, so 12345678900 fails. Eleven equal digits do satisfy the
  // check-digit sum and need a refusal of their own. The year 1899 is refused although its form is
  // right, and 2024-13 and 2024-00 fall just outside the months. In a repeated group the message
  // keeps the index, as in remunOutrEmpr[1].nrInsc.
  const std::pair<const char*, const char*> casos[] = {
      {"S1200_1;cpfTrab=123.456.789;perApur=2024-03\n", "zevdb: linha 1: cpfTrab inválido: 123.456.789\n"},
      {"S1200_1;cpfTrab=abc\n", "zevdb: linha 1: cpfTrab inválido: abc\n"},
      {"S1200_1;cpfTrab=123456789x09\n", "zevdb: linha 1: cpfTrab inválido: 123456789x09\n"},
      {"S1200_1;cpfTrab=12345678900\n", "zevdb: linha 1: cpfTrab inválido: 12345678900\n"},
      {"S1200_1;cpfTrab=11111111111\n", "zevdb: linha 1: cpfTrab inválido: 11111111111\n"},
      {"S1200_1;cpfTrab=12345678909;perApur=2024-13\n",
       "zevdb: linha 1: perApur inválido: 2024-13 (AAAA-MM, mês de 01 a 12, ou AAAA)\n"},
      {"S1200_1;cpfTrab=12345678909;perApur=1899-12\n",
       "zevdb: linha 1: perApur inválido: 1899-12 (AAAA-MM, mês de 01 a 12, ou AAAA)\n"},
      {"S1200_1;cpfTrab=12345678909;nrInsc=1234567\n", "zevdb: linha 1: nrInsc inválido: 1234567\n"},
      {"S1200_1;cpfTrab=12345678909;remunOutrEmpr[1].nrInsc=11222333000100\n",
       "zevdb: linha 1: remunOutrEmpr[1].nrInsc inválido: 11222333000100\n"},
      {"S1200_1;cpfTrab=12345678909;qtdDiasInterm=300\n", "zevdb: linha 1: qtdDiasInterm inválido: 300\n"},
      {"S2299_1;cpfTrab=12345678909;matricula=M1;nisTrab=12345678901\n",
       "zevdb: linha 1: nisTrab inválido: 12345678901\n"},
      {"S1210_1;cpfBenef=529.982.247-2\n", "zevdb: linha 1: cpfBenef inválido: 529.982.247-2\n"},
      {"S1210_1;cpfBenef=12345678909\nS1210_2;perRef=2024-00\n",
       "zevdb: linha 2: perRef inválido: 2024-00 (AAAA-MM, mês de 01 a 12, ou AAAA)\n"},
      {"S1210_1;cpfBenef=12345678909\nS1210_3PLANSAUDE;cnpjOper=12345678000100\n",
       "zevdb: linha 2: cnpjOper inválido: 12345678000100\n"},
      {"S1210_1;cpfBenef=12345678909\nS1210_3PLANSAUDE;cnpjOper=12345678000195;cpfDep=98765432101\n",
       "zevdb: linha 2: cpfDep inválido: 98765432101\n"},
  };
  for (const auto& [texto, erro] : casos) {
    const TSaida saida = Grava("tipos.txt", QString::fromUtf8(texto));
    EXPECT_EQ(saida.status, 1) << texto;
    // The message repeats the value as it was typed, punctuation included, so the user can find it
    // in the file.
    EXPECT_EQ(saida.erros, QString::fromUtf8(erro)) << texto;
  }
  EXPECT_EQ(Linhas("SELECT (SELECT COUNT(*) FROM S1200_1) + (SELECT COUNT(*) FROM S1210_1) + "
                   "(SELECT COUNT(*) FROM S2299_1) FROM RDB$DATABASE"),
            QStringList{"0"});

  // A yearly period and documents written with their punctuation are taken, kept as digits.
  const TSaida anual = Grava("anual.txt", "S1200_1;indApuracao=2;perApur=2024;cpfTrab=529.982.247-25;"
                                          "nisTrab=120.5648.977-7\n");
  // After so many refusals a good file must still be taken: 529.982.247-25 is kept as 52998224725,
  // 120.5648.977-7 as 12056489777, and the year stands alone as the period.
  ASSERT_EQ(anual.status, 0) << anual.erros.toStdString();
  EXPECT_EQ(Linhas("SELECT PERAPUR || '|' || CPFTRAB || '|' || NISTRAB FROM S1200_1"),
            QStringList{"2024|52998224725|12056489777"});
}

}  // namespace
