#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ArquivosLegaisDeTeste.h"
#include "ContabilidadeDeTeste.h"

namespace {

// The unemployment-insurance file of the same worker.
void ConfereSeguroDesemprego(const QString& pasta) {
  const QString arquivo = pasta + QStringLiteral("Dados/SEFIPeGRRF/SeguroDesemp.SD");
  const TExecucaoDoZevrel e = Zevfolha({"seguro-desemprego", pasta, "--competencia", "202402", "--trabalhador", "201"});
  ASSERT_EQ(e.status, 0) << qPrintable(e.erro);
  EXPECT_EQ(e.Linhas().last(), QStringLiteral("ARQUIVO;") + QDir(arquivo).absolutePath() + QStringLiteral(";3"));
  const QByteArray bytes = Bytes(arquivo);
  EXPECT_EQ(bytes.size(), 904) << "três linhas de 300 e CR LF só entre elas";
  EXPECT_FALSE(bytes.endsWith('\n'));
  const QList<QByteArray> l = LinhasDoArquivo(arquivo);
  ASSERT_EQ(l.size(), 3);
  EXPECT_EQ(Colunas(l[0], 1, 20), "00111222333000181001");
  EXPECT_EQ(Colunas(l[1], 196, 201), "411005");
  EXPECT_EQ(Colunas(l[1], 210, 217), "01022024");
  // Dismissed on 01/02: the three whole months before it are November,
  // December and January; the payroll here holds January alone, the two
  // others take the register's contract salary, and the user is told.
  EXPECT_EQ(Colunas(l[1], 231, 260), "000030000000003000000000290000");
  for (const char* mes : {"11/2023", "12/2023"})
    EXPECT_TRUE(e.erro.contains(QStringLiteral("MENSAGEM: Atenção: funcionário 201 MARIA APARECIDA: sem folha de %1;"
                                               " vai o salário do cadastro, 3000,00.")
                                    .arg(QLatin1String(mes))))
        << mes << qPrintable(e.erro);
  EXPECT_EQ(Colunas(l[1], 229, 230), "44") << "220 horas no mês";
  EXPECT_EQ(Colunas(l[1], 261, 263), "361") << "admitida em 2019: 36 meses e os seis últimos salários";
  EXPECT_EQ(Colunas(l[1], 264, 264), "1");
  EXPECT_EQ(Colunas(l[1], 265, 272), "00112343") << "banco, agência 1234 e o seu dígito pelo módulo 11";
  EXPECT_EQ(Colunas(l[2], 1, 7), "9900001");

  const TExecucaoDoZevrel ativo =
      Zevfolha({"seguro-desemprego", pasta, "--competencia", "202402", "--trabalhador", "101"});
  EXPECT_EQ(ativo.status, 1);
  EXPECT_TRUE(ativo.erro.contains(QStringLiteral("101 JOSÉ DA CONCEIÇÃO: data de desligamento vazia")));
  EXPECT_TRUE(ativo.erro.contains(QStringLiteral("101 JOSÉ DA CONCEIÇÃO: endereço vazio"))) << qPrintable(ativo.erro);
  EXPECT_EQ(Bytes(arquivo), bytes);

  // Without a contract salary either, the months the payroll lacks are
  // refused by name; the branch's digit typed in the register is kept.
  const QString empresa = BancoDaEmpresa(pasta);
  SqlDeTeste(empresa, QStringLiteral("UPDATE TRABALHADOR SET ICONTRREMUNERACAOVRSALFX = 0 WHERE TRIM(CODIGO) = '201'"));
  const TExecucaoDoZevrel semSalario =
      Zevfolha({"seguro-desemprego", pasta, "--competencia", "202402", "--trabalhador", "201"});
  EXPECT_EQ(semSalario.status, 1);
  for (const char* mes : {"11/2023", "12/2023"})
    EXPECT_TRUE(semSalario.erro.contains(
        QStringLiteral("Erro: funcionário 201 MARIA APARECIDA: salário de %1 (sem folha e sem salário no cadastro) vazio")
            .arg(QLatin1String(mes))))
        << mes << qPrintable(semSalario.erro);
  EXPECT_EQ(Bytes(arquivo), bytes);
  SqlDeTeste(empresa, QStringLiteral("UPDATE TRABALHADOR SET ICONTRREMUNERACAOVRSALFX = 3000, AGENCIA = '0019-X'"
                                     " WHERE TRIM(CODIGO) = '201'"));
  ASSERT_EQ(Zevfolha({"seguro-desemprego", pasta, "--competencia", "202402", "--trabalhador", "201"}).status, 0);
  EXPECT_EQ(Colunas(LinhasDoArquivo(arquivo).value(1), 268, 272), "0019X");
}

}  // namespace

