#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

#include "ArquivosLegaisDeTeste.h"
#include "ContabilidadeDeTeste.h"
#include "EmpresaDeFevereiroDeTeste.h"
#include "FolhaDeTeste.h"

// One company's February 2024 read by every guide and legal file: what the
// termination stored, the guide, the SEFIP and the GRRF agree with each
// other and with the law, to the cent.
namespace {

class EmpresaDeFevereiro : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = std::make_unique<QTemporaryDir>();
    pasta = CriaEmpresaDeFevereiroEm(*dir);
    empresa = BancoDaEmpresa(pasta);
  }
  static void TearDownTestSuite() { dir.reset(); }

  static QString DoMes(const QString& coluna, const char* codigo) {
    return SqlDeTeste(empresa,
                      QStringLiteral("SELECT CAST(M2.") + coluna +
                          QStringLiteral(" AS VARCHAR(30)) FROM MOVTO2 M2 JOIN TRABALHADOR F ON F.IDFUNCIONARIO ="
                                         " M2.IDFUNCIONARIO WHERE M2.COMPETENCIA = '202402' AND TRIM(F.CODIGO) = ?"),
                      {QString::fromLatin1(codigo)})
        .value(0);
  }
  static QString Coluna(const TExecucaoDoZevrel& e, const QString& coluna) {
    for (const QString& linha : e.Linhas())
      if (linha.startsWith(coluna + QLatin1Char(';'))) return linha.mid(coluna.size() + 1);
    return QStringLiteral("<ausente>");
  }
  // The line of the file whose record type and name columns match.
  static QByteArray Registro(const QList<QByteArray>& linhas, const char* tipo, const char* nome) {
    for (const QByteArray& l : linhas)
      if (l.startsWith(tipo) && l.mid(53, 70).trimmed() == nome) return l;
    return "<sem registro>";
  }

  static inline std::unique_ptr<QTemporaryDir> dir;
  static inline QString pasta, empresa;
};

// The termination deposits FGTS on the balance, the indemnified notice and
// the 13th, each in its own column of the month.
TEST_F(EmpresaDeFevereiro, RescisaoGuardaOFGTSDoSaldoDoAvisoEDo13) {
  const struct {
    const char *coluna, *valor;
  } esperados[] = {{"FGTSRESCBAS", "1250.00"}, {"FGTSRESCVLR", "100.00"}, {"FGTSIDENBAS", "3000.00"},
                   {"FGTSIDENVLR", "240.00"},  {"FGTS13SBAS", "625.00"},  {"FGTS13SVLR", "50.00"}};
  for (const auto& c : esperados) EXPECT_EQ(DoMes(QString::fromLatin1(c.coluna), "204"), QString::fromLatin1(c.valor)) << c.coluna;
}

// Field 6 outside the Simples: the employees' INSS, 20 % + RAT 3 x FAP 1,0
// on the whole payroll (the apprentice and the termination included), less
// the family allowance.
TEST_F(EmpresaDeFevereiro, GuiaForaDoSimplesComRATEOAprendiz) {
  const TExecucaoDoZevrel e = Zevrel({"gps", pasta, "--periodo", "02/2024", "--numero", "2"});
  ASSERT_EQ(e.status, 0) << qPrintable(e.erro);
  const struct {
    const char *coluna, *valor;
  } esperados[] = {{"NUMFUNCIONARIOS", "5"},          {"VLRFOLHA", "12787.00"},     {"VLRDESCONTSEGURADOS", "1137.96"},
                   {"TXPARTEEMPRESA1", "23.00"},      {"VLRPARTEEMPRESA", "2941.01"}, {"VLRDEDUCFPAS", "124.08"},
                   {"VLRTOTALBRUTO", "3954.89"},      {"VLROUTENTID", "741.64"},    {"VLRLIQUIDO", "4696.53"}};
  for (const auto& c : esperados) EXPECT_EQ(Coluna(e, QString::fromLatin1(c.coluna)), QString::fromLatin1(c.valor)) << c.coluna;
}

// The dismissal in the SEFIP: record 30 with the 13th paid in the
// termination, its record 32 right after it; the state from the company row
// although the city register is empty.
TEST_F(EmpresaDeFevereiro, SefipDoMesDaDemissao) {
  const TExecucaoDoZevrel e = Zevfolha({"sefip", pasta, "--competencia", "202402", "--recalcula"});
  ASSERT_EQ(e.status, 0) << qPrintable(e.erro);
  const QList<QByteArray> l = LinhasDoArquivo(pasta + QStringLiteral("Dados/SEFIPeGRRF/SEFIP.RE"));
  ASSERT_GE(l.size(), 4);
  EXPECT_EQ(Colunas(l[0], 218, 219), "SP");
  EXPECT_EQ(Colunas(l[1], 192, 193), "SP");
  const QByteArray r30 = Registro(l, "30", "CARLOS DISPENSADO");
  EXPECT_EQ(Colunas(r30, 168, 182), "000000000125000") << "saldo de salário";
  EXPECT_EQ(Colunas(r30, 183, 197), "000000000062500") << "13º da rescisão";
  EXPECT_EQ(Colunas(r30, 232, 246), "000000000062500") << "base do INSS do 13º";
  const int i30 = static_cast<int>(l.indexOf(r30));
  ASSERT_LT(i30 + 1, l.size());
  const QByteArray r32 = l[i30 + 1];
  EXPECT_EQ(r32.size(), 360);
  EXPECT_EQ(Colunas(r32, 1, 2), "32");
  EXPECT_EQ(Colunas(r32, 3, 123), Colunas(r30, 3, 123));
  EXPECT_EQ(Colunas(r32, 124, 134), "I115022024S");
  EXPECT_EQ(Colunas(r32, 360, 360), "*");
}

