#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "database/Conexao.h"

namespace {

class Conexao : public ::testing::Test {
 protected:
  void SetUp() override {
    m_conexao.DefineBanco(m_base.ArquivoPrincipal());
    m_conexao.Conecta();
    // These cases count the states they write themselves.
    m_conexao.Executa("DELETE FROM ESTADOS");
  }
  TBaseTemporaria m_base{false};
  TConexao m_conexao{"teste-conexao"};
};

TEST_F(Conexao, TextoCharVoltaComAsuaLarguraEAcentos) {
  m_conexao.Executa("INSERT INTO ESTADOS (IDESTADO, UF, NOME) VALUES (1, 'S', 'São Paulo')");
  TConsulta q = m_conexao.Executa("SELECT UF, NOME, CAST('ção' AS CHAR(5)) FROM ESTADOS");
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), "S ");
  EXPECT_EQ(q.value("NOME").toString(), "São Paulo");
  EXPECT_EQ(q.value(2).toString(), "ção  ");
}

TEST_F(Conexao, NumericoSaiExatoETextoNuloFicaNulo) {
  // Values whose double is not exact: the driver alone gives 4.3500000000000005.
  const char* valores[] = {"4.35", "1.15", "19.99", "-8.07", "0.00", "98765432109.87", "-0.01", "1.00"};
  int id = 0;
  for (const char* v : valores)
    m_conexao.Executa("INSERT INTO TABELA1 (IDTABELA1, TETO, PERCENTUAL, FAIXA) VALUES (?, ?, ?, NULL)",
                      {++id, QString(v), QString(v).left(5)});
  TConsulta q = m_conexao.Executa("SELECT TETO, FAIXA, CAST(TETO AS VARCHAR(30)), CAST(-12.3456 AS NUMERIC(9,4)) "
                                  "FROM TABELA1 ORDER BY IDTABELA1");
  for (const char* v : valores) {
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), v);
    EXPECT_EQ(q.value(2).toString(), v);
    EXPECT_TRUE(q.value(1).isNull());
    EXPECT_EQ(q.value(3).toString(), "-12.3456");
  }
}

TEST_F(Conexao, ErroTrazOTextoDoBancoEDesfazAEscrita) {
  try {
    m_conexao.Executa("INSERT INTO ESTADOS (IDESTADO, UF) VALUES (?, ?)", {1, "SPX"});
    FAIL() << "devia recusar";
  } catch (const EErroDeBanco& erro) {
    EXPECT_TRUE(erro.Texto().contains("truncation")) << erro.Texto().toStdString();
  }
  EXPECT_EQ(m_conexao.Valor("SELECT COUNT(*) FROM ESTADOS").toInt(), 0);
}

TEST_F(Conexao, TransacaoSemConfirmacaoNaoDeixaNada) {
  {
    TTransacao transacao(m_conexao);
    m_conexao.Executa("INSERT INTO ESTADOS (IDESTADO, UF) VALUES (1, 'SP')");
    m_conexao.Executa("INSERT INTO ESTADOS (IDESTADO, UF) VALUES (2, 'RJ')");
  }
  EXPECT_EQ(m_conexao.Valor("SELECT COUNT(*) FROM ESTADOS").toInt(), 0);
  {
    TTransacao transacao(m_conexao);
    m_conexao.Executa("INSERT INTO ESTADOS (IDESTADO, UF) VALUES (1, 'SP')");
    transacao.Confirma();
  }
  EXPECT_EQ(m_conexao.Valor("SELECT COUNT(*) FROM ESTADOS").toInt(), 1);
}

TEST_F(Conexao, DefinicaoRecusadaNoCommitEhErro) {
  // A table whose character set the engine cannot take fails only at commit.
  EXPECT_THROW(m_conexao.Executa("CREATE TABLE X (A VARCHAR(2) CHARACTER SET NAO_EXISTE)"), EErroDeBanco);
  EXPECT_THROW(m_conexao.Executa("CREATE TABLE ESTADOS (A INTEGER)"), EErroDeBanco);
}

}  // namespace
