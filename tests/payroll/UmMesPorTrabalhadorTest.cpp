// A worker's month has one header, whoever writes it: the generation and a
// single save started together, a generation that did not end refused by
// what is made from the month, and the verbs that must not make an
// installation or a company by mistake.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "FolhaPeloZevfolha.h"
#include "database/Conexao.h"

namespace {

const char kCpf[] = "52998224725";

class UmMesPorTrabalhador : public TFolhaPeloZevfolha {
 protected:
  // Worker 1 made by calcula, and copies of him up to `quantos`, coded as
  // the register codes them ("   30-0").
  void TrabalhadoresCopiados(int quantos) {
    Trabalhador("1", {"--lancamento", "1=3000.00"}, "1");
    Linhas("UPDATE TRABALHADOR SET CPFTRAB = ? RETURNING CODIGO", {kCpf});
    // A statement that returns no rows: run, not read.
    TConexao conexao(QStringLiteral("copias"));
    conexao.DefineBanco(Banco());
    conexao.DefineCredenciais("SYSDBA", "");
    conexao.Conecta();
    conexao.Executa(
        "EXECUTE BLOCK (QUANTOS INTEGER = ?) AS DECLARE N INTEGER = 2; BEGIN WHILE (N <= QUANTOS) DO BEGIN "
        "INSERT INTO TRABALHADOR (IDFUNCIONARIO, CODIGO, NOME, CATNOFGTS, ADMISSAO, ICONTRREMUNERACAOVRSALFX, "
        "CARGAHORA, CARGADIA, AQUISITIVOFERIAS, EVENTOSMENSAIS, CPFTRAB) SELECT 1000 + :N, LPAD(:N, 5) || '-0', "
        "'TRABALHADOR ' || :N, CATNOFGTS, ADMISSAO, ICONTRREMUNERACAOVRSALFX, CARGAHORA, CARGADIA, "
        "AQUISITIVOFERIAS, EVENTOSMENSAIS, CPFTRAB FROM TRABALHADOR WHERE TRIM(CODIGO) = '1-9'; N = N + 1; END END",
        {quantos});
    ASSERT_EQ(Linhas("SELECT COUNT(*) FROM TRABALHADOR"), QStringList{QString::number(quantos)});
  }
  // February's generation (of the kind the options choose) killed as it
  // reaches its worker number `n`.
  void GeracaoMortaNoTrabalhador(int n, const QStringList& opcoes = {}) {
    const TExecucao morta = Zevfolha(QStringList{"gera", Pasta(), "--competencia", "202402"} + opcoes,
                                     {{"BRISCA_MORRE_NO_TRABALHADOR", QString::number(n)}});
    ASSERT_TRUE(morta.morreu) << qPrintable(morta.erro);
  }
  // February's payments by identifier: "N;240", "M;240".
  QStringList PagamentosPorTipo() const {
    return Linhas("SELECT DETPGTOFL_IDEDMDEV || ';' || COUNT(*) FROM MOVTO4 WHERE DETPGTOFL_PERREF = '2024-02' "
                  "GROUP BY DETPGTOFL_IDEDMDEV ORDER BY 1");
  }
};

// The generation of a month and `calcula` of one of its workers, started
// together each round: every worker ends with one header, his entries once,
// and one payment per type; each process ends done or with the documented
// refusal.
TEST_F(UmMesPorTrabalhador, GeracaoEGravacaoSimultaneasDeixamUmCabecalho) {
  constexpr int kTrabalhadores = 24;
  TrabalhadoresCopiados(kTrabalhadores);
  const QString competencia = "202402";
  for (int rodada = 0; rodada < 2; ++rodada) {
    // Each round begins without the month, so both writers make its headers.
    for (const char* tabela : {"MOVTO4", "MOVTO1", "MOVTO2"})
      Linhas(QString("DELETE FROM %1 WHERE %2")
                 .arg(tabela, QString(tabela) == "MOVTO4" ? "DETPGTOFL_PERREF = '2024-02'" : "COMPETENCIA = '202402'"));
    QProcess geracao, calculo;
    geracao.start(QStringLiteral(ZEVFOLHA), {"gera", Pasta(), "--competencia", competencia});
    calculo.start(QStringLiteral(ZEVFOLHA),
                  {"calcula", Pasta(), "--codigo", "5-0", "--competencia", competencia, "--lancamento", "7"});
    const TExecucao gerada = Termina(geracao), calculada = Termina(calculo);
    EXPECT_EQ(gerada.status, 0) << rodada << qPrintable(gerada.erro);
    EXPECT_TRUE(calculada.status == 0 ||
                (calculada.status == 1 && calculada.erro.contains("Outro usuário está gravando o mês de " + Codigo("5"))))
        << calculada.status << qPrintable(calculada.erro);

    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM MOVTO2 WHERE COMPETENCIA = ?", {competencia}),
              QStringList{QString::number(kTrabalhadores)});
    EXPECT_EQ(Linhas("SELECT IDFUNCIONARIO FROM MOVTO2 WHERE COMPETENCIA = ? GROUP BY IDFUNCIONARIO "
                     "HAVING COUNT(*) > 1",
                     {competencia}),
              QStringList{});
    EXPECT_EQ(Linhas("SELECT M.IDFUNCIONARIO FROM MOVTO1 M JOIN EVENTOS EV ON EV.IDEVENTO = M.IDEVENTO "
                     "WHERE M.COMPETENCIA = ? AND EV.CODIGO = 1 GROUP BY M.IDFUNCIONARIO HAVING COUNT(*) > 1",
                     {competencia}),
              QStringList{});
    const TExecucao pagos = Zevfolha({"pagamentos", Pasta(), "--competencia", competencia});
    ASSERT_EQ(pagos.status, 0) << qPrintable(pagos.erro);
    EXPECT_EQ(Linhas("SELECT COUNT(DISTINCT IDFUNCIONARIO) FROM MOVTO4 WHERE DETPGTOFL_PERREF = ?",
                     {competencia.left(4) + "-" + competencia.mid(4)}),
              QStringList{QString::number(kTrabalhadores)});
    EXPECT_EQ(Linhas("SELECT IDFUNCIONARIO FROM MOVTO4 GROUP BY IDFUNCIONARIO, DETPGTOFL_PERREF, DETPGTOFL_IDEDMDEV "
                     "HAVING COUNT(*) > 1"),
              QStringList{});
  }
}

