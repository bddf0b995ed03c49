#include <gtest/gtest.h>

#include <functional>

#include "BaseTemporaria.h"
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include "database/Conexao.h"
#include "database/Tabela.h"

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
  // A new database holds the seeded tax bands: only these rows are read back.
  m_conexao.Executa("DELETE FROM TABELA1");
  int id = 0;
  for (const char* v : valores)
    m_conexao.Executa("INSERT INTO TABELA1 (IDTABELA1, TETO, PERCENTUAL, FAIXA) VALUES (?, ?, ?, NULL)",
                      {++id, QString(v), QString(v).left(5)});
  const QString sql = "SELECT TETO, FAIXA, CAST(TETO AS VARCHAR(30)), CAST(-12.3456 AS NUMERIC(9,4)) "
                      "FROM TABELA1 ORDER BY IDTABELA1";
  // A report's read, where the driver hands the numbers over as doubles,
  // gives the same texts and the stored integers behind them.
  for (const bool leitura : {false, true}) {
    SCOPED_TRACE(leitura ? "ExecutaLeitura" : "Executa");
    TConsulta q = leitura ? m_conexao.ExecutaLeitura(sql) : m_conexao.Executa(sql);
    for (const char* v : valores) {
      ASSERT_TRUE(q.next());
      EXPECT_EQ(q.value(0).toString(), v);
      EXPECT_EQ(q.value(2).toString(), v);
      EXPECT_TRUE(q.value(1).isNull());
      EXPECT_EQ(q.value(3).toString(), "-12.3456");
      EXPECT_EQ(q.Escala(0), 2);
      EXPECT_EQ(q.InteiroDaEscala(0), QString(v).remove('.').toLongLong());
      EXPECT_EQ(q.InteiroDaEscala(3), -123456);
      EXPECT_EQ(q.InteiroDaEscala(1), std::nullopt);  // a Null
      EXPECT_EQ(q.InteiroDaEscala(2), std::nullopt);  // text
    }
    EXPECT_FALSE(q.next());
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

// A row the engine fails to give (here a division by zero met only when the
// row is fetched; at another station a lock conflict) is an error, never the
// end of the rows: a lookup taken for "no such row" or a register read half
// way would be believed.
TEST_F(Conexao, FalhaAoBuscarUmaLinhaEhErroENaoFimDasLinhas) {
  TConsulta q = m_conexao.Executa(
      "SELECT 10 / (2 - N) FROM (SELECT 1 AS N FROM RDB$DATABASE UNION ALL SELECT 2 FROM RDB$DATABASE)");
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 10);
  EXPECT_THROW(q.next(), EErroDeBanco);
  EXPECT_THROW(m_conexao.Valor("SELECT 1 / 0 FROM RDB$DATABASE"), EErroDeBanco);

  m_conexao.Executa("INSERT INTO ESTADOS (IDESTADO, UF, NOME) VALUES (1, 'SP', 'A')");
  m_conexao.Executa("INSERT INTO ESTADOS (IDESTADO, UF, NOME) VALUES (2, 'RJ', 'B')");
  TTabela estados(m_conexao, "TabelaCadUF", "SELECT ESTADOS.*, 10 / (IDESTADO - 2) AS X FROM ESTADOS", "ESTADOS",
                  "IDESTADO");
  EXPECT_THROW(estados.Abre(), EErroDeBanco);
  EXPECT_FALSE(estados.Ativa());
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

// What a transaction read it may keep: the engine shows it every row as it
// was when it began, changed only by its own writes, which it names by table.
TEST_F(Conexao, TransacaoVeAsLinhasComoEramNoInicioESabeOQueEscreveu) {
  m_conexao.Executa("INSERT INTO ESTADOS (IDESTADO, UF, NOME) VALUES (1, 'SP', 'São Paulo')");
  TConexao outra("outra-" + QUuid::createUuid().toString());
  outra.DefineBanco(m_base.ArquivoPrincipal());
  outra.Conecta();
  EXPECT_EQ(m_conexao.Transacao(), 0u);
  quint64 primeira = 0;
  {
    TTransacao transacao(m_conexao);
    primeira = m_conexao.Transacao();
    EXPECT_NE(primeira, 0u);
    EXPECT_EQ(m_conexao.Valor("SELECT NOME FROM ESTADOS").toString(), "São Paulo");
    outra.Executa("UPDATE ESTADOS SET NOME = 'Sampa' WHERE IDESTADO = 1");
    EXPECT_EQ(m_conexao.Valor("SELECT NOME FROM ESTADOS").toString(), "São Paulo");
    EXPECT_FALSE(m_conexao.EscreveuNaTransacao("ESTADOS"));
    m_conexao.Executa("insert into Estados (IDESTADO, UF) VALUES (2, 'RJ')");
    EXPECT_TRUE(m_conexao.EscreveuNaTransacao("estados"));
    EXPECT_FALSE(m_conexao.EscreveuNaTransacao("CADEMP"));
    m_conexao.Executa("EXECUTE BLOCK AS BEGIN END");
    EXPECT_TRUE(m_conexao.EscreveuNaTransacao("CADEMP"));
    transacao.Confirma();
  }
  EXPECT_EQ(m_conexao.Transacao(), 0u);
  EXPECT_FALSE(m_conexao.EscreveuNaTransacao("ESTADOS"));
  TTransacao segunda(m_conexao);
  EXPECT_NE(m_conexao.Transacao(), primeira);
  EXPECT_FALSE(m_conexao.EscreveuNaTransacao("ESTADOS"));
  EXPECT_EQ(m_conexao.Valor("SELECT NOME FROM ESTADOS WHERE IDESTADO = 1").toString(), "Sampa");
}

// A commit the engine refuses (here a commit trigger) undoes the
// transaction: nothing of it stays, and the next one starts clean.
TEST_F(Conexao, CommitRecusadoDesfazATransacao) {
  m_conexao.Executa("CREATE EXCEPTION COMMIT_RECUSADO 'commit recusado'");
  m_conexao.Executa(
      "CREATE TRIGGER RECUSA_COMMIT ON TRANSACTION COMMIT AS BEGIN "
      "IF (EXISTS (SELECT 1 FROM ESTADOS WHERE UF = 'XX')) THEN EXCEPTION COMMIT_RECUSADO; END");
  m_conexao.IniciaTransacao();
  m_conexao.Executa("INSERT INTO ESTADOS (IDESTADO, UF) VALUES (1, 'SP')");
  m_conexao.Executa("INSERT INTO ESTADOS (IDESTADO, UF) VALUES (2, 'XX')");
  EXPECT_THROW(m_conexao.Confirma(), EErroDeBanco);
  EXPECT_FALSE(m_conexao.EmTransacao());
  EXPECT_EQ(m_conexao.Valor("SELECT COUNT(*) FROM ESTADOS").toInt(), 0);
  // No transaction of the refused commit is left active on the attachment.
  EXPECT_EQ(m_conexao
                .Valor("SELECT COUNT(*) FROM MON$TRANSACTIONS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION "
                       "AND MON$TRANSACTION_ID <> CURRENT_TRANSACTION")
                .toInt(),
            0);
  {
    TTransacao transacao(m_conexao);
    m_conexao.Executa("INSERT INTO ESTADOS (IDESTADO, UF) VALUES (3, 'RJ')");
    transacao.Confirma();
  }
  EXPECT_EQ(m_conexao.Valor("SELECT LIST(UF) FROM ESTADOS").toString(), "RJ");
}

TEST_F(Conexao, DefinicaoRecusadaNoCommitEhErro) {
  // A table whose character set the engine cannot take fails only at commit.
  EXPECT_THROW(m_conexao.Executa("CREATE TABLE X (A VARCHAR(2) CHARACTER SET NAO_EXISTE)"), EErroDeBanco);
  EXPECT_THROW(m_conexao.Executa("CREATE TABLE ESTADOS (A INTEGER)"), EErroDeBanco);
}

// A statement's columns and a table's columns in the catalogue are read once
// and reused while the table stays as it is; a change of the table made
// through the connection, or a new connection, reads them again (a stale
// description would drop a new column or read a number at its old scale; a
// stale catalogue would keep a register from writing a new column).
TEST_F(Conexao, ColunasDaConsultaSeguemAMudancaDaTabela) {
  m_conexao.Executa("CREATE TABLE DESCRITA (A INTEGER, V NUMERIC(9,2))");
  m_conexao.Executa("INSERT INTO DESCRITA (A, V) VALUES (1, 4.35)");
  const QString sql = "SELECT * FROM DESCRITA";
  auto linha = [&](TConexao& conexao) {
    TConsulta q = conexao.Executa(sql);
    QStringList valores;
    while (q.next())
      for (int i = 0; i < q.record().count(); ++i) valores << q.record().fieldName(i) + "=" + q.value(i).toString();
    return valores.join(' ');
  };
  auto gravaveis = [&] {
    QStringList nomes = m_conexao.ColunasDoCatalogo("DESCRITA").Gravaveis.keys();
    nomes.sort();
    return nomes.join(' ');
  };
  EXPECT_EQ(linha(m_conexao), "A=1 V=4.35");
  EXPECT_EQ(linha(m_conexao), "A=1 V=4.35");
  EXPECT_EQ(gravaveis(), "A V");
  m_conexao.Executa("ALTER TABLE DESCRITA ALTER V TYPE NUMERIC(12,4)");
  m_conexao.Executa("ALTER TABLE DESCRITA ADD W NUMERIC(9,3)");
  m_conexao.Executa("UPDATE DESCRITA SET W = 1.005");
  EXPECT_EQ(linha(m_conexao), "A=1 V=4.3500 W=1.005");
  EXPECT_EQ(gravaveis(), "A V W");

  // Changed by another program: this connection sees it once connected again.
  TConexao outra("outra-" + QUuid::createUuid().toString());
  outra.DefineBanco(m_base.ArquivoPrincipal());
  outra.Conecta();
  outra.Executa("ALTER TABLE DESCRITA DROP W");
  m_conexao.Conecta();
  EXPECT_EQ(linha(m_conexao), "A=1 V=4.3500");
  EXPECT_EQ(gravaveis(), "A V");
  EXPECT_TRUE(m_conexao.ColunasDoCatalogo("NAO_EXISTE").Gravaveis.isEmpty());
}

QString ErroDe(const std::function<void()>& acao) {
  try {
    acao();
  } catch (const EErroDeBanco& erro) {
    return erro.Texto();
  }
  return QString();
}

TEST_F(Conexao, RecusasDoMotorChegamComUmaFraseEmPortuguesEOTextoDele) {
  QTemporaryDir pasta;
  QFile lixo(pasta.filePath("LIXO.FDB"));
  ASSERT_TRUE(lixo.open(QIODevice::WriteOnly));
  lixo.write(QByteArray(16384, 'x'));
  lixo.close();
  m_conexao.Executa("INSERT INTO ESTADOS (IDESTADO, UF, NOME) VALUES (1, 'SP', 'São Paulo')");
  TConexao outra("outra-" + QUuid::createUuid().toString());
  outra.DefineBanco(m_base.ArquivoPrincipal());
  outra.Conecta();

  struct Caso {
    const char* nome;
    std::function<void()> acao;
    const char* frase;
    const char* doMotor;
  };
  const Caso casos[] = {
      {"conflito com outra estação",
       [&] {
         // The other station read before this one saved, then saves the same row.
         TTransacao transacao(outra);
         outra.Valor("SELECT NOME FROM ESTADOS");
         m_conexao.Executa("UPDATE ESTADOS SET NOME = 'S. Paulo' WHERE IDESTADO = 1");
         outra.Executa("UPDATE ESTADOS SET NOME = 'Sampa' WHERE IDESTADO = 1");
       },
       "Outro usuário ou programa está alterando", "update conflicts"},
      {"arquivo que não existe",
       [&] {
         TConexao c("sem-arquivo");
         c.DefineBanco(pasta.filePath("NAOEXISTE.FDB"));
         c.Conecta();
       },
       "não foi encontrado", "NAOEXISTE.FDB"},
      {"arquivo que não é banco",
       [&] {
         TConexao c("lixo");
         c.DefineBanco(pasta.filePath("LIXO.FDB"));
         c.Conecta();
       },
       "não é um banco de dados", "LIXO.FDB"},
      // The engine tells a short file as a failed read: no disk is to blame.
      {"texto curto com o nome do banco",
       [&] {
         QFile texto(pasta.filePath("TEXTO.FDB"));
         ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
         texto.write("isto não é um banco\n");
         texto.close();
         TConexao c("texto");
         c.DefineBanco(texto.fileName());
         c.Conecta();
       },
       "não é um banco de dados", "TEXTO.FDB"},
      {"caractere fora do conjunto da coluna",
       [&] { m_conexao.Executa("UPDATE ESTADOS SET NOME = ? WHERE IDESTADO = 1", {QString::fromUtf8("\xE6\x97\xA5")}); },
       "caracteres que o campo não aceita", "transliterate"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const QString erro = ErroDe(caso.acao);
    EXPECT_TRUE(erro.startsWith("O ") || erro.startsWith("Outro") || erro.startsWith("Houve")) << erro.toStdString();
    EXPECT_TRUE(erro.contains(QString::fromUtf8(caso.frase))) << erro.toStdString();
    EXPECT_TRUE(erro.contains("Mensagem do banco de dados: ")) << erro.toStdString();
    EXPECT_TRUE(erro.contains(caso.doMotor, Qt::CaseInsensitive)) << erro.toStdString();
  }
}

}  // namespace