// The leaves and returns of the month: after each worker's record 30 his
// records 32, in date order, the code and date of each movement (a return
// with the leave it ends) and no FGTS indicator; the dismissal's record
// stays the only one with it.
TEST_F(EmpresaDeFevereiro, SefipComAfastamentosERetornosDoMes) {
  const TExecucaoDoZevrel e = Zevfolha({"sefip", pasta, "--competencia", "202402", "--recalcula"});
  ASSERT_EQ(e.status, 0) << qPrintable(e.erro);
  const QList<QByteArray> l = LinhasDoArquivo(pasta + QStringLiteral("Dados/SEFIPeGRRF/SEFIP.RE"));
  const struct {
    const char *pis, *movimentos;
  } esperados[] = {{"17012345673", "P124022024 "},
                   {"12345678900", "Q107102023  Z104022024 "},
                   {"12034567899", "X 04022024  Z509022024 "},
                   {"13045678903", "I115022024S"},
                   {"12034567813", ""}};
  for (const auto& c : esperados) {
    qsizetype i = 0;
    while (i < l.size() && !(l[i].startsWith("30") && Colunas(l[i], 33, 43) == c.pis)) ++i;
    ASSERT_LT(i, l.size()) << c.pis;
    QList<QByteArray> movimentos;
    for (++i; i < l.size() && l[i].startsWith("32"); ++i) {
      EXPECT_EQ(l[i].size(), 360);
      EXPECT_EQ(Colunas(l[i], 33, 43), c.pis);
      movimentos << Colunas(l[i], 124, 134);
    }
    EXPECT_EQ(movimentos.join(' '), QByteArray(c.movimentos)) << c.pis;
  }
  int registros32 = 0;
  for (const QByteArray& linha : l) registros32 += linha.startsWith("32") ? 1 : 0;
  EXPECT_EQ(registros32, 6);
}

// A worker paid nothing in the month is still declared when his leave or
// his return falls in it: record 30 without pay, then his movements.
TEST_F(EmpresaDeFevereiro, SefipDeclaraQuemSoTeveMovimentacaoNoMes) {
  const QString zera = QStringLiteral(
      "UPDATE MOVTO2 SET REMUNERACAO = ?, FGTSNORBAS = ? WHERE COMPETENCIA = '202402' AND IDFUNCIONARIO ="
      " (SELECT IDFUNCIONARIO FROM TRABALHADOR WHERE TRIM(CODIGO) = '101')");
  const QString remuneracao = DoMes(QStringLiteral("REMUNERACAO"), "101"), base = DoMes(QStringLiteral("FGTSNORBAS"), "101");
  SqlDeTeste(empresa, zera, {0, 0});
  SqlDeTeste(empresa, QStringLiteral("UPDATE MOVTO3 SET AFASTAMENTO_INI = '2024-02-01', RETORNO = '2024-03-01' WHERE IDMOVTO3 = 900103"));
  const TExecucaoDoZevrel e = Zevfolha({"sefip", pasta, "--competencia", "202402", "--recalcula"});
  SqlDeTeste(empresa, zera, {remuneracao, base});
  SqlDeTeste(empresa, QStringLiteral("UPDATE MOVTO3 SET AFASTAMENTO_INI = '2024-02-05', RETORNO = '2024-02-10' WHERE IDMOVTO3 = 900103"));
  ASSERT_EQ(e.status, 0) << qPrintable(e.erro);
  const QList<QByteArray> l = LinhasDoArquivo(pasta + QStringLiteral("Dados/SEFIPeGRRF/SEFIP.RE"));
  qsizetype i = 0;
  while (i < l.size() && !(l[i].startsWith("30") && Colunas(l[i], 33, 43) == "12034567899")) ++i;
  ASSERT_LT(i + 2, l.size());
  EXPECT_EQ(Colunas(l[i], 168, 182), "000000000000000");
  EXPECT_EQ(Colunas(l[i + 1], 1, 2) + Colunas(l[i + 1], 124, 134), "32X 31012024 ");
  EXPECT_EQ(Colunas(l[i + 2], 1, 2) + Colunas(l[i + 2], 124, 134), "32Z529022024 ");
}