// A generation killed at its third worker leaves the month marked: payments,
// closing, SEFIP and the eSocial remuneration refuse it naming the run that
// did not end; a new run completes it and they go through.
TEST_F(UmMesPorTrabalhador, GeracaoQueNaoTerminouRecusaOQueDependeDoMes) {
  for (const char* codigo : {"101", "102", "103", "104"}) {
    Trabalhador(codigo, {"--lancamento", "1=3000.00"}, "1");
    Linhas("UPDATE TRABALHADOR SET CPFTRAB = ? WHERE TRIM(CODIGO) = ? RETURNING CODIGO", {kCpf, Codigo(codigo)});
  }
  GeracaoMortaNoTrabalhador(3);
  EXPECT_EQ(Linhas("SELECT SITUACAO || ';' || TOTAL FROM GERACAODAFOLHA WHERE COMPETENCIA = '202402'"),
            QStringList{"I;4"});

  const QStringList recusados[] = {
      {"pagamentos", Pasta(), "--competencia", "202402"},
      {"fecha", Pasta(), "--competencia", "202402"},
      {"sefip", Pasta(), "--competencia", "202402"},
  };
  const QString antes = "SELECT (SELECT COUNT(*) FROM MOVTO4) || ';' || (SELECT COUNT(*) FROM MOVTOSEFIP) || ';' || "
                        "COALESCE((SELECT CAST(BLOQUEIAALTERACOES AS VARCHAR(12)) FROM CADEMP), '') FROM RDB$DATABASE";
  const QStringList estado = Linhas(antes);
  for (const QStringList& argumentos : recusados) {
    const TExecucao e = Zevfolha(argumentos);
    EXPECT_EQ(e.status, 1) << qPrintable(argumentos.first()) << qPrintable(e.erro);
    EXPECT_TRUE(e.erro.contains("A geração de 02/2024 não terminou (")) << qPrintable(e.erro);
    EXPECT_TRUE(e.erro.contains(" de 4 trabalhadores); gere de novo.")) << qPrintable(e.erro);
  }
  const TExecucao remuneracao = Zevdb({"esocial-gera", Pasta(), "001", "S-1200", "202402"});
  EXPECT_EQ(remuneracao.status, 1) << qPrintable(remuneracao.erro);
  EXPECT_TRUE(remuneracao.erro.contains("não terminou")) << qPrintable(remuneracao.erro);
  EXPECT_EQ(Linhas(antes), estado);

  const TExecucao deNovo = Zevfolha({"gera", Pasta(), "--competencia", "202402"});
  ASSERT_EQ(deNovo.status, 0) << qPrintable(deNovo.erro);
  EXPECT_EQ(Linhas("SELECT SITUACAO || ';' || FEITOS || ';' || TOTAL FROM GERACAODAFOLHA WHERE COMPETENCIA = '202402'"),
            QStringList{"C;4;4"});
  const TExecucao pagos = Zevfolha({"pagamentos", Pasta(), "--competencia", "202402"});
  EXPECT_EQ(pagos.status, 0) << qPrintable(pagos.erro);
  const TExecucao fechado = Zevfolha({"fecha", Pasta(), "--competencia", "202402"});
  EXPECT_EQ(fechado.status, 0) << qPrintable(fechado.erro);
}

// A generation killed at its 30th worker of 40, then a single save of one of
// those left (calcula, as the entry screen's): he alone is recorded, and
// payments and closing go on refusing the month, naming the workers left.
TEST_F(UmMesPorTrabalhador, GeracaoMortaEUmaGravacaoSoNaoCompletamOMes) {
  TrabalhadoresCopiados(40);
  GeracaoMortaNoTrabalhador(30);
  const TExecucao uma = Zevfolha({"calcula", Pasta(), "--codigo", "35-0", "--competencia", "202402", "--lancamento",
                                  "1=3000.00"});
  ASSERT_EQ(uma.status, 0) << qPrintable(uma.erro);
  EXPECT_EQ(Linhas("SELECT SITUACAO || ';' || TOTAL FROM GERACAODAFOLHA WHERE COMPETENCIA = '202402'"),
            QStringList{"I;40"});

  const int feitos = Linhas("SELECT COUNT(*) FROM GERACAODOTRABALHADOR WHERE COMPETENCIA = '202402'").value(0).toInt();
  const QStringList deixados =
      Linhas("SELECT TRIM(T.CODIGO) FROM TRABALHADOR T WHERE NOT EXISTS (SELECT 1 FROM GERACAODOTRABALHADOR G WHERE "
             "G.COMPETENCIA = '202402' AND G.IDFUNCIONARIO = T.IDFUNCIONARIO) ORDER BY T.CODIGO");
  ASSERT_GE(deixados.size(), 10) << "the workers from the 30th on were never generated";
  EXPECT_FALSE(deixados.contains("35-0"));
  EXPECT_EQ(feitos + deixados.size(), 40);
  const QString motivo = QString("A geração de 02/2024 não terminou (%1 de 40 trabalhadores); gere de novo. Faltam: %2 "
                                 "e mais %3.")
                             .arg(feitos)
                             .arg(deixados.mid(0, 10).join(", "))
                             .arg(deixados.size() - 10);
  const QString antes = "SELECT (SELECT COUNT(*) FROM MOVTO4) || ';' || "
                        "COALESCE((SELECT CAST(BLOQUEIAALTERACOES AS VARCHAR(12)) FROM CADEMP), '') FROM RDB$DATABASE";
  const QStringList estado = Linhas(antes);
  for (const char* verbo : {"pagamentos", "fecha"}) {
    const TExecucao e = Zevfolha({verbo, Pasta(), "--competencia", "202402"});
    EXPECT_EQ(e.status, 1) << verbo << qPrintable(e.erro);
    EXPECT_TRUE(e.erro.contains(motivo)) << verbo << " " << qPrintable(e.erro) << " <> " << qPrintable(motivo);
  }
  EXPECT_EQ(Linhas(antes), estado);
}

