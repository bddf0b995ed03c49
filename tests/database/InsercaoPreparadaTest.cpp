#include <gtest/gtest.h>

#include <QUuid>
#include <optional>

#include "BaseTemporaria.h"
#include "database/Conexao.h"
#include "database/ConexaoDireta.h"
#include "database/ErroDeBanco.h"
#include "database/InsercaoPreparada.h"
#include "database/Tabela.h"

namespace {

// The itineraries of a fresh main database, written once through their
// register and once through a prepared insert, and read back by another
// connection.
class InsercaoPreparada : public ::testing::Test {
 protected:
  InsercaoPreparada()
      : base(false),
        c("insercao-" + QUuid::createUuid().toString()),
        tabela(c, "TabelaCadItinerarios", "SELECT * FROM ITINERARIOS ORDER BY IDITINERARIO", "ITINERARIOS",
               "IDITINERARIO") {
    c.DefineBanco(base.ArquivoPrincipal());
    c.Conecta();
    tabela.AfterPost = [](TTabela& t) {
      if (t.TemAlteracoesPendentes()) t.AplicaAlteracoes();
    };
    tabela.Abre();
  }
  // The row of `id` as stored, every column the rows fill, Nulls named.
  QString Linha(int id) const {
    return base
        .Consulta("SELECT COALESCE(CODIGO, 'nulo') || '|' || COALESCE(NOME, 'nulo') || '|' || "
                  "COALESCE(VALOR, 'nulo') || '|' || COALESCE(DIGITADOR, 'nulo') FROM ITINERARIOS "
                  "WHERE IDITINERARIO = ?",
                  {id})
        .value(0, "nenhuma");
  }
  QString Quantas() const { return base.Consulta("SELECT COUNT(*) FROM ITINERARIOS").value(0); }

  TBaseTemporaria base;
  TConexao c;
  TTabela tabela;
};

// Each value converted and refused as the register does it: the same row
// stored, or the same error, the row keeping what it had. A column left
// empty (never set, or set to nothing) takes the table's default (VALOR's 0)
// in both, and a row's values do not linger into the next one.
TEST_F(InsercaoPreparada, ConverteERecusaCadaValorComoORegistro) {
  TInsercaoPreparada insercao(tabela, {"IDITINERARIO", "codigo", "NOME", "VALOR", "DIGITADOR"});
  struct Caso {
    const char* coluna;
    QVariant valor;
  };
  const std::vector<Caso> casos = {
      {"NOME", QString::fromUtf8("Ação — “rota”")},               // WIN1252 holds these
      {"NOME", QString::fromUtf8("Açã") + QString(60, ' ')},      // blanks beyond the width: padding
      {"NOME", QString(51, 'A')},                                 // one character too many
      {"NOME", QString::fromUtf8("Rota \xE6\x97\xA5")},          // a character outside WIN1252
      {"NOME", QString()},                                        // nothing: Null
      {"VALOR", "12.345"},                                        // rounded half away from zero
      {"VALOR", "-0.004"},                                        // no negative zero
      {"VALOR", 7.5},
      {"VALOR", ""},                                              // empty: the default
      {"VALOR", "doze"},
      {"CODIGO", " 42 "},
      {"CODIGO", "4294967297"},
      {"CODIGO", 1e10},
      {"CODIGO", qlonglong(-2147483648LL)},
      {"DIGITADOR", "ADMIN     "},
  };
  int id = 0;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.coluna) + " = " + caso.valor.toString().toStdString());
    const int pelaTabela = ++id;
    const int pelaInsercao = ++id;
    tabela.Insere();
    tabela.DefineValor("IDITINERARIO", pelaTabela);
    tabela.DefineValor("NOME", "Antes");
    std::optional<QString> recusaDaTabela;
    try {
      tabela.DefineValor(caso.coluna, caso.valor);
    } catch (const EErroDeBanco& erro) {
      recusaDaTabela = erro.Texto();
    }
    ASSERT_TRUE(tabela.Grava());

    insercao.Define(0, pelaInsercao);
    insercao.Define(insercao.Indice("NOME"), "Antes");
    std::optional<QString> recusa;
    try {
      insercao.Define(insercao.Indice(caso.coluna), caso.valor);
    } catch (const EErroDeBanco& erro) {
      recusa = erro.Texto();
    }
    insercao.Grava();

    EXPECT_EQ(recusa, recusaDaTabela);
    EXPECT_EQ(Linha(pelaInsercao), Linha(pelaTabela));
  }
}

// Only columns the register would write, with nothing of the register's
// typing (a validator) to run, in an open register.
TEST_F(InsercaoPreparada, SoColunasDaTabelaSemValidador) {
  tabela.DefineValidador("NOME", [](const QVariant&) {});
  EXPECT_THROW(TInsercaoPreparada(tabela, {"IDITINERARIO", "NOME"}), EErroDeBanco);
  EXPECT_THROW(TInsercaoPreparada(tabela, {"IDITINERARIO", "NAOEXISTE"}), EErroDeBanco);
  TTabela calculada(c, "TabelaCalculada", "SELECT I.*, 1 AS CALCULADA FROM ITINERARIOS I ORDER BY IDITINERARIO",
                    "ITINERARIOS", "IDITINERARIO");
  calculada.Abre();
  EXPECT_THROW(TInsercaoPreparada(calculada, {"IDITINERARIO", "CALCULADA"}), EErroDeBanco);
  calculada.Fecha();
  EXPECT_THROW(TInsercaoPreparada(calculada, {"IDITINERARIO"}), EErroDeBanco);
  TInsercaoPreparada insercao(tabela, {"IDITINERARIO", "CODIGO"});
  EXPECT_EQ(insercao.Indice("NOME"), -1);
  EXPECT_EQ(insercao.Indice("codigo"), 1);
}