// A leave without its SEFIP code, or with one that is no leave's, stops the
// file naming the worker and the leave.
TEST_F(EmpresaDeFevereiro, AfastamentoSemCodigoDeMovimentacaoRecusaASefip) {
  const QString sefip = pasta + QStringLiteral("Dados/SEFIPeGRRF/SEFIP.RE");
  ASSERT_EQ(Zevfolha({"sefip", pasta, "--competencia", "202402", "--recalcula"}).status, 0);
  const QByteArray antes = Bytes(sefip);
  SqlDeTeste(empresa, QStringLiteral("UPDATE MOVTO3 SET SEFIP_CODMOTAFAST = NULL WHERE IDMOVTO3 = 900101"));
  SqlDeTeste(empresa, QStringLiteral("UPDATE MOVTO3 SET SEFIP_CODMOTAFAST = 'I1' WHERE IDMOVTO3 = 900103"));
  const TExecucaoDoZevrel e = Zevfolha({"sefip", pasta, "--competencia", "202402", "--recalcula"});
  SqlDeTeste(empresa, QStringLiteral("UPDATE MOVTO3 SET SEFIP_CODMOTAFAST = 'P1' WHERE IDMOVTO3 = 900101"));
  SqlDeTeste(empresa, QStringLiteral("UPDATE MOVTO3 SET SEFIP_CODMOTAFAST = 'X' WHERE IDMOVTO3 = 900103"));
  EXPECT_EQ(e.status, 1);
  EXPECT_TRUE(e.erro.contains(QStringLiteral(": código de movimentação do afastamento de 10/02/2024 vazio")))
      << qPrintable(e.erro);
  EXPECT_TRUE(e.erro.contains(QStringLiteral(": código de movimentação do afastamento de 05/02/2024 (I1) inválido")))
      << qPrintable(e.erro);
  EXPECT_EQ(Bytes(sefip), antes);
}

// GRRF record 40: the month's pay on which the FGTS is due (balance and
// 13th), the weekly hours of a 220-hour month and the notice's start.
TEST_F(EmpresaDeFevereiro, GrrfDoDesligado) {
  const TExecucaoDoZevrel e = Zevfolha({"grrf", pasta, "--competencia", "202402", "--trabalhador", "204"});
  ASSERT_EQ(e.status, 0) << qPrintable(e.erro);
  const QList<QByteArray> l = LinhasDoArquivo(pasta + QStringLiteral("Dados/SEFIPeGRRF/GRRF.RE"));
  ASSERT_EQ(l.size(), 4);
  EXPECT_EQ(Colunas(l[0], 218, 219), "SP");
  EXPECT_EQ(Colunas(l[1], 192, 193), "SP");
  EXPECT_EQ(Colunas(l[2], 147, 148), "44");
  EXPECT_EQ(Colunas(l[2], 163, 176), "I11502202401 2");
  EXPECT_EQ(Colunas(l[2], 177, 184), "15022024");
  EXPECT_EQ(Colunas(l[2], 224, 238), "000000000187500");
  EXPECT_EQ(Colunas(l[2], 239, 253), "000000000300000");
}

