#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "ArquivosLegaisDeTeste.h"
#include "ContabilidadeDeTeste.h"
#include "EmpresaDeFevereiroDeTeste.h"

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
  int movimentos = 0;
  for (const QByteArray& linha : l) movimentos += linha.startsWith("32") ? 1 : 0;
  EXPECT_EQ(movimentos, 1) << "só o desligado tem movimentação";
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

}  // namespace
