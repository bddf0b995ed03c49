#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QTime>
#include <cmath>
#include <vector>

#include "BaseTemporaria.h"
#include "database/Conexao.h"
#include "database/ConexaoDireta.h"
#include "database/DriverFirebird.h"
#include "database/LinhasTipadas.h"
#include "database/Tabela.h"

// A register row is read whole (TConsulta::Linha, the driver's row at once)
// where it was read cell by cell (TConsulta::value): every kind of column
// must come out the same, Nulls with their kind, texts of the file's
// character set with their accents, CHARs with their width, NUMERICs as the
// exact text they were, large ones as the old reading through a double left
// them.
namespace {

class LinhaInteira : public ::testing::Test {
 protected:
  void SetUp() override {
    m_conexao.DefineBanco(m_base.ArquivoPrincipal());
    m_conexao.Conecta();
    m_conexao.Executa(
        "CREATE TABLE LINHA_LARGA (ID INTEGER NOT NULL PRIMARY KEY, TEXTO VARCHAR(40), FIXO CHAR(6), DATA DATE, "
        "MOMENTO TIMESTAMP, HORA TIME, VALOR NUMERIC(15,2), TAXA NUMERIC(9,4), GRANDE NUMERIC(18,2), "
        "PEQUENO SMALLINT, LONGO BIGINT, DUPLO DOUBLE PRECISION, DADOS BLOB SUB_TYPE 0)");
    const QVariant nulo;
    const std::vector<QVariantList> linhas{
        {1, QString("Ação São José Ç"), QString("ção"), QDate(2024, 2, 29),
         QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10, 123)), QTime(8, 30), "1234.56", "-0.5000",
         "11258999068426.23", 7, Q_INT64_C(9000000000), 0.1, QByteArray("\x00\xff\x01", 3)},
        {2, nulo, nulo, nulo, nulo, nulo, nulo, nulo, nulo, nulo, nulo, nulo, nulo},
        {3, QString(""), QString(""), QDate(1899, 12, 30), QDateTime(QDate(1899, 12, 30), QTime(0, 0)), QTime(0, 0),
         "0.00", "0.0000", "-0.01", -32768, Q_INT64_C(-1), 0.0, QByteArray("")},
        // Past 2^50 the stored integer read back through a double is not
        // always itself: these keep what that reading made of them.
        {4, QString("  "), QString("A"), QDate(9999, 12, 31), nulo, nulo, "-9876543210987.65", "99999.9999",
         "11258999068426.24", 32767, Q_INT64_C(-9000000000), -2.5, nulo},
        {5, nulo, nulo, nulo, nulo, nulo, "0.05", "-0.0001", "90071992547409.93", 0, Q_INT64_C(0), nulo, nulo},
        {6, nulo, nulo, nulo, nulo, nulo, "-1.00", "1.0000", "-9999999999999999.99", nulo, nulo, nulo, nulo},
    };
    // The NUMERICs as literals: a bound one travels through a double.
    for (const QVariantList& linha : linhas) {
      QStringList numeros;
      for (int i = 6; i <= 8; ++i) numeros << (linha.at(i).isNull() ? QString("NULL") : linha.at(i).toString());
      m_conexao.Executa("INSERT INTO LINHA_LARGA VALUES (?, ?, ?, ?, ?, ?, " + numeros.join(", ") + ", ?, ?, ?, ?)",
                        linha.mid(0, 6) + linha.mid(9));
    }
  }

  // What the cell-by-cell reading gave, before any whole row.
  static std::vector<QVariantList> CelulaACelula(TConsulta& q) {
    std::vector<QVariantList> linhas;
    while (q.next()) {
      QVariantList valores;
      for (int i = 0; i < q.record().count(); ++i) valores << q.value(i);
      linhas.push_back(valores);
    }
    return linhas;
  }

  static void Iguais(const QVariantList& a, const QVariantList& b, int linha) {
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "linha " << linha << " coluna " << i);
      EXPECT_EQ(a.at(i).metaType(), b.at(i).metaType());
      EXPECT_EQ(a.at(i).isNull(), b.at(i).isNull());
      EXPECT_EQ(a.at(i), b.at(i));
    }
  }

  static constexpr const char* kSql = "SELECT * FROM LINHA_LARGA ORDER BY ID";
  TBaseTemporaria m_base{false};
  TConexao m_conexao{"teste-linha-inteira"};
};