// The unemployment-insurance file of the dismissed worker: the weekly hours
// of his contract, the months of it inside the last 36, the salaries of the
// three whole months before the dismissal (the dismissal's own month when
// it ends on its last day), oldest first, and whether each of the last six
// months had its salary.
TEST_F(EmpresaDeFevereiro, SeguroDesempregoComHorasMesesESalariosDoRegistro) {
  SqlDeTeste(empresa, QStringLiteral("UPDATE TRABALHADOR SET ENDERECO_BRASIL_DSCLOGRAD = 'RUA B', ENDERECO_BRASIL_UF = 'SP',"
                                     " ENDERECO_BRASIL_CEP = '01002000' WHERE TRIM(CODIGO) = '204'"));
  const struct {
    const char *competencia, *salario;
  } meses[] = {{"202308", "2300.00"}, {"202311", "2400.00"}, {"202312", "2450.00"}};
  int id = 900201;
  for (const auto& m : meses)
    SqlDeTeste(empresa, QStringLiteral("INSERT INTO MOVTO2 (IDMOVTO2, IDFUNCIONARIO, COMPETENCIA, SALARIO) SELECT ?,"
                                       " IDFUNCIONARIO, ?, ? FROM TRABALHADOR WHERE TRIM(CODIGO) = '204'"),
               {id++, QString::fromLatin1(m.competencia), QString::fromLatin1(m.salario)});
  const struct {
    const char *desligamento, *admissao, *semSalario, *esperado;
  } casos[] = {
      {"2024-02-15", "2022-03-01", nullptr, "4400002400000000245000000025000024"},
      {"2024-02-29", "2022-03-01", nullptr, "4400002450000000250000000025000024"},
      {"2024-02-15", "2021-01-10", nullptr, "4400002400000000245000000025000036"},
      {"2024-02-15", "2023-09-01", nullptr, "4400002400000000245000000025000006"},
      {"2024-02-15", "2022-03-01", "202308", "4400002400000000245000000025000024"},
  };
  const char* recebeu[] = {"1", "1", "1", "2", "2"};
  for (size_t i = 0; i < std::size(casos); ++i) {
    const auto& c = casos[i];
    SqlDeTeste(empresa, QStringLiteral("UPDATE TRABALHADOR SET DESLIGAMENTODTDESLIG = ?, ADMISSAO = ? WHERE TRIM(CODIGO) = '204'"),
               {QDate::fromString(QString::fromLatin1(c.desligamento), Qt::ISODate),
                QDate::fromString(QString::fromLatin1(c.admissao), Qt::ISODate)});
    SqlDeTeste(empresa, QStringLiteral("UPDATE MOVTO2 SET SALARIO = 2300.00 WHERE IDMOVTO2 = 900201"));
    if (c.semSalario) SqlDeTeste(empresa, QStringLiteral("UPDATE MOVTO2 SET SALARIO = 0 WHERE IDMOVTO2 = 900201"));
    const TExecucaoDoZevrel e = Zevfolha({"seguro-desemprego", pasta, "--competencia", "202402", "--trabalhador", "204"});
    ASSERT_EQ(e.status, 0) << qPrintable(e.erro);
    const QList<QByteArray> l = LinhasDoArquivo(pasta + QStringLiteral("Dados/SEFIPeGRRF/SeguroDesemp.SD"));
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(Colunas(l[1], 229, 262), QByteArray(c.esperado)) << c.desligamento << " " << c.admissao;
    EXPECT_EQ(Colunas(l[1], 263, 263), QByteArray(recebeu[i])) << c.desligamento << " " << c.admissao;
  }
  SqlDeTeste(empresa, QStringLiteral("DELETE FROM MOVTO2 WHERE IDMOVTO2 >= 900201"));
  SqlDeTeste(empresa, QStringLiteral("UPDATE TRABALHADOR SET DESLIGAMENTODTDESLIG = '2024-02-15', ADMISSAO = '2022-03-01'"
                                     " WHERE TRIM(CODIGO) = '204'"));
}

// The income statement on the cash basis: the year's total is the months'
// pay, the 13th of the termination on its own line.
TEST_F(EmpresaDeFevereiro, InformeSomaOsMesesEDeixaO13APArte) {
  QTemporaryDir saida;
  const QString dados = saida.filePath(QStringLiteral("d"));
  const TExecucaoDoZevrel e = Zevrel({"imprime", pasta, "9", "--de", "01/01/2024", "--ate", "31/12/2024", "--limite",
                                      "1", "--dados", dados});
  ASSERT_EQ(e.status, 0) << qPrintable(e.erro);
  const QList<QStringList> csv = LeCsv(dados + QStringLiteral("/CDSAuxMovDiarioRelatorios.csv"));
  EXPECT_EQ(ValorDoCsv(csv, "CODIGO", "204", "mBCalcJan"), QStringLiteral("2500.00"));
  EXPECT_EQ(ValorDoCsv(csv, "CODIGO", "204", "mBCalcFev"), QStringLiteral("1250.00"));
  EXPECT_EQ(ValorDoCsv(csv, "CODIGO", "204", "mBCalcTotal"), QStringLiteral("3750.00"));
  EXPECT_EQ(ValorDoCsv(csv, "CODIGO", "204", "mBCalc13Sal"), QStringLiteral("625.00"));
}

// The RAIS keeps the indemnified vacation in its own field, out of the
// month's pay, and each year in its own file.
TEST_F(EmpresaDeFevereiro, RaisComFeriasIndenizadasEUmArquivoPorAno) {
  const TExecucaoDoZevrel e = Zevfolha({"rais", pasta, "--ano", "2024"});
  ASSERT_EQ(e.status, 0) << qPrintable(e.erro);
  const QString de2024 = pasta + QStringLiteral("Dados/RAIS/RAIS001_2024.DEC");
  QByteArray carlos;
  for (const QByteArray& l : LinhasDoArquivo(de2024))
    if (l.mid(34, 52).trimmed() == "CARLOS DISPENSADO") carlos = l;
  ASSERT_FALSE(carlos.isEmpty());
  EXPECT_EQ(Colunas(carlos, 163, 180), "000250000000125000");
  EXPECT_EQ(Colunas(carlos, 297, 305), "000300000") << "aviso indenizado";
  EXPECT_EQ(Colunas(carlos, 340, 347), "00277777") << "férias indenizadas";
  const QByteArray bytes = Bytes(de2024);
  ASSERT_EQ(Zevfolha({"rais", pasta, "--ano", "2025"}).status, 0);
  EXPECT_TRUE(QFile::exists(pasta + QStringLiteral("Dados/RAIS/RAIS001_2025.DEC")));
  EXPECT_EQ(Bytes(de2024), bytes);
}