// An advance run over a month whose normal run was killed at its 200th of
// 240 workers neither completes nor restarts the normal month: the payments
// go on refusing it, naming the workers left, until a whole normal run; then
// they pay every worker's normal month and his advance.
TEST_F(UmMesPorTrabalhador, AdiantamentoNaoCompletaOMesNormalPelaMetade) {
  TrabalhadoresCopiados(240);
  GeracaoMortaNoTrabalhador(200);
  const QStringList normal = Linhas("SELECT SITUACAO || ';' || FEITOS || ';' || TOTAL FROM GERACAODAFOLHA WHERE "
                                    "COMPETENCIA = '202402' AND EXECUCAO = 'N'");
  ASSERT_EQ(normal.size(), 1);
  ASSERT_TRUE(normal.first().startsWith("I;")) << qPrintable(normal.first());

  const TExecucao adiantamento =
      Zevfolha({"gera", Pasta(), "--competencia", "202402", "--responde", "S", "--opcao", "adiantamento", "--evento", "7"});
  ASSERT_EQ(adiantamento.status, 0) << qPrintable(adiantamento.erro);
  EXPECT_TRUE(Linha(adiantamento, "TOTAL;").startsWith("TOTAL;240;240;0;0;")) << qPrintable(Linha(adiantamento, "TOTAL;"));
  EXPECT_EQ(Linhas("SELECT SITUACAO || ';' || FEITOS || ';' || TOTAL FROM GERACAODAFOLHA WHERE "
                   "COMPETENCIA = '202402' AND EXECUCAO = 'N'"),
            normal);
  EXPECT_EQ(Linhas("SELECT SITUACAO || ';' || FEITOS || ';' || TOTAL FROM GERACAODAFOLHA WHERE "
                   "COMPETENCIA = '202402' AND EXECUCAO = 'A'"),
            QStringList{"C;240;240"});

  const TExecucao recusados = Zevfolha({"pagamentos", Pasta(), "--competencia", "202402"});
  EXPECT_EQ(recusados.status, 1) << qPrintable(recusados.erro);
  EXPECT_TRUE(recusados.erro.contains("A geração de 02/2024 não terminou (")) << qPrintable(recusados.erro);
  EXPECT_TRUE(recusados.erro.contains(" de 240 trabalhadores); gere de novo. Faltam: ")) << qPrintable(recusados.erro);
  EXPECT_EQ(PagamentosPorTipo(), QStringList{});

  const TExecucao inteira = Zevfolha({"gera", Pasta(), "--competencia", "202402", "--responde", "S"});
  ASSERT_EQ(inteira.status, 0) << qPrintable(inteira.erro);
  const TExecucao pagos = Zevfolha({"pagamentos", Pasta(), "--competencia", "202402"});
  ASSERT_EQ(pagos.status, 0) << qPrintable(pagos.erro);
  EXPECT_EQ(PagamentosPorTipo(), (QStringList{"M;240", "N;240"}));
}

// No other kind of run makes a half normal month whole; a repeat records as
// generated only the workers it wrote, and leaves the others' month as it was.
TEST_F(UmMesPorTrabalhador, NenhumaOutraExecucaoCompletaOMesNormal) {
  TrabalhadoresCopiados(12);
  GeracaoMortaNoTrabalhador(8);
  const QString normal = "SELECT SITUACAO || ';' || FEITOS FROM GERACAODAFOLHA WHERE COMPETENCIA = '202402' AND "
                         "EXECUCAO = 'N'";
  const QStringList antes = Linhas(normal);
  ASSERT_EQ(antes.size(), 1);
  ASSERT_TRUE(antes.first().startsWith("I;")) << qPrintable(antes.first());
  // Worker 1's header aside, which the repeat may write.
  const QString cabecalhos = "SELECT COUNT(*) FROM MOVTO2 M JOIN TRABALHADOR T ON T.IDFUNCIONARIO = M.IDFUNCIONARIO "
                             "WHERE M.COMPETENCIA = '202402' AND T.CODIGO <> '    1-9'";
  const QStringList cabecalhosAntes = Linhas(cabecalhos);
  struct Caso {
    QStringList opcoes;
    const char* execucao;
  };
  const Caso casos[] = {
      {{"--opcao", "repete", "--origem", "202401"}, "R"},
      {{"--opcao", "evento", "--evento", "7"}, "E"},
      {{"--opcao", "13adiantamento", "--evento", "7"}, "D"},
      {{"--opcao", "13final", "--evento", "7"}, "D"},
      {{"--opcao", "completa", "--gera13"}, "D"},
  };
  for (const Caso& c : casos) {
    const TExecucao e = Zevfolha(QStringList{"gera", Pasta(), "--competencia", "202402", "--responde", "S"} + c.opcoes);
    ASSERT_EQ(e.status, 0) << qPrintable(c.opcoes.join(' ')) << qPrintable(e.erro);
    if (QString(c.execucao) == "R") {
      // Only worker 1 has a January to repeat: he alone is generated, and no
      // header is made for the others.
      EXPECT_TRUE(Linha(e, "1-9;").startsWith("1-9;N;gerado;")) << qPrintable(e.linhas.join('\n'));
      EXPECT_TRUE(Linha(e, "12-0;").startsWith("12-0;N;ignorado;")) << qPrintable(e.linhas.join('\n'));
      EXPECT_TRUE(e.erro.contains("IGNORADO: 12-0: nada a repetir de 01/2024")) << qPrintable(e.erro);
      EXPECT_EQ(Linhas(cabecalhos), cabecalhosAntes);
      EXPECT_EQ(Linhas("SELECT TRIM(T.CODIGO) FROM GERACAODOTRABALHADOR G JOIN TRABALHADOR T ON T.IDFUNCIONARIO = "
                       "G.IDFUNCIONARIO WHERE G.COMPETENCIA = '202402' AND G.EXECUCAO = 'R' AND G.SITUACAO = 'G'"),
                QStringList{"1-9"});
    }
    EXPECT_EQ(Linhas("SELECT SITUACAO FROM GERACAODAFOLHA WHERE COMPETENCIA = '202402' AND EXECUCAO = ?",
                     {c.execucao}),
              QStringList{"C"})
        << qPrintable(c.opcoes.join(' '));
    EXPECT_EQ(Linhas(normal), antes) << qPrintable(c.opcoes.join(' '));
    const TExecucao pagos = Zevfolha({"pagamentos", Pasta(), "--competencia", "202402"});
    EXPECT_EQ(pagos.status, 1) << qPrintable(c.opcoes.join(' ')) << qPrintable(pagos.erro);
    EXPECT_TRUE(pagos.erro.contains("A geração de 02/2024 não terminou")) << qPrintable(pagos.erro);
  }
}