TEST_F(LinhaInteira, CadaTipoDeColunaSaiComoACelulaSaia) {
  TConsulta celulas = m_conexao.Executa(kSql);
  const std::vector<QVariantList> esperadas = CelulaACelula(celulas);
  ASSERT_EQ(esperadas.size(), 6u);

  // What the reading has always given, pinned where it matters.
  const QVariantList& acentos = esperadas[0];
  EXPECT_EQ(acentos.at(1).toString(), "Ação São José Ç");
  EXPECT_EQ(acentos.at(2).toString(), "ção   ");
  EXPECT_EQ(acentos.at(3).toDate(), QDate(2024, 2, 29));
  EXPECT_EQ(acentos.at(4).toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10, 123)));
  EXPECT_EQ(acentos.at(6).toString(), "1234.56");
  EXPECT_EQ(acentos.at(7).toString(), "-0.5000");
  EXPECT_EQ(acentos.at(8).toString(), "11258999068426.23");
  EXPECT_EQ(acentos.at(9).typeId(), QMetaType::Int);
  EXPECT_EQ(acentos.at(10).typeId(), QMetaType::LongLong);
  EXPECT_EQ(acentos.at(12).toByteArray(), QByteArray("\x00\xff\x01", 3));
  const QVariantList& nulos = esperadas[1];
  for (int i = 1; i < nulos.size(); ++i) EXPECT_TRUE(nulos.at(i).isNull()) << i;
  EXPECT_EQ(nulos.at(1).typeId(), QMetaType::QString);
  EXPECT_EQ(nulos.at(6).typeId(), QMetaType::QString);  // a NUMERIC read exactly
  EXPECT_EQ(nulos.at(3).typeId(), QMetaType::QDate);
  const QVariantList& vazios = esperadas[2];
  EXPECT_FALSE(vazios.at(1).isNull());
  EXPECT_EQ(vazios.at(1).toString(), "");
  EXPECT_EQ(vazios.at(2).toString(), "      ");
  EXPECT_EQ(vazios.at(3).toDate(), QDate(1899, 12, 30));
  EXPECT_EQ(vazios.at(8).toString(), "-0.01");
  EXPECT_FALSE(vazios.at(12).isNull());
  EXPECT_EQ(esperadas[3].at(6).toString(), "-9876543210987.65");
  // Beyond 2^50: as a double left them, whatever their exact text.
  for (const QVariantList& linha : esperadas) {
    if (linha.at(8).isNull()) continue;
    TConsulta texto = m_conexao.Executa("SELECT CAST(GRANDE AS VARCHAR(30)) FROM LINHA_LARGA WHERE ID = ?", {linha.at(0)});
    ASSERT_TRUE(texto.next());
    const double numero = texto.value(0).toString().toDouble();
    EXPECT_EQ(linha.at(8).toString(), TextoDecimalExato(std::llround(numero * 100.0), 2)) << linha.at(0).toInt();
  }
  EXPECT_EQ(esperadas[4].at(8).toString(), "90071992547409.94");

  // The rows kept by the driver (a query that may move back) and the rows
  // read forward only, as a register reads them.
  for (const bool soParaFrente : {false, true}) {
    SCOPED_TRACE(soParaFrente ? "para frente" : "guardadas");
    QSqlQuery consulta = m_conexao.NovaConsulta();
    consulta.setForwardOnly(soParaFrente);
    ASSERT_TRUE(consulta.exec(kSql));
    TConsulta q = m_conexao.Resultado(std::move(consulta));
    const int n = q.record().count();
    for (size_t linha = 0; q.next(); ++linha) {
      ASSERT_LT(linha, esperadas.size());
      QVariantList valores{QString("antes")};
      q.Linha(n, valores);
      ASSERT_EQ(valores.takeFirst(), QVariant(QString("antes")));  // appended after what was there
      Iguais(valores, esperadas[linha], static_cast<int>(linha));
      // One column fewer than the statement has: read cell by cell, as asked.
      QVariantList menos;
      q.Linha(n - 1, menos);
      Iguais(menos, esperadas[linha].mid(0, n - 1), static_cast<int>(linha));
    }
  }

  // The register's rows hold the same values.
  // (A register writes only to the tables it knows: this one reads the
  // test's rows under a known table's name and key.)
  TTabela tabela(m_conexao, "TabelaLinhaLarga",
                 "SELECT ID AS IDESTADO, TEXTO, FIXO, DATA, MOMENTO, HORA, VALOR, TAXA, GRANDE, PEQUENO, LONGO, "
                 "DUPLO, DADOS FROM LINHA_LARGA ORDER BY ID",
                 "ESTADOS", "IDESTADO");
  tabela.Abre();
  ASSERT_EQ(tabela.Quantidade(), 6);
  for (int linha = 0; linha < tabela.Quantidade(); ++linha)
    Iguais(tabela.Dados()->Valores(linha), esperadas[static_cast<size_t>(linha)], linha);
}