// The termination printout gives the cause's code beside its text.
TEST_F(EmpresaDeFevereiro, TermoDeRescisaoComOCodigoDaCausa) {
  QTemporaryDir saida;
  const QString arquivo = saida.filePath(QStringLiteral("termo.txt"));
  SqlDeTeste(empresa, QStringLiteral("UPDATE TRABALHADOR SET TXTCAUSDESLIG = 'DISPENSA SEM JUSTA CAUSA' WHERE TRIM(CODIGO) = '204'"));
  const TExecucaoDoZevrel e = Zevrel({"imprime", pasta, "104", "--trabalhadores", "204", "--competencia", "202402",
                                      "--saida", arquivo});
  ASSERT_EQ(e.status, 0) << qPrintable(e.erro);
  QFile termo(arquivo);
  ASSERT_TRUE(termo.open(QIODevice::ReadOnly));
  const QString texto = QString::fromUtf8(termo.readAll());
  EXPECT_TRUE(texto.contains(QStringLiteral("Causa do afastamento: SJ2 DISPENSA SEM JUSTA CAUSA"))) << qPrintable(texto);
}

// The printouts of zevfolha need no display: run with no platform chosen
// and no X server, each writes its PDF and ends well.
TEST_F(EmpresaDeFevereiro, RelatorioDaSefipEDaRaisSemTela) {
  QTemporaryDir saida;
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.remove(QStringLiteral("QT_QPA_PLATFORM"));
  ambiente.remove(QStringLiteral("DISPLAY"));
  ambiente.remove(QStringLiteral("WAYLAND_DISPLAY"));
  const QStringList pedidos[] = {
      {"sefip", pasta, "--competencia", "202402", "--recalcula", "--relatorio", saida.filePath(QStringLiteral("sefip.pdf"))},
      {"rais", pasta, "--ano", "2024", "--relatorio", saida.filePath(QStringLiteral("rais.pdf"))}};
  for (const QStringList& argumentos : pedidos) {
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    processo.start(QStringLiteral(ZEVFOLHA), argumentos);
    ASSERT_TRUE(processo.waitForFinished(180000));
    EXPECT_EQ(processo.exitStatus(), QProcess::NormalExit) << qPrintable(argumentos.first());
    EXPECT_EQ(processo.exitCode(), 0) << processo.readAllStandardError().constData()
                                      << processo.readAllStandardOutput().constData();
    QFile pdf(argumentos.last());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << qPrintable(argumentos.last());
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-")) << qPrintable(argumentos.last());
  }
}

// What the files need and the registers leave empty stops them before any
// line, each field named.
TEST_F(EmpresaDeFevereiro, ArquivosRecusamCamposObrigatoriosVazios) {
  const QString sefip = pasta + QStringLiteral("Dados/SEFIPeGRRF/SEFIP.RE");
  ASSERT_EQ(Zevfolha({"sefip", pasta, "--competencia", "202402", "--recalcula"}).status, 0);
  const QByteArray antes = Bytes(sefip);
  SqlDeTeste(empresa, QStringLiteral("UPDATE CADEMP SET ESTADO = NULL, RESPUF = NULL"));
  SqlDeTeste(empresa, QStringLiteral("UPDATE TRABALHADOR SET CELETISTDTOPCFGTS = NULL, SEFIP_CODMOTAFAST = NULL,"
                                     " AVISPREVIO = NULL WHERE TRIM(CODIGO) = '204'"));
  TExecucaoDoZevrel e = Zevfolha({"sefip", pasta, "--competencia", "202402", "--recalcula"});
  EXPECT_EQ(e.status, 1);
  for (const char* problema : {"Erro: empresa 001: UF vazio", "Erro: responsável: UF vazio",
                               "Erro: funcionário 204 CARLOS DISPENSADO: data de opção pelo FGTS vazia",
                               "Erro: funcionário 204 CARLOS DISPENSADO: código de movimentação vazio"})
    EXPECT_TRUE(e.erro.contains(QString::fromUtf8(problema))) << problema << "\n" << qPrintable(e.erro);
  EXPECT_EQ(Bytes(sefip), antes);
  e = Zevfolha({"grrf", pasta, "--competencia", "202402", "--trabalhador", "204"});
  EXPECT_EQ(e.status, 1);
  EXPECT_TRUE(e.erro.contains(QStringLiteral("Erro: funcionário 204 CARLOS DISPENSADO: data do aviso prévio vazia")))
      << qPrintable(e.erro);
  SqlDeTeste(empresa, QStringLiteral("UPDATE TRABALHADOR SET RAIS_VINCULO = NULL WHERE TRIM(CODIGO) = '204'"));
  e = Zevfolha({"rais", pasta, "--ano", "2024"});
  EXPECT_EQ(e.status, 1);
  EXPECT_TRUE(e.erro.contains(QStringLiteral("Erro: funcionário 204 CARLOS DISPENSADO: tipo de vínculo vazio")))
      << qPrintable(e.erro);
  SqlDeTeste(empresa, QStringLiteral("UPDATE TRABALHADOR SET RAIS_VINCULO = '10' WHERE TRIM(CODIGO) = '204'"));
  SqlDeTeste(empresa, QStringLiteral("UPDATE CADEMP SET ESTADO = 'SP', RESPUF = 'SP'"));
  SqlDeTeste(empresa, QStringLiteral("UPDATE TRABALHADOR SET CELETISTDTOPCFGTS = ADMISSAO, SEFIP_CODMOTAFAST = 'I1',"
                                     " AVISPREVIO = '2024-02-15' WHERE TRIM(CODIGO) = '204'"));
}

