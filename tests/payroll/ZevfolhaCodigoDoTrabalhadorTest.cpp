// The tools find a worker by his code as the entry screen does, and make
// one only when asked, coded as the register codes them.
#include <gtest/gtest.h>

#include "FolhaPeloZevfolha.h"

namespace {

using ZevfolhaCodigoDoTrabalhador = TFolhaPeloZevfolha;

// Worker 1 is "    1-9", the program's own format; worker 2 an older
// calcula stored as "00002". Every form of their codes reaches them, none
// makes a second worker, and a code nobody has is made only when asked.
TEST_F(ZevfolhaCodigoDoTrabalhador, AchaOTrabalhadorPeloCodigoDoCadastroENaoCriaOutro) {
  Trabalhador("1", {}, "1");
  Linhas("INSERT INTO TRABALHADOR (IDFUNCIONARIO, CODIGO, NOME, CATNOFGTS, ADMISSAO, ICONTRREMUNERACAOVRSALFX, "
         "CARGAHORA, CARGADIA, EVENTOSMENSAIS) VALUES (5002, '00002', 'ANTIGO', '01', '2020-01-01', 2000, 220, 30, '1') "
         "RETURNING CODIGO");
  const QString trabalhadores = "SELECT CODIGO FROM TRABALHADOR ORDER BY CODIGO";
  ASSERT_EQ(Linhas(trabalhadores), (QStringList{"    1-9", "00002"}));
  const QString salarios = "SELECT T.CODIGO || '=' || M.VALOR FROM MOVTO1 M JOIN TRABALHADOR T ON T.IDFUNCIONARIO = "
                           "M.IDFUNCIONARIO JOIN EVENTOS E ON E.IDEVENTO = M.IDEVENTO WHERE M.COMPETENCIA = '202402' "
                           "AND E.CODIGO = 1 ORDER BY T.CODIGO";

  // "1" is worker 1 without his digit; "27" is 2-7, the older worker 2 —
  // found even when asked to make a worker.
  const TExecucao semDigito =
      Zevfolha({"calcula", Pasta(), "--codigo", "1", "--competencia", "202402", "--lancamento", "1"});
  ASSERT_EQ(semDigito.status, 0) << qPrintable(semDigito.erro);
  const TExecucao antigo = Zevfolha({"calcula", Pasta(), "--cria-trabalhador", "--codigo", "27", "--competencia",
                                     "202402", "--lancamento", "1"});
  ASSERT_EQ(antigo.status, 0) << qPrintable(antigo.erro);
  EXPECT_EQ(Linhas(trabalhadores), (QStringList{"    1-9", "00002"}));
  // Each month is its worker's: his own salary.
  EXPECT_EQ(Linhas(salarios), (QStringList{"    1-9=3000.00", "00002=2000.00"}));

  // A code nobody has: refused without the option, nothing made.
  const TExecucao semOpcao =
      Zevfolha({"calcula", Pasta(), "--codigo", "42", "--competencia", "202402", "--lancamento", "1=3000.00"});
  EXPECT_EQ(semOpcao.status, 1);
  EXPECT_EQ(semOpcao.erro, "zevfolha: o trabalhador 42 não está cadastrado (--cria-trabalhador o cadastra)\n");
  const TExecucao digitoErrado = Zevfolha({"calcula", Pasta(), "--cria-trabalhador", "--codigo", "42-5",
                                           "--competencia", "202402", "--lancamento", "1=3000.00"});
  EXPECT_EQ(digitoErrado.status, 1);
  EXPECT_EQ(digitoErrado.erro, "zevfolha: --codigo: o dígito de 42-5 não confere (42-6)\n");
  EXPECT_EQ(Linhas(trabalhadores), (QStringList{"    1-9", "00002"}));

  // Asked: the register's format, and the counter past his number.
  const TExecucao novo = Zevfolha({"calcula", Pasta(), "--cria-trabalhador", "--codigo", "42", "--competencia",
                                   "202402", "--lancamento", "1=3000.00"});
  ASSERT_EQ(novo.status, 0) << qPrintable(novo.erro);
  EXPECT_EQ(Linhas(trabalhadores), (QStringList{"    1-9", "   42-6", "00002"}));
  EXPECT_EQ(Linhas("SELECT DISTINCT ULTIMOCODIGO FROM CADEMP"), QStringList{"   42"});

  // The run finds them the same way and prints their codes as stored.
  const TExecucao gera =
      Zevfolha({"gera", Pasta(), "--competencia", "202402", "--trabalhadores", "19,2,42-6"});
  ASSERT_EQ(gera.status, 0) << qPrintable(gera.erro);
  EXPECT_TRUE(Linha(gera, "1-9;").startsWith("1-9;N;gerado;")) << qPrintable(gera.linhas.join('\n'));
  EXPECT_TRUE(Linha(gera, "00002;").startsWith("00002;N;gerado;")) << qPrintable(gera.linhas.join('\n'));
  EXPECT_TRUE(Linha(gera, "42-6;").startsWith("42-6;N;gerado;")) << qPrintable(gera.linhas.join('\n'));
  EXPECT_TRUE(Linha(gera, "TOTAL;").startsWith("TOTAL;3;3;0;0;")) << qPrintable(gera.linhas.join('\n'));
}

}  // namespace
