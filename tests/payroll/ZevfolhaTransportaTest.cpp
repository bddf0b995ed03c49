#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <tuple>

#include "FaixasCopiadas.h"
#include "BaseTemporaria.h"
#include "EmpresaTemporaria.h"
#include "foundation/ConfiguracaoDaInstalacao.h"

namespace {

struct TExecucao {
  int status = -1;
  QStringList linhas;  // stdout
  QString erro;
};

// One installation for the suite: the vacation events 809 (a thirtieth of the
// salary a day) and 905 (a third of 809), social security bands for March and
// April 2024 as February's; each case takes a worker code of its own.
class ZevfolhaTransporta : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    pasta = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(CopiaInstalacaoModelo(Pasta()));
    for (const auto& [deslocamento, data, origem] :
         {std::tuple{100000, "2024-03-31", "2024-02-29"}, std::tuple{200000, "2024-04-30", "2024-02-29"},
          std::tuple{300000, "2023-02-28", "2023-01-31"}, std::tuple{400000, "2023-03-31", "2023-01-31"}})
      CopiaFaixasNoArquivo(Pasta() + "ZEV.FDB", QDate::fromString(QString::fromLatin1(origem), Qt::ISODate),
                           QDate::fromString(QString::fromLatin1(data), Qt::ISODate), deslocamento);
    QFile eventos(Pasta() + "eventos.csv");
    ASSERT_TRUE(eventos.open(QIODevice::WriteOnly));
    eventos.write(
        "CODIGO;DESCRICAO;TIPO;COEFICIENTE;INSS;IRRF;FGTS;FORMULA\n"
        "809;FERIAS;P;V;S;S;S;_SAL_MENSAL/30*_QUANTIDADE\n"
        "905;TERCO DE FERIAS;P;V;S;S;S;({809})/3\n");
    eventos.close();
  }
  static void TearDownTestSuite() { pasta.reset(); }

  static QString Pasta() { return pasta->path() + QLatin1Char('/'); }

  static TExecucao Roda(const QStringList& argumentos) {
    QProcess processo;
    processo.start(QStringLiteral(ZEVFOLHA), argumentos);
    TExecucao execucao;
    if (!processo.waitForFinished(120000) || processo.exitStatus() != QProcess::NormalExit) return execucao;
    execucao.status = processo.exitCode();
    execucao.linhas = QString::fromUtf8(processo.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    execucao.erro = QString::fromUtf8(processo.readAllStandardError());
    return execucao;
  }

  // The vacation of the worker priced and stored in the competence by `calcula --tipo F`.
  static void CalculaFerias(const char* codigo, const char* salario, const char* competencia, const char* aquisitivo,
                            const char* gozo) {
    const TExecucao e = Roda({"calcula", Pasta(), "--cria-trabalhador", "--eventos", Pasta() + "eventos.csv", "--codigo", codigo,
                              "--salario", salario, "--competencia", competencia, "--tipo", "F", "--aquisitivo",
                              aquisitivo, "--gozo", gozo});
    ASSERT_EQ(e.status, 0) << qPrintable(e.erro);
  }

  static TExecucao Transporta(const char* codigo, const char* competencia) {
    return Roda({"transporta", Pasta(), "--codigo", codigo, "--competencia", competencia});
  }

  // The lines of the month, type and event: "AAAAMM;TIPO;CÓDIGO;".
  static QStringList Linhas(const TExecucao& e, const QString& inicio) {
    QStringList linhas;
    for (const QString& linha : e.linhas)
      if (linha.startsWith(inicio)) linhas << linha;
    return linhas;
  }

  static QStringList Empresa(const QString& sql, const QVariantList& parametros = {}) {
    return ConsultaNoArquivo(Pasta() + "Dados/ZEV001.FDB", sql, parametros);
  }

  static std::unique_ptr<QTemporaryDir> pasta;
};

std::unique_ptr<QTemporaryDir> ZevfolhaTransporta::pasta;

