#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QUuid>
#include <stdexcept>
#include <vector>

#include "BaseTemporaria.h"
#include "database/Conexao.h"
#include "foundation/Moeda.h"
#include "reports/ConjuntoDoRelatorio.h"

namespace {

// A printout's rows read from the main database of a fresh installation. In
// a transaction that wrote nothing they are read typed; once the transaction
// wrote, through the connection itself: both must make the same dataset.
class ConjuntoDoRelatorio_ : public ::testing::Test {
 protected:
  void SetUp() override {
    m_conexao.DefineBanco(m_base.ArquivoPrincipal());
    m_conexao.Conecta();
  }
  void TearDown() override {
    if (m_conexao.EmTransacao()) m_conexao.Desfaz();
  }
  // Opens `sql` in a new transaction; `escreveAntes` writes in it first.
  void Abre(TConjuntoDoRelatorio& conjunto, const QString& sql, bool escreveAntes, const QVariantList& parametros = {}) {
    if (m_conexao.EmTransacao()) m_conexao.Desfaz();
    m_conexao.IniciaTransacao();
    if (escreveAntes) m_conexao.Executa(QStringLiteral("DELETE FROM TABELA1 WHERE IDTABELA1 = -1"));
    conjunto.Abre(m_conexao, sql, parametros);
  }
  static QString Texto(const QVariant& v) {
    if (v.typeId() == qMetaTypeId<Moeda>()) return v.value<Moeda>().Texto(4, QLatin1Char('.'));
    return v.toString();
  }
  TBaseTemporaria m_base{false};
  TConexao m_conexao{"teste-conjunto-" + QUuid::createUuid().toString()};
};

// Every kind of column a printout reads, a row of values and a row of Nulls:
// the same names (a repeated one renamed), kinds, widths and scales, and the
// same values of the same types, money exact to its last decimal.
TEST_F(ConjuntoDoRelatorio_, LinhasTipadasDaoOMesmoConjuntoQueADoDriver) {
  const QString colunas[][2] = {{"CAST(? AS CHAR(5) CHARACTER SET WIN1252)", "Nome"},
                                {"CAST(? AS VARCHAR(10))", "NOME"},
                                {"CAST(? AS SMALLINT)", "S"},
                                {"CAST(? AS INTEGER)", "I"},
                                {"CAST(? AS BIGINT)", "B"},
                                {"CAST(? AS NUMERIC(15,2))", "V"},
                                {"CAST(? AS NUMERIC(9,4))", "P"},
                                {"CAST(? AS NUMERIC(18,6))", "X"},
                                {"CAST(? AS DOUBLE PRECISION)", "D"},
                                {"CAST(? AS DATE)", "DT"},
                                {"CAST(? AS TIME)", "H"},
                                {"CAST(? AS TIMESTAMP)", "M"}};
  const QVariantList valores{QStringLiteral("ção"), QStringLiteral("Ação"),  -7,     2147483647,
                             QStringLiteral("9007199254740993"),               QStringLiteral("-98765432109.87"),
                             QStringLiteral("-12.3456"), QStringLiteral("1.234567"), 0.1,
                             QDate(2024, 2, 29), QStringLiteral("23:59:58.123"),
                             QStringLiteral("2024-03-01 10:05:07.250")};
  QStringList comValores, nulos;
  for (const auto& c : colunas) {
    comValores << c[0] + " AS \"" + c[1] + '"';
    nulos << QString(c[0]).replace(QLatin1String("?"), QLatin1String("NULL"));
  }
  const QString sql = "SELECT " + comValores.join(", ") + ", (1 = 1) AS L FROM RDB$DATABASE UNION ALL SELECT " +
                      nulos.join(", ") + ", CAST(NULL AS BOOLEAN) FROM RDB$DATABASE";

  TConjuntoDoRelatorio tipado(QStringLiteral("Tipado")), doDriver(QStringLiteral("Driver"));
  Abre(doDriver, sql, true, valores);
  Abre(tipado, sql, false, valores);

  EXPECT_EQ(tipado.NomesDasColunas(), QStringList({"Nome", "NOME_1", "S", "I", "B", "V", "P", "X", "D", "DT", "H", "M", "L"}));
  EXPECT_EQ(tipado.NomesDasColunas(), doDriver.NomesDasColunas());
  ASSERT_EQ(tipado.Colunas().size(), doDriver.Colunas().size());
  for (size_t i = 0; i < tipado.Colunas().size(); ++i) {
    SCOPED_TRACE(tipado.NomeDaColuna(int(i)).toStdString());
    EXPECT_EQ(tipado.Colunas()[i].Nome, doDriver.Colunas()[i].Nome);
    EXPECT_EQ(tipado.Colunas()[i].Tipo, doDriver.Colunas()[i].Tipo);
    EXPECT_EQ(tipado.Colunas()[i].Tamanho, doDriver.Colunas()[i].Tamanho);
    EXPECT_EQ(tipado.Colunas()[i].Escala, doDriver.Colunas()[i].Escala);
  }
  ASSERT_EQ(tipado.Quantidade(), 2);
  ASSERT_EQ(doDriver.Quantidade(), 2);
  for (int linha = 0; linha < 2; ++linha) {
    tipado.MoveParaLinha(linha);
    doDriver.MoveParaLinha(linha);
    for (int i = 0; i < int(tipado.Colunas().size()); ++i) {
      SCOPED_TRACE(QStringLiteral("linha %1 coluna %2").arg(linha).arg(tipado.NomeDaColuna(i)).toStdString());
      const QVariant a = tipado.Valor(i), b = doDriver.Valor(i);
      EXPECT_EQ(a.isNull(), b.isNull());
      EXPECT_EQ(a.typeId(), b.typeId());
      EXPECT_EQ(Texto(a), Texto(b));
      EXPECT_EQ(linha == 1, a.isNull());
    }
  }
  tipado.Primeiro();
  EXPECT_EQ(tipado.Valor("Nome").toString(), QStringLiteral("ção  "));
  EXPECT_EQ(tipado.Valor("V").value<Moeda>(), *Moeda::DeTexto(QStringLiteral("-98765432109.87")));
  EXPECT_EQ(tipado.Valor("P").value<Moeda>(), *Moeda::DeTexto(QStringLiteral("-12.3456")));
  EXPECT_EQ(tipado.Valor("X").toString(), QStringLiteral("1.234567"));
  EXPECT_EQ(tipado.Valor("B").toLongLong(), 9007199254740993LL);
  EXPECT_EQ(tipado.Valor("H").toTime(), QTime(23, 59, 58, 123));
  EXPECT_EQ(tipado.Valor("M").toDateTime(), QDateTime(QDate(2024, 3, 1), QTime(10, 5, 7, 250)));
}

// The walk a printout makes over its rows (a filter, a master's rows, a value
// set in memory, a row taken out) gives the same on rows read typed.
TEST_F(ConjuntoDoRelatorio_, FiltroMestreValorDefinidoELinhaEliminadaNasLinhasTipadas) {
  const QString linhas =
      "SELECT 1 AS K, 1 AS G, CAST(10.50 AS NUMERIC(15,2)) AS V FROM RDB$DATABASE UNION ALL "
      "SELECT 2, 2, 20.25 FROM RDB$DATABASE UNION ALL SELECT 3, 2, 30.00 FROM RDB$DATABASE UNION ALL "
      "SELECT 4, 3, 40.01 FROM RDB$DATABASE ORDER BY 1";
  const auto percurso = [&](bool escreveAntes) {
    QStringList feito;
    TConjuntoDoRelatorio mestre(QStringLiteral("Mestre")), detalhe(QStringLiteral("Detalhe"));
    Abre(detalhe, linhas, escreveAntes);
    mestre.Abre(m_conexao, QStringLiteral("SELECT 2 AS G FROM RDB$DATABASE UNION ALL SELECT 3 FROM RDB$DATABASE"));
    detalhe.DefineMestre(&mestre, {QStringLiteral("G")});
    for (mestre.Primeiro(); !mestre.Fim(); mestre.Proximo())
      for (detalhe.Primeiro(); !detalhe.Fim(); detalhe.Proximo())
        feito << mestre.Valor("G").toString() + ':' + detalhe.Valor("K").toString() + '=' + Texto(detalhe.Valor("V"));
    detalhe.DefineMestre(nullptr, {});
    detalhe.MoveParaLinha(1);
    detalhe.DefineValor(QStringLiteral("V"), QVariant::fromValue(Moeda::DeDezMilesimos(-5)));
    detalhe.MoveParaLinha(2);
    detalhe.EliminaLinhaAtual();
    feito << "depois:" + detalhe.Valor("K").toString();
    detalhe.DefineFiltro([](const QVariantList& v) { return v.at(1).toInt() == 2; });
    for (detalhe.Primeiro(); !detalhe.Fim(); detalhe.Proximo())
      feito << detalhe.Valor("K").toString() + '=' + Texto(detalhe.Valor("V"));
    return feito;
  };
  const QStringList doDriver = percurso(true);
  EXPECT_EQ(percurso(false), doDriver);
  EXPECT_EQ(doDriver, QStringList({"2:2=20.2500", "2:3=30.0000", "3:4=40.0100", "depois:4", "2=-0.0005"}));
}

// Rows put in another order after they were read (a printout sorts its
// entries by their workers' names itself): each row keeps its values, those
// set in memory too, and the walk, a master's link and a search follow the
// new order, on rows read typed as on rows read through the driver. An order
// that misses a row or names one twice is refused and changes nothing.
TEST_F(ConjuntoDoRelatorio_, LinhasRearranjadasLevamSeusValores) {
  const QString linhas =
      "SELECT 1 AS K, 1 AS G, CAST('um' AS VARCHAR(5)) AS T FROM RDB$DATABASE UNION ALL "
      "SELECT 2, 2, 'dois' FROM RDB$DATABASE UNION ALL SELECT 3, 2, 'tres' FROM RDB$DATABASE UNION ALL "
      "SELECT 4, 1, 'quat' FROM RDB$DATABASE ORDER BY 1";
  const auto percurso = [&](bool escreveAntes) {
    QStringList feito;
    TConjuntoDoRelatorio conjunto(QStringLiteral("Lancamentos")), mestre(QStringLiteral("Mestre"));
    Abre(conjunto, linhas, escreveAntes);
    conjunto.MoveParaLinha(1);
    conjunto.DefineValor(QStringLiteral("T"), QStringLiteral("DOIS"));
    const quint64 serialDoDois = conjunto.Dados()->Serial(1);
    for (const std::vector<int>& errada : {std::vector<int>{2, 0, 3}, std::vector<int>{2, 0, 3, 3},
                                           std::vector<int>{2, 0, 3, 4}, std::vector<int>{2, 0, -1, 1}})
      EXPECT_THROW(conjunto.Dados()->Rearranja(errada), std::invalid_argument);
    conjunto.Dados()->Rearranja({2, 0, 3, 1});
    EXPECT_EQ(conjunto.Dados()->Serial(3), serialDoDois);
    for (conjunto.Primeiro(); !conjunto.Fim(); conjunto.Proximo())
      feito << conjunto.Valor("K").toString() + '=' + conjunto.Valor("T").toString();
    mestre.Abre(m_conexao, QStringLiteral("SELECT 1 AS G FROM RDB$DATABASE"));
    conjunto.DefineMestre(&mestre, {QStringLiteral("G")});
    for (conjunto.Primeiro(); !conjunto.Fim(); conjunto.Proximo()) feito << "G1:" + conjunto.Valor("K").toString();
    conjunto.DefineMestre(nullptr, {});
    EXPECT_TRUE(conjunto.Localiza({QStringLiteral("T")}, {QStringLiteral("tres")}));
    feito << "tres na linha " + QString::number(conjunto.Linha());
    return feito;
  };
  const QStringList doDriver = percurso(true);
  EXPECT_EQ(percurso(false), doDriver);
  EXPECT_EQ(doDriver, QStringList({"3=tres", "1=um", "4=quat", "2=DOIS", "G1:1", "G1:4", "tres na linha 0"}));
}

// A printout that reads some of a select's columns: the columns it leaves
// out are still there with their kinds (a template's other names and the
// renaming of repeated ones do not move), each value Null, and those it reads
// are the whole read's, a value set on a row among them. A repeated name is
// chosen by its renamed form. Rows read through the driver are kept whole.
TEST_F(ConjuntoDoRelatorio_, ColunasNaoLidasFicamNulasComSeusNomesETipos) {
  const QString sql = QStringLiteral(
      "SELECT 1 AS K, CAST('ana' AS VARCHAR(10)) AS NOME, CAST('fórmula longa' AS VARCHAR(1024)) AS COMO, "
      "CAST('bia' AS VARCHAR(10)) AS NOME, CAST(12.34 AS NUMERIC(15,2)) AS V FROM RDB$DATABASE UNION ALL "
      "SELECT 2, 'caio', 'outra', NULL, 5 FROM RDB$DATABASE ORDER BY 1");
  const auto lida = [](const QString& nome) { return nome == QLatin1String("K") || nome == QLatin1String("NOME_1"); };
  const auto percurso = [&](TConjuntoDoRelatorio& conjunto) {
    QStringList feito;
    conjunto.MoveParaLinha(1);
    conjunto.DefineValor(QStringLiteral("NOME_1"), QStringLiteral("definido"));
    for (conjunto.Primeiro(); !conjunto.Fim(); conjunto.Proximo()) {
      QStringList linha;
      for (int c = 0; c < int(conjunto.Colunas().size()); ++c)
        linha << (conjunto.Valor(c).isNull() ? QStringLiteral("<nulo>") : Texto(conjunto.Valor(c)));
      feito << linha.join(QLatin1Char('|'));
    }
    return feito;
  };
  TConjuntoDoRelatorio inteiro(QStringLiteral("Inteiro")), parte(QStringLiteral("Parte")), doDriver(QStringLiteral("Driver"));
  Abre(inteiro, sql, false);
  const QStringList lidoInteiro = percurso(inteiro);
  if (m_conexao.EmTransacao()) m_conexao.Desfaz();
  m_conexao.IniciaTransacao();
  parte.Abre(m_conexao, sql, {}, lida);
  EXPECT_EQ(parte.NomesDasColunas(), inteiro.NomesDasColunas());
  ASSERT_EQ(parte.Colunas().size(), inteiro.Colunas().size());
  for (size_t i = 0; i < parte.Colunas().size(); ++i) {
    EXPECT_EQ(parte.Colunas()[i].Nome, inteiro.Colunas()[i].Nome);
    EXPECT_EQ(parte.Colunas()[i].Tipo, inteiro.Colunas()[i].Tipo);
    EXPECT_EQ(parte.Colunas()[i].Escala, inteiro.Colunas()[i].Escala);
  }
  EXPECT_EQ(lidoInteiro, QStringList({"1|ana|fórmula longa|bia|12.3400", "2|caio|outra|definido|5.0000"}));
  EXPECT_EQ(percurso(parte), QStringList({"1|<nulo>|<nulo>|bia|<nulo>", "2|<nulo>|<nulo>|definido|<nulo>"}));

  m_conexao.Desfaz();
  m_conexao.IniciaTransacao();
  m_conexao.Executa(QStringLiteral("DELETE FROM TABELA1 WHERE IDTABELA1 = -1"));
  doDriver.Abre(m_conexao, sql, {}, lida);
  EXPECT_EQ(percurso(doDriver), lidoInteiro);
}

// Rows this connection wrote in its open transaction are not committed: the
// printout still reads them, as every other select on the connection would.
// A column of a kind not kept typed (a blob) is read as before.
TEST_F(ConjuntoDoRelatorio_, LeOQueATransacaoAbertaGravouEBlobComoAntes) {
  m_conexao.IniciaTransacao();
  m_conexao.Executa(QStringLiteral("INSERT INTO TABELA1 (IDTABELA1, DATA, TETO) VALUES (?, ?, ?)"),
                    {987654, QDate(2024, 2, 1), QStringLiteral("1234.56")});
  TConjuntoDoRelatorio conjunto(QStringLiteral("Tabela"));
  conjunto.Abre(m_conexao, QStringLiteral("SELECT IDTABELA1, TETO FROM TABELA1 WHERE IDTABELA1 = ?"), {987654});
  ASSERT_EQ(conjunto.Quantidade(), 1);
  conjunto.Primeiro();
  EXPECT_EQ(conjunto.Valor("TETO").value<Moeda>(), *Moeda::DeTexto(QStringLiteral("1234.56")));
  m_conexao.Desfaz();

  TConjuntoDoRelatorio blob(QStringLiteral("Blob"));
  Abre(blob, QStringLiteral("SELECT CAST('texto longo' AS BLOB SUB_TYPE TEXT) AS T, 5 AS N FROM RDB$DATABASE"), false);
  ASSERT_EQ(blob.Quantidade(), 1);
  blob.Primeiro();
  EXPECT_EQ(blob.Valor("T").toString(), QStringLiteral("texto longo"));
  EXPECT_EQ(blob.Valor("N").toInt(), 5);
}

}  // namespace