// While the connection writes through the direct one's transaction, the rows
// go there by one statement prepared once: nobody sees them before the
// commit, they go with a rollback, and a row the engine refuses is told by
// its error without keeping the next rows from being written.
TEST_F(InsercaoPreparada, NaTransacaoDiretaUmComandoParaTodasAsLinhas) {
  TInsercaoPreparada insercao(tabela, {"IDITINERARIO", "CODIGO", "NOME"});
  const auto linha = [&insercao](int id, const QString& nome) {
    insercao.Define(0, id);
    insercao.Define(1, id * 10);
    insercao.Define(2, nome);
    insercao.Grava();
  };
  TConexaoDireta& direta = c.ConexaoDireta();
  direta.IniciaTransacao();
  ASSERT_TRUE(c.EscreveNaDireta());
  linha(1, "UM");
  const int preparados = direta.Preparados();
  linha(2, "DOIS");
  try {
    linha(1, "REPETIDA");
    ADD_FAILURE() << "a key written twice was accepted";
  } catch (const EErroDeBanco& erro) {
    EXPECT_TRUE(erro.Texto().contains("ITINERARIOS", Qt::CaseInsensitive)) << erro.Texto().toStdString();
  }
  linha(3, "TRES");
  EXPECT_EQ(direta.Preparados(), preparados);
  EXPECT_EQ(Quantas(), "0");
  direta.Desfaz();
  EXPECT_EQ(Quantas(), "0");

  direta.IniciaTransacao();
  linha(4, "QUATRO");
  linha(5, "CINCO");
  direta.Confirma();
  EXPECT_EQ(base.Consulta("SELECT IDITINERARIO || '|' || CODIGO || '|' || NOME || '|' || VALOR FROM ITINERARIOS "
                          "ORDER BY IDITINERARIO"),
            (QStringList{"4|40|QUATRO|0.00", "5|50|CINCO|0.00"}));
  // Outside that transaction, each row goes through the connection itself.
  linha(6, "SEIS");
  EXPECT_EQ(Linha(6), "60|SEIS|0.00|nulo");
}

// A row as wide as an admission's (far more columns than a machine word has
// bits): each set of filled columns takes its own statement, so rows that
// differ only in columns past the 64th keep their own values and leave the
// others Null.
TEST(InsercaoPreparadaLarga, CadaConjuntoDeColunasPreenchidasTemSeuComando) {
  TBaseTemporaria base(false);
  // Under the admissions' name (the registers open known tables only), in a
  // scratch file, with columns of its own.
  QStringList colunas{"IDS2200"};
  QStringList definicoes{"IDS2200 INTEGER NOT NULL PRIMARY KEY"};
  for (int i = 1; i <= 150; ++i) {
    colunas << QStringLiteral("C%1").arg(i);
    definicoes << QStringLiteral("C%1 VARCHAR(6)").arg(i);
  }
  {
    TConexao ddl("insercao-larga-ddl-" + QUuid::createUuid().toString());
    ddl.DefineBanco(base.ArquivoPrincipal());
    ddl.Conecta();
    TTransacao transacao(ddl);
    ddl.Executa("CREATE TABLE S2200 (" + definicoes.join(", ") + ")");
    transacao.Confirma();
  }
  TConexao c("insercao-larga-" + QUuid::createUuid().toString());
  c.DefineBanco(base.ArquivoPrincipal());
  c.Conecta();
  TTabela tabela(c, "TabelaLarga", "SELECT * FROM S2200 ORDER BY IDS2200", "S2200", "IDS2200");
  tabela.Abre();
  TInsercaoPreparada insercao(tabela, colunas);
  ASSERT_EQ(insercao.Quantidade(), 151);
  // Per row, the columns filled (by their number), each with its own name.
  const std::vector<std::vector<int>> linhas = {{66}, {67}, {1, 64, 65, 128, 150}, {66}, {}, {129}, {63}};
  for (std::size_t id = 0; id < linhas.size(); ++id) {
    insercao.Define(0, static_cast<int>(id + 1));
    for (const int n : linhas[id]) insercao.Define(n, QStringLiteral("C%1").arg(n));
    insercao.Grava();
  }
  QStringList concatenadas;
  for (int i = 1; i <= 150; ++i) concatenadas << QStringLiteral("COALESCE(C%1 || ',', '')").arg(i);
  QStringList esperadas;
  for (std::size_t id = 0; id < linhas.size(); ++id) {
    QString linha = QString::number(id + 1) + "|";
    for (const int n : linhas[id]) linha += QStringLiteral("C%1,").arg(n);
    esperadas << linha;
  }
  EXPECT_EQ(base.Consulta("SELECT IDS2200 || '|' || " + concatenadas.join(" || ") + " FROM S2200 ORDER BY IDS2200"),
            esperadas);
}

}  // namespace