TEST_F(ZevfolhaTransporta, UmMesDeGozoPagoNoMesAnterior) {
  CalculaFerias("1", "3000.00", "202403", "01/02/2023", "01/03/2024-30/03/2024");
  const TExecucao e = Transporta("1", "202403");
  ASSERT_EQ(e.status, 0) << qPrintable(e.erro);
  EXPECT_EQ(Linhas(e, "202403;N;965;"), QStringList{"202403;N;965;F;30.00;3000.00;01/03/2024"});
  EXPECT_EQ(Linhas(e, "202403;N;966;"), QStringList{"202403;N;966;F;30.00;1000.00;01/03/2024"});
  EXPECT_EQ(Linhas(e, "202403;N;967;"), QStringList{"202403;N;967;F;30.00;4000.00;01/03/2024"});
  EXPECT_EQ(Linhas(e, "202402;G;969;"), QStringList{"202402;G;969;G;30.00;3000.00;28/02/2024"});
  EXPECT_EQ(Linhas(e, "202402;G;972;"), QStringList{"202402;G;972;G;30.00;1000.00;28/02/2024"});
  EXPECT_TRUE(Linhas(e, "202402;G;974;").isEmpty());
  EXPECT_TRUE(Linhas(e, "202402;G;975;").isEmpty());
  // The enjoyment's months first, then the vacation, then the payment.
  const qsizetype n = e.linhas.indexOf("202403;N;965;F;30.00;3000.00;01/03/2024");
  const qsizetype f = e.linhas.indexOf(Linhas(e, "202403;F;809;").value(0));
  const qsizetype g = e.linhas.indexOf(Linhas(e, "202402;G;969;").value(0));
  EXPECT_TRUE(n >= 0 && n < f && f < g) << qPrintable(e.linhas.join('\n'));
  EXPECT_EQ(Empresa("SELECT M.DESCRICAO FROM MOVTO1 M JOIN TRABALHADOR T ON T.IDFUNCIONARIO = M.IDFUNCIONARIO "
                    "WHERE TRIM(T.CODIGO) STARTING WITH '1-' AND M.TIPOMOVTO = 'G' AND M.COMPETENCIA = '202402' AND M.DESCRICAO STARTING WITH 'Pgto' "
                    "ORDER BY 1"),
            QStringList({"Pgto de 1/3 de Ferias- Informativo Aquis.01/02/2023 a 31/01/2024 Gozadas 01/03/2024",
                         "Pgto de Ferias - Informativo Aquis.01/02/2023 a 31/01/2024 Gozadas 01/03/2024"}));
}

