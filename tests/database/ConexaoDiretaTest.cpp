#include <gtest/gtest.h>

#include <QDateTime>
#include <QUuid>

#include "BaseTemporaria.h"
#include "database/Conexao.h"
#include "database/ConexaoDireta.h"
#include "database/ErroDeBanco.h"

namespace {

// The main database of a fresh installation, through the engine's own client
// interface beside a Qt connection to the same file.
class ConexaoDireta : public ::testing::Test {
 protected:
  void SetUp() override {
    m_qt.DefineBanco(m_base.ArquivoPrincipal());
    m_qt.Conecta();
    m_qt.Executa("DELETE FROM ESTADOS");
    m_qt.Executa("DELETE FROM TABELA1");
  }
  TConexaoDireta& Direta() { return m_qt.ConexaoDireta(); }
  QStringList Estados() {
    QStringList linhas;
    for (const QVariantList& l : Direta().Consulta("SELECT IDESTADO, UF FROM ESTADOS ORDER BY IDESTADO").Valores)
      linhas << l.at(0).toString() + '|' + l.at(1).toString();
    return linhas;
  }
  TBaseTemporaria m_base{false};
  TConexao m_qt{"teste-direta-" + QUuid::createUuid().toString()};
};

// The values come back as the Qt connection gives them.
TEST_F(ConexaoDireta, ValoresComoAConsultaDoQtOsDa) {
  Direta().Executa("INSERT INTO TABELA1 (IDTABELA1, DATA, TETO, PERCENTUAL, FAIXA, DIGITACAO) VALUES (?, ?, ?, ?, ?, ?)",
                   {7, QDate(2024, 2, 29), "4.35", "-8.075", QVariant(), QDateTime(QDate(2024, 3, 1), QTime(10, 5, 7))});
  const QString sql = "SELECT IDTABELA1, DATA, TETO, PERCENTUAL, FAIXA, DIGITACAO, CAST('ção' AS CHAR(5)) AS C, "
                      "CAST(-12.3456 AS NUMERIC(9,4)) AS N FROM TABELA1";
  const TConexaoDireta::TLinhas direta = Direta().Consulta(sql);
  TConsulta qt = m_qt.Executa(sql);
  ASSERT_TRUE(qt.next());
  ASSERT_EQ(direta.Valores.size(), 1u);
  EXPECT_EQ(direta.Colunas, QStringList({"IDTABELA1", "DATA", "TETO", "PERCENTUAL", "FAIXA", "DIGITACAO", "C", "N"}));
  for (int i = 0; i < direta.Colunas.size(); ++i) {
    EXPECT_EQ(direta.Valores[0].at(i).isNull(), qt.value(i).isNull()) << i;
    EXPECT_EQ(direta.Valores[0].at(i).toString(), qt.value(i).toString()) << i;
  }
  EXPECT_EQ(direta.Valor(0, "TETO").toString(), "4.35");
  EXPECT_EQ(direta.Valor(0, "PERCENTUAL").toString(), "-8.08");  // the column's scale, halves away from zero
  EXPECT_TRUE(direta.Valor(0, "FAIXA").isNull());
  EXPECT_EQ(direta.Valor(0, "C").toString(), "ção  ");
}

// A number bound as text reaches the column's scale as the general reading
// would take it: rounded halves away from zero, blanks around it allowed,
// anything that is no plain decimal refused.
TEST_F(ConexaoDireta, NumeroEmTextoChegaNaEscalaDaColuna) {
  const struct {
    const char* texto;
    const char* gravado;  // null: refused
  } casos[] = {{"1234.5", "1234.50"}, {" 7.125 ", "7.13"}, {".5", "0.50"},     {"5.", "5.00"},
               {"-0.005", "-0.01"},   {"+3.14159", "3.14"}, {"-2.994", "-2.99"}, {"0.995", "1.00"},
               {"-0", "0.00"},        {"1.2.3", nullptr},   {"abc", nullptr},    {"1e5", nullptr},
               {"+-5", nullptr},      {".", nullptr}};
  int id = 0;
  for (const auto& c : casos) {
    ++id;
    const QString insere = "INSERT INTO TABELA1 (IDTABELA1, DATA, PERCENTUAL) VALUES (?, ?, ?)";
    if (!c.gravado) {
      EXPECT_THROW(Direta().Executa(insere, {id, QDate(2024, 1, 1), QString::fromLatin1(c.texto)}), EErroDeBanco)
          << c.texto;
      continue;
    }
    Direta().Executa(insere, {id, QDate(2024, 1, 1), QString::fromLatin1(c.texto)});
    const TConexaoDireta::TLinhas lida = Direta().Consulta("SELECT PERCENTUAL FROM TABELA1 WHERE IDTABELA1 = ?", {id});
    ASSERT_EQ(lida.Valores.size(), 1u) << c.texto;
    EXPECT_EQ(lida.Valor(0, "PERCENTUAL").toString(), QString::fromLatin1(c.gravado)) << c.texto;
  }
}

// The reason it exists: a statement prepared once serves every later
// transaction of the attachment.
TEST_F(ConexaoDireta, ComandoPreparadoUmaVezServeATodasAsTransacoes) {
  const QString insere = "INSERT INTO ESTADOS (IDESTADO, UF) VALUES (?, ?)";
  for (int i = 1; i <= 3; ++i) {
    Direta().IniciaTransacao();
    EXPECT_EQ(Direta().Executa(insere, {i, "S" + QString::number(i)}), 1);
    Direta().Confirma();
  }
  Direta().Executa(insere, {4, "S4"});  // in a transaction of its own
  const int preparados = Direta().Preparados();
  Direta().Executa(insere, {5, "S5"});
  EXPECT_EQ(Direta().Preparados(), preparados);
  EXPECT_EQ(Estados(), QStringList({"1|S1", "2|S2", "3|S3", "4|S4", "5|S5"}));
  // The Qt connection sees what was committed.
  EXPECT_EQ(m_qt.Valor("SELECT COUNT(*) FROM ESTADOS").toInt(), 5);
}

TEST_F(ConexaoDireta, SavepointDesfazSoASuaParteETransacaoSemConfirmacaoNada) {
  const QString insere = "INSERT INTO ESTADOS (IDESTADO, UF) VALUES (?, ?)";
  Direta().IniciaTransacao();
  Direta().Executa(insere, {1, "AA"});
  Direta().CriaSavepoint("MES");
  Direta().Executa(insere, {2, "BB"});
  Direta().VoltaAoSavepoint("MES");
  Direta().LiberaSavepoint("MES");
  Direta().CriaSavepoint("MES");
  Direta().Executa(insere, {3, "CC"});
  Direta().LiberaSavepoint("MES");
  // Inside the transaction it sees its own rows, and so does the Qt
  // connection that owns it, which runs in it meanwhile; another does not.
  EXPECT_EQ(Estados(), QStringList({"1|AA", "3|CC"}));
  EXPECT_EQ(m_qt.Valor("SELECT COUNT(*) FROM ESTADOS").toInt(), 2);
  {
    TConexao outra("outra-" + QUuid::createUuid().toString());
    outra.DefineBanco(m_base.ArquivoPrincipal());
    outra.Conecta();
    EXPECT_EQ(outra.Valor("SELECT COUNT(*) FROM ESTADOS").toInt(), 0);
  }
  Direta().Confirma();
  EXPECT_EQ(Estados(), QStringList({"1|AA", "3|CC"}));

  Direta().IniciaTransacao();
  Direta().Executa(insere, {4, "DD"});
  Direta().Desfaz();
  EXPECT_EQ(Estados(), QStringList({"1|AA", "3|CC"}));
}

// While the direct connection holds a transaction, every statement of the Qt
// connection that owns it runs there, those the direct connection cannot run
// for it too (a RETURNING, a block): one commit keeps all of them, one
// rollback takes all of them back. Transactions of its own it neither begins
// nor ends meanwhile.
TEST_F(ConexaoDireta, ConexaoDoQtCorreNaTransacaoDaDiretaEnquantoElaDura) {
  const QString insere = "INSERT INTO ESTADOS (IDESTADO, UF) VALUES (?, ?)";
  const auto escreveNasDuas = [&](int primeiro) {
    Direta().IniciaTransacao();
    EXPECT_TRUE(m_qt.EmTransacao());
    Direta().Executa(insere, {primeiro, "AA"});
    TConsulta devolvida =
        m_qt.Executa("INSERT INTO ESTADOS (IDESTADO, UF) VALUES (?, ?) RETURNING IDESTADO", {primeiro + 1, "BB"});
    EXPECT_TRUE(devolvida.next());
    m_qt.Executa("EXECUTE BLOCK AS BEGIN INSERT INTO ESTADOS (IDESTADO, UF) VALUES (" + QString::number(primeiro + 2) +
                 ", 'CC'); END");
    // Its own transaction would commit apart: none is begun, none ended.
    TTransacao dentro(m_qt);
    m_qt.Executa(insere, {primeiro + 3, "DD"});
    dentro.Confirma();
    m_qt.Confirma();
    EXPECT_EQ(m_qt.Valor("SELECT COUNT(*) FROM ESTADOS").toInt(), Estados().size());
  };
  escreveNasDuas(1);
  Direta().Desfaz();
  EXPECT_FALSE(m_qt.EmTransacao());
  EXPECT_EQ(m_qt.Valor("SELECT COUNT(*) FROM ESTADOS").toInt(), 0);
  escreveNasDuas(11);
  Direta().Confirma();
  EXPECT_EQ(Estados(), QStringList({"11|AA", "12|BB", "13|CC", "14|DD"}));
  // Its own transactions again once the direct connection's ended.
  m_qt.IniciaTransacao();
  m_qt.Executa(insere, {21, "EE"});
  m_qt.Desfaz();
  EXPECT_EQ(Estados().size(), 4);
}

TEST_F(ConexaoDireta, RecusaTrazOTextoDoMotorENadaFicaGravado) {
  Direta().Executa("INSERT INTO ESTADOS (IDESTADO, UF) VALUES (?, ?)", {1, "AA"});
  try {
    Direta().Executa("INSERT INTO ESTADOS (IDESTADO, UF) VALUES (?, ?)", {1, "BB"});
    FAIL() << "devia recusar";
  } catch (const EErroDeBanco& erro) {
    EXPECT_TRUE(erro.Texto().contains("PRIMARY")) << qPrintable(erro.Texto());
  }
  EXPECT_THROW(Direta().Consulta("SELECT NAO_HA FROM ESTADOS"), EErroDeBanco);
  EXPECT_THROW(Direta().Executa("INSERT INTO ESTADOS (IDESTADO, UF) VALUES (?, ?)", {2}), EErroDeBanco);
  EXPECT_THROW(Direta().Executa("INSERT INTO ESTADOS (IDESTADO, UF) VALUES (?, ?)", {"dois", "BB"}), EErroDeBanco);
  EXPECT_EQ(Estados(), QStringList{"1|AA"});
}

// As a dataset stores it: a text longer than its column keeps its first
// characters, whole ones; a blank number is Null.
TEST_F(ConexaoDireta, TextoLongoCortadoPelaLarguraDaColunaEmCaracteres) {
  Direta().Executa("INSERT INTO ESTADOS (IDESTADO, UF, NOME) VALUES (?, ?, ?)", {1, "ÇÃO", QString(60, QChar(0xE9))});
  EXPECT_EQ(Direta().Consulta("SELECT UF, NOME FROM ESTADOS").Valores.at(0), QVariantList({"ÇÃ", QString(40, QChar(0xE9))}));
  Direta().Executa("INSERT INTO TABELA1 (IDTABELA1, TETO) VALUES (?, ?)", {1, "  "});
  EXPECT_TRUE(Direta().Consulta("SELECT TETO FROM TABELA1").Valor(0, "TETO").isNull());
}

// Rows kept by type run over many blocks of cells and of texts: every cell,
// its text (two bytes a character past the digits) and its Null come back as
// the engine gave them, on either side of each block's end.
TEST_F(ConexaoDireta, LinhasTipadasAlemDeUmBlocoDeCelulasEDeTextos) {
  const std::optional<TLinhasTipadas> linhas = Direta().ConsultaTipada(
      "WITH RECURSIVE N (I) AS (SELECT 0 FROM RDB$DATABASE UNION ALL SELECT I + 1 FROM N WHERE I < 199) "
      "SELECT A.I * 200 + B.I AS K, RPAD(CAST(A.I * 200 + B.I AS VARCHAR(10)), 40, 'é') AS T, "
      "IIF(MOD(B.I, 3) = 0, NULL, B.I) AS M FROM N A CROSS JOIN N B ORDER BY 1");
  ASSERT_TRUE(linhas.has_value());
  ASSERT_EQ(linhas->Quantidade(), 40000);
  for (int k = 0; k < linhas->Quantidade(); ++k) {
    ASSERT_EQ(linhas->Numero(k, 0), k);
    const QString digitos = QString::number(k);
    ASSERT_EQ(linhas->Texto(k, 1), digitos + QString(40 - digitos.size(), QChar(0xE9))) << k;
    ASSERT_EQ(linhas->Nula(k, 2), k % 200 % 3 == 0) << k;
    if (!linhas->Nula(k, 2)) {
      ASSERT_EQ(linhas->Numero(k, 2), k % 200) << k;
    }
  }
}

}  // namespace