// The records of a CSV zevrel wrote, quoted fields (a calculation's memory
// spans lines) read whole.
QList<QStringList> RegistrosDoCsv(const QString& arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QString texto = QString::fromUtf8(f.readAll());
  QList<QStringList> registros;
  QStringList registro;
  QString campo;
  bool aspas = false;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto.at(i);
    if (aspas) {
      if (c == QLatin1Char('"') && i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('"'))
        campo += texto.at(++i);
      else if (c == QLatin1Char('"'))
        aspas = false;
      else
        campo += c;
    } else if (c == QLatin1Char('"')) {
      aspas = true;
    } else if (c == QLatin1Char(';')) {
      registro << campo;
      campo.clear();
    } else if (c == QLatin1Char('\n')) {
      registro << campo;
      registros << registro;
      registro.clear();
      campo.clear();
    } else if (c != QLatin1Char('\r')) {
      campo += c;
    }
  }
  if (!campo.isEmpty() || !registro.isEmpty()) registros << (registro << campo);
  return registros;
}

// One vacation, one net amount: enjoyed from 01/02/2024 to 01/03/2024 and
// paid double on 30/01, its receipt, its payment row (which the S-1210
// carries) and its payment month agree, with the social security of both
// months and the income tax withheld in January by January's bands.
TEST(FeriasPagasEmJaneiro, ReciboPagamentoEMesDoPagamentoComUmSoLiquido) {
  QTemporaryDir dir;
  const QString pasta = CriaFolhaDeTesteEm(dir);
  const QString empresa = BancoDaEmpresa(pasta);
  SqlDeTeste(pasta + QStringLiteral("ZEV.FDB"),
             QStringLiteral("INSERT INTO TABELA1 (IDTABELA1, DATA, TIPO, FAIXA, TETO, PERCENTUAL, DEDUCAO, DEPENDENTE, "
                            "TETOFINAL) SELECT IDTABELA1 + 100000, '2024-03-31', TIPO, FAIXA, TETO, PERCENTUAL, DEDUCAO, "
                            "DEPENDENTE, TETOFINAL FROM TABELA1 WHERE DATA = '2024-02-29'"));
  QFile eventos(pasta + QStringLiteral("ferias.csv"));
  ASSERT_TRUE(eventos.open(QIODevice::WriteOnly));
  eventos.write("CODIGO;DESCRICAO;TIPO;COEFICIENTE;INSS;IRRF;FGTS;FORMULA\n"
                "809;FERIAS;P;V;S;S;S;_SAL_MENSAL/30*_QUANTIDADE\n"
                "905;TERCO DE FERIAS;P;V;S;S;S;({809})/3\n");
  eventos.close();
  ASSERT_TRUE(CalculaComZevfolha(pasta, {"--eventos", pasta + "ferias.csv", "--codigo", "105", "--salario", "4000.00",
                                         "--competencia", "202402", "--tipo", "F", "--aquisitivo", "01/02/2022", "--gozo",
                                         "01/02/2024-01/03/2024"}));
  const TExecucaoDoZevrel t = Zevfolha({"transporta", pasta, "--codigo", "105", "--competencia", "202402"});
  ASSERT_EQ(t.status, 0) << qPrintable(t.erro);
  SqlDeTeste(empresa, QStringLiteral("UPDATE TRABALHADOR SET CPFTRAB = '52998224725', CATNOFGTS = '01' WHERE TRIM(CODIGO) = '105'"));

  const TExecucaoDoZevrel p = Zevfolha({"pagamentos", pasta, "--competencia", "202401"});
  ASSERT_EQ(p.status, 0) << qPrintable(p.erro);
  QStringList pagamentos;
  for (const QString& linha : p.Linhas())
    if (linha.startsWith(QLatin1String("105;"))) pagamentos << linha;
  ASSERT_EQ(pagamentos.size(), 1) << qPrintable(p.saida);
  EXPECT_TRUE(pagamentos.first().startsWith(QLatin1String("105;52998224725;G;1;30/01/2024;2024-01;")))
      << qPrintable(pagamentos.first());
  const QString liquido = pagamentos.first().section(QLatin1Char(';'), 6, 6);
  const QString doTrabalhador = QStringLiteral(
      " FROM MOVTO1 M JOIN TRABALHADOR T ON T.IDFUNCIONARIO = M.IDFUNCIONARIO WHERE TRIM(T.CODIGO) = '105' AND ");
  EXPECT_EQ(SqlDeTeste(empresa, QStringLiteral("SELECT CAST(SUM(CASE WHEN M.TIPO = 'D' THEN -M.VALOR ELSE M.VALOR END) "
                                               "AS NUMERIC(18,2))") +
                                    doTrabalhador + QStringLiteral("M.TIPOMOVTO = 'G' AND M.TIPO IN ('S', 'P', 'D')")),
            QStringList{liquido});
  EXPECT_EQ(SqlDeTeste(empresa, QStringLiteral("SELECT CAST(P.DETPGTOFL_VRLIQ AS VARCHAR(20)) FROM MOVTO4 P JOIN TRABALHADOR T"
                                               " ON T.IDFUNCIONARIO = P.IDFUNCIONARIO WHERE TRIM(T.CODIGO) = '105'")),
            QStringList{liquido});

  // The receipt: every entry of the vacation, its social security of March too.
  QTemporaryDir saida;
  const QString dados = saida.filePath(QStringLiteral("d"));
  const TExecucaoDoZevrel r = Zevrel({"imprime", pasta, "102", "--competencia", "202402", "--trabalhadores", "105",
                                      "--dados", dados});
  ASSERT_EQ(r.status, 0) << qPrintable(r.erro);
  const QList<QStringList> csv = RegistrosDoCsv(dados + QStringLiteral("/CDSAuxMovDiarioRelatorios.csv"));
  ASSERT_FALSE(csv.isEmpty());
  const qsizetype evento = csv.first().indexOf(QStringLiteral("Evento")),
                  tipo = csv.first().indexOf(QStringLiteral("TIPO")), valor = csv.first().indexOf(QStringLiteral("VALOR"));
  ASSERT_TRUE(evento >= 0 && tipo >= 0 && valor >= 0) << qPrintable(csv.first().join(';'));
  qint64 centavos = 0;
  QStringList inss;
  for (qsizetype i = 1; i < csv.size(); ++i) {
    const qint64 v = qRound64(csv.at(i).value(valor).toDouble() * 100);
    const QString k = csv.at(i).value(tipo).trimmed();
    if (k == QLatin1String("D"))
      centavos -= v;
    else if (k == QLatin1String("P") || k == QLatin1String("S"))
      centavos += v;
    if (csv.at(i).value(evento) == QLatin1String("923")) inss << csv.at(i).value(valor);
  }
  EXPECT_EQ(inss, QStringList({"908.85", "26.66"}));
  EXPECT_EQ(QString::number(centavos / 100.0, 'f', 2), liquido);
  // The vacation and its double (809, 811: 4 000,00 each) with their thirds
  // (905, 906: 1 333,33 each, every entry rounded to the cent) make
  // 10 666,66; less INSS 935,51 and January's IRRF 1 791,11.
  EXPECT_EQ(liquido, QStringLiteral("7940.04"));

  // The income statement with January's pay: the vacation counted once, in
  // the month it was paid.
  ASSERT_TRUE(CalculaComZevfolha(pasta, {"--competencia", "202401", "--codigo", "105", "--salario", "4000.00",
                                         "--lancamento", "1=4000.00"}));
  const QString informe = saida.filePath(QStringLiteral("informe"));
  const TExecucaoDoZevrel i = Zevrel({"imprime", pasta, "9", "--de", "01/01/2024", "--ate", "31/12/2024", "--limite",
                                      "1", "--dados", informe});
  ASSERT_EQ(i.status, 0) << qPrintable(i.erro);
  const QList<QStringList> meses = LeCsv(informe + QStringLiteral("/CDSAuxMovDiarioRelatorios.csv"));
  EXPECT_EQ(ValorDoCsv(meses, "CODIGO", "105", "mBCalcJan"), QStringLiteral("14666.66"));
  EXPECT_EQ(ValorDoCsv(meses, "CODIGO", "105", "mBCalcFev"), QStringLiteral("0.00"));
  EXPECT_EQ(ValorDoCsv(meses, "CODIGO", "105", "mBCalcTotal"), QStringLiteral("14666.66"));
}

}  // namespace