// An advance run killed over a complete normal month reopens nothing: the
// month's normal payments are made, the advance's wait for its run to end
// (told, naming the workers left), and a whole advance run pays them.
TEST_F(UmMesPorTrabalhador, AdiantamentoPelaMetadeNaoRecusaOsPagamentosNormais) {
  TrabalhadoresCopiados(6);
  ASSERT_EQ(Zevfolha({"gera", Pasta(), "--competencia", "202402", "--responde", "S"}).status, 0);
  GeracaoMortaNoTrabalhador(4, {"--opcao", "adiantamento", "--evento", "7"});
  EXPECT_EQ(Linhas("SELECT EXECUCAO || ';' || SITUACAO FROM GERACAODAFOLHA WHERE COMPETENCIA = '202402' ORDER BY 1"),
            (QStringList{"A;I", "N;C"}));

  const TExecucao pagos = Zevfolha({"pagamentos", Pasta(), "--competencia", "202402"});
  ASSERT_EQ(pagos.status, 0) << qPrintable(pagos.erro);
  EXPECT_TRUE(pagos.erro.contains("A geração do adiantamento de 02/2024 não terminou (")) << qPrintable(pagos.erro);
  EXPECT_TRUE(pagos.erro.contains(" de 6 trabalhadores); gere de novo. Faltam: ")) << qPrintable(pagos.erro);
  EXPECT_TRUE(pagos.erro.contains("6-0. Os pagamentos do tipo M ficam de fora.")) << qPrintable(pagos.erro);
  EXPECT_EQ(PagamentosPorTipo(), QStringList{"N;6"});

  ASSERT_EQ(Zevfolha({"gera", Pasta(), "--competencia", "202402", "--opcao", "adiantamento", "--evento", "7"}).status,
            0);
  const TExecucao todos = Zevfolha({"pagamentos", Pasta(), "--competencia", "202402"});
  ASSERT_EQ(todos.status, 0) << qPrintable(todos.erro);
  EXPECT_FALSE(todos.erro.contains("não terminou")) << qPrintable(todos.erro);
  EXPECT_EQ(PagamentosPorTipo(), (QStringList{"M;6", "N;6"}));
}

// A whole run completes the month, a worker left out with a reason counting
// as done; a run of some workers over the complete month leaves it complete.
TEST_F(UmMesPorTrabalhador, ExecucaoDeAlgunsSobreOMesCompletoODeixaCompleto) {
  TrabalhadoresCopiados(6);
  // A category the payroll does not generate: left out with a reason.
  Linhas("UPDATE TRABALHADOR SET CATNOFGTS = '02' WHERE CODIGO = '    3-0' RETURNING CODIGO");
  const TExecucao inteira = Zevfolha({"gera", Pasta(), "--competencia", "202402"});
  ASSERT_EQ(inteira.status, 0) << qPrintable(inteira.erro);
  EXPECT_TRUE(inteira.erro.contains("IGNORADO: 3-0: a categoria 02 não é gerada pela folha")) << qPrintable(inteira.erro);
  EXPECT_EQ(Linhas("SELECT G.SITUACAO || ';' || G.MOTIVO FROM GERACAODOTRABALHADOR G JOIN TRABALHADOR T ON "
                   "T.IDFUNCIONARIO = G.IDFUNCIONARIO WHERE T.CODIGO = '    3-0'"),
            QStringList{"I;a categoria 02 não é gerada pela folha"});
  EXPECT_EQ(Linhas("SELECT SITUACAO || ';' || FEITOS || ';' || TOTAL FROM GERACAODAFOLHA WHERE COMPETENCIA = '202402'"),
            QStringList{"C;6;6"});

  const TExecucao alguns = Zevfolha({"gera", Pasta(), "--competencia", "202402", "--trabalhadores", "5-0,6-0"});
  ASSERT_EQ(alguns.status, 0) << qPrintable(alguns.erro);
  EXPECT_TRUE(Linha(alguns, "5-0;").startsWith("5-0;N;gerado;")) << qPrintable(alguns.linhas.join('\n'));
  EXPECT_TRUE(Linha(alguns, "6-0;").startsWith("6-0;N;gerado;")) << qPrintable(alguns.linhas.join('\n'));
  EXPECT_EQ(Linhas("SELECT SITUACAO || ';' || FEITOS || ';' || TOTAL FROM GERACAODAFOLHA WHERE COMPETENCIA = '202402'"),
            QStringList{"C;6;6"});
  const TExecucao pagos = Zevfolha({"pagamentos", Pasta(), "--competencia", "202402"});
  EXPECT_EQ(pagos.status, 0) << qPrintable(pagos.erro);
}