// Each month's part by its days of the enjoyment, rounded to the cent; the
// last part takes the cent the others left, so the parts add up to the whole.
TEST_F(ZevfolhaTransporta, PartesDeCadaMesPelosDiasDoGozo) {
  struct {
    const char* codigo;
    const char* salario;
    const char* competencia;
    const char* gozo;
    const char* aquisitivo;  // a period still in time: no doubled vacation
    QStringList partes;  // AAAAMM;N;EVENTO;F;DIAS;VALOR;DATA
  } const casos[] = {
      {"10", "1500.00", "202403", "20/03/2024-08/04/2024", "01/02/2023",
       {"202403;N;965;F;12.00;600.00;20/03/2024", "202403;N;966;F;12.00;200.00;20/03/2024",
        "202403;N;967;F;12.00;800.00;20/03/2024", "202404;N;965;F;8.00;400.00;08/04/2024",
        "202404;N;966;F;8.00;133.33;08/04/2024", "202404;N;967;F;8.00;533.33;08/04/2024"}},
      {"11", "100.00", "202301", "31/01/2023-01/03/2023", "01/02/2021",
       {"202301;N;965;F;1.00;3.33;31/01/2023", "202302;N;965;F;28.00;93.33;01/02/2023",
        "202303;N;965;F;1.00;3.34;01/03/2023", "202301;N;967;F;1.00;4.44;31/01/2023",
        "202302;N;967;F;28.00;124.44;01/02/2023", "202303;N;967;F;1.00;4.45;01/03/2023"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    CalculaFerias(c.codigo, c.salario, c.competencia, c.aquisitivo, c.gozo);
    const TExecucao e = Transporta(c.codigo, c.competencia);
    ASSERT_EQ(e.status, 0) << qPrintable(e.erro);
    for (const QString& parte : c.partes) EXPECT_TRUE(e.linhas.contains(parte)) << qPrintable(parte);
  }
  const TExecucao pagamento = Transporta("10", "202403");
  EXPECT_EQ(Linhas(pagamento, "202403;G;969;"), QStringList{"202403;G;969;G;20.00;1000.00;18/03/2024"});
  EXPECT_EQ(Linhas(pagamento, "202403;G;972;"), QStringList{"202403;G;972;G;20.00;333.33;18/03/2024"});
}

// The social security each month works out on its share of the vacation
// comes back to the vacation as 923 and is paid out as 971; a second run
// writes the same rows, not twice as many.
TEST_F(ZevfolhaTransporta, INSSDosMesesVoltaAsFeriasEDuasVezesDaOMesmo) {
  CalculaFerias("20", "3000.00", "202403", "01/02/2023", "20/03/2024-18/04/2024");
  const TExecucao primeira = Transporta("20", "202403");
  ASSERT_EQ(primeira.status, 0) << qPrintable(primeira.erro);
  QStringList inss;
  for (const char* mes : {"202403", "202404"}) {
    const QStringList linhas = Linhas(primeira, QString::fromLatin1(mes) + ";N;926;");
    ASSERT_EQ(linhas.size(), 1) << mes << qPrintable(primeira.linhas.join('\n'));
    inss << linhas.first().section(';', 5, 5);
  }
  QStringList provisoes;
  for (const QString& linha : Linhas(primeira, "202403;F;923;")) provisoes << linha.section(';', 5, 5);
  EXPECT_EQ(provisoes, inss);
  const double soma = inss.at(0).toDouble() + inss.at(1).toDouble();
  const QStringList pagamento = Linhas(primeira, "202403;G;971;");
  ASSERT_EQ(pagamento.size(), 1);
  EXPECT_EQ(pagamento.first().section(';', 5, 5), QString::number(soma, 'f', 2));

  const TExecucao segunda = Transporta("20", "202403");
  ASSERT_EQ(segunda.status, 0) << qPrintable(segunda.erro);
  EXPECT_EQ(segunda.linhas, primeira.linhas);
  EXPECT_EQ(Empresa("SELECT COUNT(*) FROM MOVTO1 M JOIN TRABALHADOR T ON T.IDFUNCIONARIO = M.IDFUNCIONARIO "
                    "WHERE TRIM(T.CODIGO) STARTING WITH '20-' AND M.TIPOMOVTO = 'N' AND M.DESCRICAO STARTING WITH 'Ferias no mes'"),
            QStringList{"2"});
}

// A vacation has one net amount: its payment row is the payment month's
// stored figure, with every social security entry of the vacation whatever
// month it is dated in and the income tax withheld at payment, by the
// payment month's bands. The vacation of February 2024 paid in January
// shows it: February's income tax bands are not January's.
TEST_F(ZevfolhaTransporta, PagamentoDasFeriasEOLiquidoDoMesDoPagamento) {
  const struct {
    const char *codigo, *cpf, *competencia, *gozo, *pagamentos, *linha;
    int provisoes;  // the vacation's 923 entries, one per month of the enjoyment
  } casos[] = {
      {"50", "52998224725", "202403", "20/03/2024-18/04/2024", "202403", "50-7;52998224725;G;1;18/03/2024;2024-03;", 2},
      {"51", "11144477735", "202402", "01/02/2024-01/03/2024", "202401", "51-5;11144477735;G;1;30/01/2024;2024-01;", 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    // Acquired in 2022 and enjoyed after its concession period: paid double.
    CalculaFerias(c.codigo, "4000.00", c.competencia, "01/02/2022", c.gozo);
    const TExecucao t = Transporta(c.codigo, c.competencia);
    ASSERT_EQ(t.status, 0) << qPrintable(t.erro);
    Empresa("UPDATE TRABALHADOR SET CPFTRAB = ?, CATNOFGTS = '01' WHERE TRIM(CODIGO) STARTING WITH ?",
            {QString::fromLatin1(c.cpf), QString::fromLatin1(c.codigo) + "-"});
    const TExecucao e = Roda({"pagamentos", Pasta(), "--competencia", c.pagamentos});
    ASSERT_EQ(e.status, 0) << qPrintable(e.erro);

    const QVariantList codigo{QString::fromLatin1(c.codigo) + "-"};
    const QString doTrabalhador = QStringLiteral(
        " FROM MOVTO1 M JOIN EVENTOS E ON E.IDEVENTO = M.IDEVENTO JOIN TRABALHADOR T ON T.IDFUNCIONARIO = "
        "M.IDFUNCIONARIO WHERE TRIM(T.CODIGO) STARTING WITH ? AND ");
    const auto soma = [&](const QString& filtro) {
      return Empresa(QStringLiteral("SELECT CAST(COALESCE(SUM(M.VALOR), 0) AS NUMERIC(18,2))") + doTrabalhador + filtro,
                     codigo)
          .value(0)
          .toDouble();
    };
    // The vacation's social security lies in its own competence, dated in each month it covers.
    EXPECT_EQ(Empresa(QStringLiteral("SELECT COUNT(DISTINCT EXTRACT(MONTH FROM M.DATA))") + doTrabalhador +
                          QStringLiteral("M.TIPOMOVTO = 'F' AND E.CODIGO = 923"),
                      codigo),
              QStringList{QString::number(c.provisoes)});
    const double pago = soma(QStringLiteral("M.TIPOMOVTO = 'G' AND E.CODIGO IN (969, 972, 974, 975)"));
    const double inss = soma(QStringLiteral("M.TIPOMOVTO = 'F' AND E.CODIGO = 923"));
    const double irrf = soma(QStringLiteral("M.TIPOMOVTO = 'G' AND E.CODIGO = 929"));
    ASSERT_GT(inss, 0);
    ASSERT_GT(irrf, 0);
    EXPECT_NEAR(soma(QStringLiteral("M.TIPOMOVTO = 'G' AND E.CODIGO = 971")), inss, 0.001);
    // The vacation's own income tax, which its receipt prints, is the one withheld at payment.
    EXPECT_NEAR(soma(QStringLiteral("M.TIPOMOVTO = 'F' AND E.CODIGO = 973")), irrf, 0.001);
    // The payment month's figure as its entries give it.
    const double doMes = soma(QStringLiteral("M.TIPOMOVTO = 'G' AND M.TIPO IN ('S', 'P')")) -
                         soma(QStringLiteral("M.TIPOMOVTO = 'G' AND M.TIPO = 'D'"));
    EXPECT_NEAR(doMes, pago - inss - irrf, 0.001);
    const QString liquido = QString::number(doMes, 'f', 2);
    EXPECT_EQ(Linhas(e, QString::fromLatin1(c.linha)), QStringList{QString::fromLatin1(c.linha) + liquido + ";novo"})
        << qPrintable(e.linhas.join('\n'));
    // The row the S-1210 is made from.
    EXPECT_EQ(Empresa("SELECT CAST(P.DETPGTOFL_VRLIQ AS VARCHAR(20)) FROM MOVTO4 P JOIN TRABALHADOR T ON "
                      "T.IDFUNCIONARIO = P.IDFUNCIONARIO WHERE TRIM(T.CODIGO) STARTING WITH ? AND P.DETPGTOFL_IDEDMDEV = 'G'",
                      codigo),
              QStringList{liquido});
  }
}

TEST_F(ZevfolhaTransporta, MesFechadoRecusaTudoENadaEscreve) {
  CalculaFerias("30", "1500.00", "202403", "01/02/2023", "20/03/2024-08/04/2024");
  Empresa("UPDATE CADEMP SET BLOQUEIAALTERACOES = '2024-03-31'");
  const TExecucao e = Transporta("30", "202403");
  Empresa("UPDATE CADEMP SET BLOQUEIAALTERACOES = NULL");
  EXPECT_EQ(e.status, 1);
  EXPECT_TRUE(e.linhas.isEmpty()) << qPrintable(e.linhas.join('\n'));
  EXPECT_TRUE(e.erro.contains("Erro: Folha deste periodo já está fechada")) << qPrintable(e.erro);
  EXPECT_EQ(Empresa("SELECT COUNT(*) FROM MOVTO1 M JOIN TRABALHADOR T ON T.IDFUNCIONARIO = M.IDFUNCIONARIO "
                    "WHERE TRIM(T.CODIGO) STARTING WITH '30-' AND M.TIPOMOVTO <> 'F'"),
            QStringList{"0"});
}

TEST_F(ZevfolhaTransporta, SemFeriasOuUsoErrado) {
  // A worker with a vacation, asked for a month without one.
  CalculaFerias("40", "3000.00", "202403", "01/02/2023", "01/03/2024-30/03/2024");
  const TExecucao semFerias = Transporta("40", "202305");
  EXPECT_EQ(semFerias.status, 3) << qPrintable(semFerias.erro);
  EXPECT_TRUE(semFerias.linhas.isEmpty());
  const TExecucao semTrabalhador = Transporta("999", "202403");
  EXPECT_EQ(semTrabalhador.status, 1);
  EXPECT_TRUE(semTrabalhador.erro.contains("Erro: Codigo do trabalhador não encontrado!")) << qPrintable(semTrabalhador.erro);
  for (const QStringList& argumentos : {QStringList{"transporta", Pasta()}, {"transporta", Pasta(), "--competencia", "2024"},
                                        {"transporta", Pasta(), "--competencia", "202403", "--tipo", "F"}})
    EXPECT_EQ(Roda(argumentos).status, 2) << qPrintable(argumentos.join(' '));
}

}  // namespace