TEST_F(LinhaInteira, NulosSeguemAPoliticaDosNumerosDeCadaExecucao) {
  // The same statement run under one policy and then another: a Null NUMERIC
  // is a text under the exact reading and a double under the report's.
  QSqlQuery consulta = m_conexao.NovaConsulta();
  consulta.setForwardOnly(true);
  ASSERT_TRUE(consulta.prepare("SELECT VALOR, TAXA, TEXTO FROM LINHA_LARGA WHERE ID = ?"));
  for (const QSql::NumericalPrecisionPolicy politica : {QSql::HighPrecision, QSql::LowPrecisionDouble, QSql::HighPrecision}) {
    SCOPED_TRACE(politica);
    consulta.setNumericalPrecisionPolicy(politica);
    consulta.bindValue(0, 2);
    ASSERT_TRUE(consulta.exec());
    ASSERT_TRUE(consulta.next());
    QVariantList linha;
    ASSERT_TRUE(LinhaDoDriverFirebird(consulta, 3, linha));
    ASSERT_EQ(linha.size(), 3);
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(linha.at(i).isNull());
      EXPECT_EQ(linha.at(i).metaType(), consulta.value(i).metaType()) << i;
    }
    EXPECT_EQ(linha.at(0).typeId(), politica == QSql::HighPrecision ? QMetaType::QString : QMetaType::Double);
    EXPECT_EQ(linha.at(2).typeId(), QMetaType::QString);
    // Not on a row any more, or asked for more columns than it has: nothing.
    EXPECT_FALSE(LinhaDoDriverFirebird(consulta, 4, linha));
    EXPECT_FALSE(consulta.next());
    EXPECT_FALSE(LinhaDoDriverFirebird(consulta, 3, linha));
    EXPECT_EQ(linha.size(), 3);
  }
}

TEST_F(LinhaInteira, ConexaoDiretaPoeCadaValorEmSuaColuna) {
  // Each column's place in the message is read once for the statement: a
  // wide row of every kind, read twice, lands each value in its column.
  TConexaoDireta direta(m_base.ArquivoPrincipal(), QString(), QString());
  const QString sql = "SELECT ID, TEXTO, FIXO, DATA, MOMENTO, HORA, VALOR, TAXA, GRANDE, PEQUENO, LONGO, DUPLO "
                      "FROM LINHA_LARGA ORDER BY ID";
  for (int vez = 0; vez < 2; ++vez) {
    const TConexaoDireta::TLinhas linhas = direta.Consulta(sql);
    ASSERT_EQ(linhas.Valores.size(), 6u);
    const QVariantList& a = linhas.Valores[0];
    EXPECT_EQ(a.at(0), QVariant(1));
    EXPECT_EQ(a.at(1).toString(), "Ação São José Ç");
    EXPECT_EQ(a.at(2).toString(), "ção   ");
    EXPECT_EQ(a.at(3).toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(a.at(4).toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10, 123)));
    EXPECT_EQ(a.at(5).toTime(), QTime(8, 30));
    EXPECT_EQ(a.at(6).toString(), "1234.56");
    EXPECT_EQ(a.at(7).toString(), "-0.5000");
    EXPECT_EQ(a.at(8).toString(), "11258999068426.23");
    EXPECT_EQ(a.at(9), QVariant(7));
    EXPECT_EQ(a.at(10), QVariant(Q_INT64_C(9000000000)));
    EXPECT_EQ(a.at(11).toDouble(), 0.1);
    for (int i = 1; i < linhas.Valores[1].size(); ++i) EXPECT_FALSE(linhas.Valores[1].at(i).isValid()) << i;
    const QVariantList& c = linhas.Valores[2];
    EXPECT_EQ(c.at(1).toString(), "");
    EXPECT_EQ(c.at(3).toDate(), QDate(1899, 12, 30));
    EXPECT_EQ(c.at(8).toString(), "-0.01");
    EXPECT_EQ(c.at(9), QVariant(-32768));
    EXPECT_EQ(linhas.Valores[4].at(8).toString(), "90071992547409.93");  // exact: no double on this road
    EXPECT_EQ(linhas.Valores[5].at(8).toString(), "-9999999999999999.99");
  }
}

}  // namespace