// Only calcula makes what PASTA lacks: any other verb on a folder without an
// installation, or on a company the list does not hold, refuses and writes
// nothing; help asked anywhere among a verb's arguments is all that happens.
TEST_F(UmMesPorTrabalhador, NenhumVerboCriaInstalacaoOuEmpresaPorEngano) {
  Trabalhador("101", {}, "1");
  const QString inexistente = Pasta() + "nao-existe";
  for (const QString verbo : {"gera", "pagamentos", "fecha"}) {
    const TExecucao e = Zevfolha({verbo, inexistente, "--competencia", "202402"});
    EXPECT_EQ(e.status, 1) << qPrintable(verbo) << qPrintable(e.erro);
    EXPECT_TRUE(e.erro.contains("não há base em")) << qPrintable(e.erro);
    EXPECT_FALSE(QFileInfo::exists(inexistente)) << qPrintable(verbo);
  }
  for (const QStringList& argumentos :
       {QStringList{"gera", Pasta(), "--competencia", "202402", "--empresa", "999"},
        QStringList{"pagamentos", Pasta(), "--competencia", "202402", "--empresa", "999"},
        QStringList{"resumo", Pasta(), "--data", "29/02/2024", "--empresa", "999"}}) {
    const TExecucao e = Zevfolha(argumentos);
    EXPECT_EQ(e.status, 1) << qPrintable(argumentos.join(' ')) << qPrintable(e.erro);
    EXPECT_TRUE(e.erro.contains("a empresa 999 não existe")) << qPrintable(e.erro);
  }
  EXPECT_FALSE(QFileInfo::exists(Pasta() + "Dados/ZEV999.FDB"));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM MOVTO2 WHERE COMPETENCIA = '202402'"), QStringList{"0"});

  for (const QStringList& argumentos :
       {QStringList{"gera", "-h"}, QStringList{"gera", inexistente, "--competencia", "202402", "--help"},
        QStringList{"pagamentos", inexistente, "-h"}, QStringList{"calcula", inexistente, "-h"}}) {
    const TExecucao e = Zevfolha(argumentos);
    EXPECT_EQ(e.status, 0) << qPrintable(argumentos.join(' ')) << qPrintable(e.erro);
    EXPECT_TRUE(e.linhas.join('\n').contains(argumentos.first())) << qPrintable(e.linhas.join('\n'));
    EXPECT_FALSE(QFileInfo::exists(inexistente)) << qPrintable(argumentos.join(' '));
  }
}

// A zero date, or any day before 1900, is no date to store.
TEST_F(UmMesPorTrabalhador, DataAnteriorA1900EhRecusada) {
  Trabalhador("101", {}, "1");
  const QString antes = "SELECT (SELECT COUNT(*) FROM MOVTO1) || ';' || (SELECT COUNT(*) FROM MOVTO2) || ';' || "
                        "COALESCE((SELECT LIST(CAST(DESLIGAMENTODTDESLIG AS VARCHAR(12))) FROM TRABALHADOR), '') FROM RDB$DATABASE";
  const QStringList estado = Linhas(antes);
  for (const char* data : {"30/12/1899", "31/12/1899", "01/01/1800"}) {
    const TExecucao e = Zevfolha({"calcula", Pasta(), "--codigo", "101", "--competencia", "202402", "--tipo", "R",
                                  "--desligamento", data});
    EXPECT_EQ(e.status, 1) << data << qPrintable(e.erro);
    EXPECT_TRUE(e.erro.contains("anterior a 01/01/1900")) << qPrintable(e.erro);
  }
  EXPECT_EQ(Linhas(antes), estado);
}

// Reopening a closed month is a user's act: the tool alone may close but not
// reopen; the user named must exist, know his password and have the level
// that writes the movement; every move of the lock is recorded.
TEST_F(UmMesPorTrabalhador, ReabrirUmMesFechadoPedeOUsuarioEFicaRegistrado) {
  Trabalhador("101", {}, "1");
  ASSERT_EQ(Zevfolha({"bloqueia", Pasta(), "--ate", "31/01/2024"}).status, 0);
  const QString bloqueio = "SELECT CAST(BLOQUEIAALTERACOES AS VARCHAR(12)) FROM CADEMP";
  const QString principal = Pasta() + "ZEV.FDB";
  struct Caso {
    QStringList argumentos;
    int nivel;
    int status;
    const char* erro;
  };
  const Caso casos[] = {
      {{"--ate", "31/12/2023"}, 0, 1, "reabrir um mês fechado pede o usuário"},
      {{"--ate", "31/12/2023", "--usuario", "NINGUEM"}, 0, 1, "o usuário NINGUEM não está cadastrado"},
      {{"--ate", "31/12/2023", "--usuario="}, 4, 1, "USUARIO NAO TEM PERMISSAO"},
  };
  for (const Caso& c : casos) {
    ConsultaNoArquivo(principal, "UPDATE CADUSUARIO SET NVLUSR = ? WHERE IDUSR = 1 RETURNING IDUSR", {c.nivel});
    const TExecucao e = Zevfolha(QStringList{"bloqueia", Pasta()} + c.argumentos);
    EXPECT_EQ(e.status, c.status) << qPrintable(c.argumentos.join(' ')) << qPrintable(e.erro);
    EXPECT_TRUE(e.erro.contains(c.erro)) << qPrintable(e.erro);
    EXPECT_EQ(Linhas(bloqueio), QStringList{"2024-01-31"});
  }
  ConsultaNoArquivo(principal, "UPDATE CADUSUARIO SET NVLUSR = 0 WHERE IDUSR = 1 RETURNING IDUSR");
  const TExecucao reaberto = Zevfolha({"bloqueia", Pasta(), "--ate", "31/12/2023", "--usuario="});
  EXPECT_EQ(reaberto.status, 0) << qPrintable(reaberto.erro);
  EXPECT_EQ(Linhas(bloqueio), QStringList{"2023-12-31"});
  EXPECT_EQ(Linhas("SELECT COALESCE(CAST(ANTERIOR AS VARCHAR(12)), '-') || ';' || CAST(NOVO AS VARCHAR(12)) || ';' "
                   "|| TRIM(USUARIO) FROM BLOQUEIOSALTERADOS ORDER BY DATA"),
            (QStringList{"-;2024-01-31;ZEVFOLHA", "2024-01-31;2023-12-31;"}));
}