namespace {

// The line of a zevrel output that starts with `coluna;`, after it.
QString ColunaDe(const TExecucaoDoZevrel& e, const char* coluna) {
  const QString inicio = QString::fromLatin1(coluna) + QLatin1Char(';');
  for (const QString& linha : e.Linhas())
    if (linha.startsWith(inicio)) return linha.mid(inicio.size());
  return QStringLiteral("<ausente>");
}

}  // namespace

// An older base may hold, beside 204's termination of 15/02/2024, a normal
// February of his: the guide, the SEFIP, the income statement, the payments,
// the S-1200 and the S-1210 read his termination alone, with the figures the
// month has without that normal month, and each says which month it left out.
TEST(MesNormalDoDesligado, CadaLeituraDoMesLevaSoARescisaoEDizOQueDeixou) {
  QTemporaryDir dir;
  const QString pasta = CriaEmpresaDeFevereiroEm(dir);
  const QString empresa = BancoDaEmpresa(pasta);
  const TExecucaoDoZevrel normal = Zevfolha({"calcula", pasta, "--codigo", "204", "--competencia", "202402",
                                             "--trabalhados", "15", "--lancamento", "1=1250.00"});
  ASSERT_EQ(normal.status, 0) << qPrintable(normal.erro);
  const QString deixado = QStringLiteral(
      "Funcionario 204: folha normal de 02/2024 deixada de fora: desligado em 15/02/2024 (rescisão calculada)");

  const TExecucaoDoZevrel gps = Zevrel({"gps", pasta, "--periodo", "02/2024", "--numero", "2"});
  ASSERT_EQ(gps.status, 0) << qPrintable(gps.erro);
  EXPECT_TRUE(gps.erro.contains(deixado)) << qPrintable(gps.erro);
  for (const auto& [coluna, valor] : {std::pair{"VLRFOLHA", "12787.00"}, std::pair{"VLRDESCONTSEGURADOS", "1137.96"},
                                      std::pair{"VLRDEDUCFPAS", "124.08"}, std::pair{"VLRLIQUIDO", "4696.53"}})
    EXPECT_EQ(ColunaDe(gps, coluna), QString::fromLatin1(valor)) << coluna;

  const TExecucaoDoZevrel sefip = Zevfolha({"sefip", pasta, "--competencia", "202402", "--recalcula"});
  ASSERT_EQ(sefip.status, 0) << qPrintable(sefip.erro);
  EXPECT_TRUE(sefip.erro.contains(deixado)) << qPrintable(sefip.erro);
  QByteArray r30;
  for (const QByteArray& l : LinhasDoArquivo(pasta + QStringLiteral("Dados/SEFIPeGRRF/SEFIP.RE")))
    if (l.startsWith("30") && l.mid(53, 70).trimmed() == "CARLOS DISPENSADO") r30 = l;
  EXPECT_EQ(Colunas(r30, 168, 182), "000000000125000") << "saldo de salário, sem o mês normal";

  QTemporaryDir saida;
  const QString dados = saida.filePath(QStringLiteral("d"));
  const TExecucaoDoZevrel informe = Zevrel({"imprime", pasta, "9", "--de", "01/01/2024", "--ate", "31/12/2024",
                                            "--limite", "1", "--dados", dados});
  ASSERT_EQ(informe.status, 0) << qPrintable(informe.erro);
  EXPECT_TRUE(informe.erro.contains(deixado)) << qPrintable(informe.erro);
  EXPECT_EQ(ValorDoCsv(LeCsv(dados + QStringLiteral("/CDSAuxMovDiarioRelatorios.csv")), "CODIGO", "204", "mBCalcFev"),
            QStringLiteral("1250.00"));

  const TExecucaoDoZevrel pagos = Zevfolha({"pagamentos", pasta, "--competencia", "202402"});
  ASSERT_EQ(pagos.status, 0) << qPrintable(pagos.erro);
  EXPECT_TRUE(pagos.erro.contains(deixado)) << qPrintable(pagos.erro);
  QStringList do204;
  for (const QString& linha : pagos.Linhas())
    if (linha.startsWith(QLatin1String("204;"))) do204 << linha.section(QLatin1Char(';'), 2, 2);
  EXPECT_EQ(do204, QStringList{"R"}) << qPrintable(pagos.saida);

  const TExecucaoDoZevrel s1200 = Zevdb({"esocial-gera", pasta, "001", "S-1200", "202402", "--codigo", "204"});
  EXPECT_TRUE(s1200.erro.contains(QStringLiteral("LOG: O000 ") + deixado)) << qPrintable(s1200.erro);
  EXPECT_FALSE(s1200.saida.contains(QStringLiteral("S-1200;"))) << qPrintable(s1200.saida);

  // The normal payment an earlier run wrote, still waiting for the eSocial.
  SqlDeTeste(empresa, QStringLiteral("INSERT INTO MOVTO4 (IDMOVTO4, IDFUNCIONARIO, CPFBENEF, INFOPGTO_DTPGTO, "
                                     "INFOPGTO_TPPGTO, DETPGTOFL_PERREF, DETPGTOFL_IDEDMDEV, DETPGTOFL_VRLIQ, "
                                     "ESOCIALSTATUS) SELECT 990001, IDFUNCIONARIO, CPFTRAB, '2024-02-29', '1', "
                                     "'2024-02', 'N', 1000, '1' FROM TRABALHADOR WHERE TRIM(CODIGO) = '204'"));
  const TExecucaoDoZevrel s1210 = Zevdb({"esocial-gera", pasta, "001", "S-1210", "202402", "--codigo", "204"});
  EXPECT_TRUE(s1210.erro.contains(deixado)) << qPrintable(s1210.erro);
  EXPECT_EQ(SqlDeTeste(empresa, QStringLiteral("SELECT ESOCIALSTATUS FROM MOVTO4 WHERE IDMOVTO4 = 990001")),
            QStringList{"1"});
}
