#include <gtest/gtest.h>

#include <QProcess>

namespace {

struct TExecucao {
  int status = -1;
  QString saida;
  QString erro;
};

TExecucao Zevfolha(const QStringList& argumentos) {
  QProcess processo;
  processo.start(QStringLiteral(ZEVFOLHA), argumentos);
  TExecucao execucao;
  if (!processo.waitForFinished(60000) || processo.exitStatus() != QProcess::NormalExit) return execucao;
  execucao.status = processo.exitCode();
  execucao.saida = QString::fromUtf8(processo.readAllStandardOutput());
  execucao.erro = QString::fromUtf8(processo.readAllStandardError());
  return execucao;
}

TEST(ZevfolhaCompetencia, ImprimeOPeriodoDoMesComoOControladorDefine) {
  struct Caso {
    QStringList argumentos;
    const char* linha;
  };
  for (const Caso& c : {
           Caso{{"202312", "3"}, "202312;01/12/2023;20/12/2023;3;D;D;1320.00"},
           Caso{{"202312"}, "202312;01/12/2023;31/12/2023;5;N;N;1320.00"},
           Caso{{"202401", "4"}, "202401;01/01/2024;31/01/2024;4;R;N;1412.00"},
           Caso{{"202401", "9"}, "202401;01/01/2024;31/01/2024;4;N;N;1412.00"},
           Caso{{"202401", "-1"}, "202401;01/01/2024;31/01/2024;4;N;N;1412.00"},
           Caso{{"202002", "2"}, "202002;01/02/2020;29/02/2020;4;G;G;1045.00"},
       }) {
    const TExecucao execucao = Zevfolha(QStringList{"competencia"} + c.argumentos);
    EXPECT_EQ(execucao.status, 0) << qPrintable(c.argumentos.join(' '));
    EXPECT_EQ(execucao.saida, QString::fromLatin1(c.linha) + '\n') << qPrintable(c.argumentos.join(' '));
    EXPECT_TRUE(execucao.erro.isEmpty()) << qPrintable(execucao.erro);
  }
}

TEST(ZevfolhaCompetencia, ErroVaiParaOErroPadraoComStatus1) {
  struct Caso {
    QStringList argumentos;
    const char* mensagem;
  };
  for (const Caso& c : {
           Caso{{"202413"}, "zevfolha: '01/13/2024' não é uma data válida\n"},
           Caso{{"202400"}, "zevfolha: '01/00/2024' não é uma data válida\n"},
           Caso{{""}, "zevfolha: '01//' não é uma data válida\n"},
           Caso{{"2024"}, "zevfolha: '01//2024' não é uma data válida\n"},
           Caso{{"abcdef"}, "zevfolha: '01/ef/abcd' não é uma data válida\n"},
           Caso{{"202401", "x"}, "zevfolha: índice de tipo de movimento inválido: x\n"},
           // The zero date's month, and those before it, are no payroll month.
           Caso{{"189912"}, "zevfolha: \"189912\" é anterior a 01/1900\n"},
           Caso{{"188005"}, "zevfolha: \"188005\" é anterior a 01/1900\n"},
       }) {
    const TExecucao execucao = Zevfolha(QStringList{"competencia"} + c.argumentos);
    EXPECT_EQ(execucao.status, 1) << qPrintable(c.argumentos.join(' '));
    EXPECT_TRUE(execucao.saida.isEmpty()) << qPrintable(execucao.saida);
    EXPECT_EQ(execucao.erro, QString::fromUtf8(c.mensagem)) << qPrintable(c.argumentos.join(' '));
  }
  EXPECT_EQ(Zevfolha({"competencia"}).status, 2);
  EXPECT_EQ(Zevfolha({"competencia", "202401", "1", "2"}).status, 2);
}

}  // namespace