// SIGTERM at chosen writes of a month's save (the tool sends it to itself):
// the tool ends by itself, with status 1 naming the signal or with 0 when the
// point came after its work, and the month is stored whole or not at all.
TEST_F(UmMesPorTrabalhador, SinalNaGravacaoDoMesDeixaOMesInteiroOuNenhum) {
  Trabalhador("101", {}, "1");
  // Every month the case calculates holds its bands: the missing-bands question is not what it asks.
  for (int m = 3; m <= 12; ++m)
    ASSERT_EQ(Zevfolha({"repete-tabelas", Pasta(), "--de", "202402", "--para", QStringLiteral("2024%1").arg(m, 2, 10, QLatin1Char('0'))}).status, 0);
  const QString lancamentos = "SELECT COUNT(*) FROM MOVTO1 WHERE COMPETENCIA = ?";
  const QString cabecalhos = "SELECT COUNT(*) FROM MOVTO2 WHERE COMPETENCIA = ?";
  const TExecucao inteiro = Zevfolha({"calcula", Pasta(), "--codigo", "101", "--competencia", "202412",
                                      "--lancamento", "1=3000.00"});
  ASSERT_EQ(inteiro.status, 0) << qPrintable(inteiro.erro);
  const QStringList inteiros = Linhas(lancamentos, {"202412"});
  ASSERT_NE(inteiros, QStringList{"0"});
  int mes = 3;
  for (const int ponto : {1, 2, 3, 5, 8, 13, 21, 34}) {
    SCOPED_TRACE(ponto);
    const QString competencia = QStringLiteral("2024%1").arg(mes++, 2, 10, QLatin1Char('0'));
    qputenv("BRISCA_SINAL_NO_PONTO", QByteArray::number(ponto));
    const TExecucao e =
        Zevfolha({"calcula", Pasta(), "--codigo", "101", "--competencia", competencia, "--lancamento", "1=3000.00"});
    qunsetenv("BRISCA_SINAL_NO_PONTO");
    // -1: ended by the signal itself, or never.
    ASSERT_NE(e.status, -1);
    if (e.status != 0) {
      EXPECT_EQ(e.status, 1) << qPrintable(e.erro);
      EXPECT_TRUE(e.erro.contains("interrompida pelo sinal SIGTERM")) << qPrintable(e.erro);
    }
    const QStringList guardados = Linhas(lancamentos, {competencia});
    EXPECT_TRUE(guardados == QStringList{"0"} || guardados == inteiros) << qPrintable(guardados.join(','));
    // A month stored has its one header; one the signal stopped, at most one.
    const int cabecalho = Linhas(cabecalhos, {competencia}).value(0).toInt();
    if (guardados == inteiros) {
      EXPECT_EQ(cabecalho, 1);
    } else {
      EXPECT_LE(cabecalho, 1);
    }
  }
}

// A lock that would close a month half generated is refused, by `fecha` of a
// later month and by `bloqueia`, naming the month and its workers left;
// nothing is listed, locked or recorded. Months before it close, and once the
// month is whole the later one closes too.
TEST_F(UmMesPorTrabalhador, BloqueioNaoFechaUmMesPelaMetade) {
  TrabalhadoresCopiados(6);
  GeracaoMortaNoTrabalhador(4);
  const QString estado = "SELECT COALESCE((SELECT CAST(BLOQUEIAALTERACOES AS VARCHAR(12)) FROM CADEMP), '') || ';' || "
                         "(SELECT COUNT(*) FROM BLOQUEIOSALTERADOS) FROM RDB$DATABASE";
  const QStringList antes = Linhas(estado);
  const QStringList recusados[] = {
      {"fecha", Pasta(), "--competencia", "202403"},
      {"bloqueia", Pasta(), "--ate", "31/03/2024"},
      {"bloqueia", Pasta(), "--ate", "29/02/2024"},
  };
  for (const QStringList& argumentos : recusados) {
    const TExecucao e = Zevfolha(argumentos);
    EXPECT_EQ(e.status, 1) << qPrintable(argumentos.join(' ')) << qPrintable(e.erro);
    EXPECT_TRUE(e.erro.contains("fecharia um mês que não terminou de ser gerado. A geração de 02/2024 não terminou ("))
        << qPrintable(e.erro);
    EXPECT_TRUE(e.erro.contains(" de 6 trabalhadores); gere de novo. Faltam: ")) << qPrintable(e.erro);
    EXPECT_TRUE(e.erro.contains("6-0.")) << qPrintable(e.erro);
    EXPECT_TRUE(e.linhas.isEmpty()) << qPrintable(e.linhas.join('\n'));
    EXPECT_EQ(Linhas(estado), antes);
  }
  const TExecucao janeiro = Zevfolha({"bloqueia", Pasta(), "--ate", "31/01/2024"});
  EXPECT_EQ(janeiro.status, 0) << qPrintable(janeiro.erro);
  EXPECT_EQ(janeiro.linhas, QStringList{"BLOQUEIO;31/01/2024"});

  ASSERT_EQ(Zevfolha({"gera", Pasta(), "--competencia", "202402"}).status, 0);
  const TExecucao marco = Zevfolha({"bloqueia", Pasta(), "--ate", "31/03/2024"});
  EXPECT_EQ(marco.status, 0) << qPrintable(marco.erro);
  EXPECT_EQ(marco.linhas, QStringList{"BLOQUEIO;31/03/2024"});
}

// `fecha` killed at each write in turn: the lock and its record in
// BLOQUEIOSALTERADOS are kept both or neither, and a new run makes both.
TEST_F(UmMesPorTrabalhador, FechaMortoGuardaOBloqueioESeuRegistroOuNenhum) {
  Trabalhador("101", {}, "1");
  // The months closed in turn, each with the header the closing lists.
  for (int mes = 1; mes <= 12; ++mes)
    Linhas("INSERT INTO MOVTO2 (IDMOVTO2, IDFUNCIONARIO, COMPETENCIA) SELECT FIRST 1 ?, IDFUNCIONARIO, ? FROM "
           "TRABALHADOR RETURNING IDMOVTO2",
           {9000 + mes, QStringLiteral("2023%1").arg(mes, 2, 10, QLatin1Char('0'))});
  const QString bloqueio = "SELECT COALESCE((SELECT CAST(BLOQUEIAALTERACOES AS VARCHAR(12)) FROM CADEMP), '')"
                           " FROM RDB$DATABASE";
  const QString registros = "SELECT COUNT(*) FROM BLOQUEIOSALTERADOS WHERE NOVO = ?";
  bool terminou = false;
  for (int ponto = 1; ponto <= 12 && !terminou; ++ponto) {
    SCOPED_TRACE(ponto);
    const QDate fim = QDate(2023, ponto, 1).addMonths(1).addDays(-1);
    const QString competencia = fim.toString("yyyyMM");
    const QString anterior = Linhas(bloqueio).value(0);
    const TExecucao e = Zevfolha({"fecha", Pasta(), "--competencia", competencia},
                                 {{"BRISCA_MORRE_NO_PONTO", QString::number(ponto)}});
    terminou = !e.morreu;
    if (ponto <= 2) {
      EXPECT_TRUE(e.morreu) << "the lock and its record are the first two writes";
    }
    const QString depois = Linhas(bloqueio).value(0);
    const int registrado = Linhas(registros, {fim}).value(0).toInt();
    if (depois == fim.toString("yyyy-MM-dd"))
      EXPECT_EQ(registrado, 1);
    else
      EXPECT_TRUE(depois == anterior && registrado == 0) << qPrintable(depois) << " " << registrado;
    if (!e.morreu) continue;
    ASSERT_EQ(Zevfolha({"fecha", Pasta(), "--competencia", competencia}).status, 0);
    EXPECT_EQ(Linhas(bloqueio).value(0), fim.toString("yyyy-MM-dd"));
    EXPECT_EQ(Linhas(registros, {fim}).value(0).toInt(), 1);
  }
  EXPECT_TRUE(terminou);
}