// Worker 201 dismissed in February 2024 with her notice indemnified
// (ArquivosLegaisDeTeste.h): the termination's entries of events 912 and 914,
// the termination data in her row, her bank account and FGTS balance.
TEST(ArquivoGRRF, ODesligadoViraOsRegistros00_10_40_90) {
  QTemporaryDir dir;
  const QString pasta = CriaAnoDaRAISEm(dir);
  const QString grrf = pasta + QStringLiteral("Dados/SEFIPeGRRF/GRRF.RE");

  const TExecucaoDoZevrel e = Zevfolha({"grrf", pasta, "--competencia", "202402", "--trabalhador", "201"});
  ASSERT_EQ(e.status, 0) << qPrintable(e.erro);
  EXPECT_EQ(e.Linhas().last(), QStringLiteral("ARQUIVO;") + QDir(grrf).absolutePath() + QStringLiteral(";4"));
  const QByteArray bytes = Bytes(grrf);
  EXPECT_EQ(bytes.size(), 4 * 362);
  const QList<QByteArray> l = LinhasDoArquivo(grrf);
  ASSERT_EQ(l.size(), 4);
  QByteArray tipos;
  for (const QByteArray& linha : l) tipos += linha.left(2) + ' ';
  EXPECT_EQ(tipos, QByteArray("00 10 40 90 "));
  EXPECT_EQ(Colunas(l[0], 54, 54), "2");
  EXPECT_EQ(Colunas(l[2], 33, 43), "17012345673");
  EXPECT_EQ(Colunas(l[2], 44, 53), "0102201901");
  EXPECT_EQ(Colunas(l[2], 136, 138), "211") << "SEXO F e instrução 12";
  EXPECT_EQ(Colunas(l[2], 149, 154), "004110");
  EXPECT_EQ(Colunas(l[2], 163, 176), "I10102202401 2");
  EXPECT_EQ(Colunas(l[2], 147, 148), "44") << "220 horas no mês";
  EXPECT_EQ(Colunas(l[2], 177, 184), "01022024") << "aviso indenizado: a data do aviso";
  EXPECT_EQ(Colunas(l[2], 239, 253), "000000000355000") << "912 + 914 da rescisão";
  EXPECT_EQ(Colunas(l[2], 286, 305), "00112340000000123450");
  EXPECT_EQ(Colunas(l[2], 306, 320), "000000001000000");

  // Worker 101 was never dismissed: refused, the file as it was.
  const TExecucaoDoZevrel ativo = Zevfolha({"grrf", pasta, "--competencia", "202402", "--trabalhador", "101"});
  EXPECT_EQ(ativo.status, 1);
  EXPECT_TRUE(ativo.erro.contains(QStringLiteral("Erro: funcionário 101 JOSÉ DA CONCEIÇÃO: data de desligamento vazia")))
      << qPrintable(ativo.erro);
  EXPECT_EQ(Bytes(grrf), bytes);
  const TExecucaoDoZevrel ninguem = Zevfolha({"grrf", pasta, "--competencia", "202402", "--trabalhador", "999"});
  EXPECT_EQ(ninguem.status, 3);
  EXPECT_TRUE(ninguem.erro.contains(QStringLiteral("MENSAGEM: Não há registros para executar!")));
  EXPECT_EQ(Bytes(grrf), bytes);

  ConfereSeguroDesemprego(pasta);
}