// The zero date and the days before 1900 mean "no date" in the stored rows:
// as a lock date they are a wrong use of the verb, and the lock stays.
TEST_F(UmMesPorTrabalhador, BloqueioAntesDe1900ERecusado) {
  Trabalhador("101", {}, "1");
  ASSERT_EQ(Zevfolha({"bloqueia", Pasta(), "--ate", "31/01/2024"}).status, 0);
  for (const char* ate : {"30/12/1899", "31/12/1899", "01/01/1753"}) {
    const TExecucao e = Zevfolha({"bloqueia", Pasta(), "--ate", ate, "--usuario="});
    EXPECT_EQ(e.status, 2) << ate << qPrintable(e.erro);
    const QString recusa = QStringLiteral("--ate: \"%1\" não é DD/MM/AAAA").arg(QString::fromLatin1(ate));
    EXPECT_TRUE(e.erro.contains(recusa)) << qPrintable(e.erro);
    EXPECT_EQ(Linhas("SELECT CAST(BLOQUEIAALTERACOES AS VARCHAR(12)) FROM CADEMP"), QStringList{"2024-01-31"});
  }
}

}  // namespace

namespace {

// 102's termination in July 2025: dismissed without cause on 31/07 with the
// notice indemnified.
TExecucao RescisaoDeJulho(const QString& pasta) {
  return Zevfolha({"calcula", pasta, "--codigo", "102", "--competencia", "202507", "--tipo", "R", "--aviso-tipo", "2",
                   "--aviso", "31/07/2025", "--causa", "SJ2", "--aquisitivo", "01/01/2025", "--responde", "S"});
}

// Each payment line of the worker, "identifier;net".
QStringList PagamentosDe(const TExecucao& e, const QString& codigo) {
  QStringList pagos;
  for (const QString& linha : e.linhas)
    if (linha.startsWith(codigo + QLatin1Char(';'))) pagos << linha.section(';', 2, 2) + ';' + linha.section(';', 6, 6);
  return pagos;
}

}  // namespace

// A worker whose termination is calculated in the month gets no normal month
// from the generation, which says why, and the month's payments pay him
// once: by his termination.
TEST_F(UmMesPorTrabalhador, DesligadoComRescisaoCalculadaNaoGanhaMesNormalEEhPagoUmaVez) {
  for (const char* codigo : {"101", "102"}) {
    Trabalhador(codigo, {"--lancamento", "1=3000.00"}, "1");
    CodigoAntigo(codigo);
    Linhas("UPDATE TRABALHADOR SET CPFTRAB = ? WHERE TRIM(CODIGO) = ? RETURNING CODIGO", {kCpf, codigo});
  }
  const TExecucao rescisao = RescisaoDeJulho(Pasta());
  ASSERT_EQ(rescisao.status, 0) << qPrintable(rescisao.erro);
  const TExecucao gerada = Zevfolha({"gera", Pasta(), "--competencia", "202507", "--responde", "S"});
  ASSERT_EQ(gerada.status, 0) << qPrintable(gerada.erro);
  EXPECT_EQ(Linha(gerada, "101;").section(';', 2, 2), "gerado");
  EXPECT_EQ(Linha(gerada, "102;").section(';', 2, 2), "ignorado");
  EXPECT_TRUE(gerada.erro.contains("IGNORADO: 102: desligado em 31/07/2025 (rescisão calculada)")) << qPrintable(gerada.erro);
  const QString porTipo = "SELECT M.TIPOMOVTO || ';' || COUNT(*) FROM MOVTO1 M JOIN TRABALHADOR T ON T.IDFUNCIONARIO "
                          "= M.IDFUNCIONARIO WHERE TRIM(T.CODIGO) = '102' AND M.COMPETENCIA = '202507' GROUP BY "
                          "M.TIPOMOVTO";
  ASSERT_EQ(Linhas(porTipo).size(), 1);
  EXPECT_TRUE(Linhas(porTipo).value(0).startsWith("R;")) << qPrintable(Linhas(porTipo).join(','));
  // A complete run: the worker left out with his reason counts.
  EXPECT_EQ(Linhas("SELECT SITUACAO FROM GERACAODAFOLHA WHERE COMPETENCIA = '202507'"), QStringList{"C"});

  const TExecucao pagos = Zevfolha({"pagamentos", Pasta(), "--competencia", "202507"});
  ASSERT_EQ(pagos.status, 0) << qPrintable(pagos.erro);
  const QStringList do102 = PagamentosDe(pagos, "102");
  ASSERT_EQ(do102.size(), 1) << qPrintable(pagos.linhas.join('\n'));
  EXPECT_TRUE(do102.first().startsWith("R;")) << qPrintable(do102.first());
  EXPECT_EQ(PagamentosDe(pagos, "101").size(), 1);
}

// A termination's save killed at each of its writes, the last one the moment
// before its one commit (where the month's rows were committed before the
// worker's data): the worker's termination data, the normal month it
// replaces, its own entries and the run's record are kept together or not
// at all, and the next run completes it.
TEST_F(UmMesPorTrabalhador, RescisaoMortaEmQualquerEscritaFicaInteiraOuNada) {
  Trabalhador("102", {"--lancamento", "1=3000.00"}, "1");
  CodigoAntigo("102");
  Linhas("UPDATE TRABALHADOR SET CPFTRAB = ? WHERE TRIM(CODIGO) = '102' RETURNING CODIGO", {kCpf});
  ASSERT_EQ(Zevfolha({"gera", Pasta(), "--competencia", "202507", "--responde", "S"}).status, 0);
  const QString registrado =
      Linhas("SELECT CAST(MAX(DATA) AS VARCHAR(30)) FROM GERACAODOTRABALHADOR WHERE COMPETENCIA = '202507'").value(0);
  ASSERT_FALSE(registrado.isEmpty());
  // Dismissal date; normal entries; termination entries; the run's record written again.
  const QString estado =
      "SELECT COALESCE(CAST(T.DESLIGAMENTODTDESLIG AS VARCHAR(12)), '-') || ';' || "
      "(SELECT COUNT(*) FROM MOVTO1 M WHERE M.IDFUNCIONARIO = T.IDFUNCIONARIO AND M.COMPETENCIA = '202507' AND "
      "M.TIPOMOVTO = 'N') || ';' || (SELECT COUNT(*) FROM MOVTO1 M WHERE M.IDFUNCIONARIO = T.IDFUNCIONARIO AND "
      "M.COMPETENCIA = '202507' AND M.TIPOMOVTO = 'R') || ';' || (SELECT COUNT(*) FROM GERACAODOTRABALHADOR G WHERE "
      "G.IDFUNCIONARIO = T.IDFUNCIONARIO AND G.COMPETENCIA = '202507' AND G.DATA > CAST(? AS TIMESTAMP)) "
      "FROM TRABALHADOR T WHERE TRIM(T.CODIGO) = '102'";
  const QString antes = Linhas(estado, {registrado}).value(0);
  QStringList mortos;
  int ponto = 1;
  for (; ponto < 300; ++ponto) {
    const TExecucao e = Zevfolha({"calcula", Pasta(), "--codigo", "102", "--competencia", "202507", "--tipo", "R",
                                  "--aviso-tipo", "2", "--aviso", "31/07/2025", "--causa", "SJ2", "--aquisitivo",
                                  "01/01/2025", "--responde", "S"},
                                 {{"BRISCA_MORRE_NO_PONTO", QString::number(ponto)}});
    ASSERT_TRUE(e.morreu || e.status >= 0) << "ponto " << ponto << ": no end";
    if (!e.morreu) {
      ASSERT_EQ(e.status, 0) << "ponto " << ponto << ": " << qPrintable(e.erro);
      break;
    }
    mortos << Linhas(estado, {registrado}).value(0);
  }
  const QString depois = Linhas(estado, {registrado}).value(0);
  EXPECT_EQ(antes, "-;2;0;0");
  EXPECT_TRUE(depois.startsWith("2025-07-31;0;")) << qPrintable(depois);
  EXPECT_TRUE(depois.endsWith(";1")) << qPrintable(depois);
  ASSERT_GT(mortos.size(), 3);
  for (int i = 0; i < mortos.size(); ++i)
    EXPECT_TRUE(mortos[i] == antes || mortos[i] == depois) << "morto no ponto " << i + 1 << ": " << qPrintable(mortos[i]);
  // The death just before the commit, with everything written, kept nothing.
  EXPECT_EQ(mortos.last(), antes);
}

// The normal month generated before the termination gives way to it: its
// entries and FGTS go with a line in the calculation's log naming them, and
// its payment, not yet sent, goes at the next payments' run, told.
TEST_F(UmMesPorTrabalhador, RescisaoCalculadaDepoisDoMesNormalOSubstitui) {
  Trabalhador("102", {"--lancamento", "1=3000.00"}, "1");
  CodigoAntigo("102");
  Linhas("UPDATE TRABALHADOR SET CPFTRAB = ? WHERE TRIM(CODIGO) = '102' RETURNING CODIGO", {kCpf});
  ASSERT_EQ(Zevfolha({"gera", Pasta(), "--competencia", "202507", "--responde", "S"}).status, 0);
  const TExecucao normal = Zevfolha({"pagamentos", Pasta(), "--competencia", "202507"});
  const QStringList pagoNoMes = PagamentosDe(normal, "102");
  ASSERT_EQ(pagoNoMes.size(), 1) << qPrintable(normal.linhas.join('\n'));
  EXPECT_TRUE(pagoNoMes.first().startsWith("N;")) << qPrintable(pagoNoMes.first());
  // The log names the entries removed with the amounts the month held.
  const QString inss = Linhas("SELECT M.VALOR FROM MOVTO1 M JOIN EVENTOS E ON E.IDEVENTO = M.IDEVENTO WHERE "
                              "M.COMPETENCIA = '202507' AND M.TIPOMOVTO = 'N' AND E.CODIGO = 922")
                           .value(0)
                           .replace('.', ',');

  const TExecucao rescisao = RescisaoDeJulho(Pasta());
  ASSERT_EQ(rescisao.status, 0) << qPrintable(rescisao.erro);
  EXPECT_TRUE(rescisao.linhas.contains(
      "LINHA;Folha normal de 07/2025 removida: a rescisão de 31/07/2025 a substitui (1 SALARIO 3.000,00; 922 INSS " +
      inss + ")."))
      << qPrintable(rescisao.linhas.join('\n'));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM MOVTO1 WHERE COMPETENCIA = '202507' AND TIPOMOVTO = 'N'"), QStringList{"0"});
  EXPECT_EQ(Linhas("SELECT FGTSNORBAS || ';' || FGTSNORVLR FROM MOVTO2 WHERE COMPETENCIA = '202507'"),
            QStringList{"0.00;0.00"});

  const TExecucao pagos = Zevfolha({"pagamentos", Pasta(), "--competencia", "202507"});
  ASSERT_EQ(pagos.status, 0) << qPrintable(pagos.erro);
  EXPECT_TRUE(pagos.erro.contains("Funcionario 102: pagamento N de 2025-07 removido: desligado em 31/07/2025 "
                                  "(rescisão calculada)"))
      << qPrintable(pagos.erro);
  ASSERT_EQ(PagamentosDe(pagos, "102").size(), 1);
  EXPECT_EQ(Linhas("SELECT DETPGTOFL_IDEDMDEV FROM MOVTO4"), QStringList{"R"});
}
