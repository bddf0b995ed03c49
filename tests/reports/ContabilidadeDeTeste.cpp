/*
 * Builds the on-disk data the accounting export tests run against: a payroll folder with its
 * company database and, under it, a small accounting database with a chart of accounts. SQL goes
 * through one helper that opens a connection, runs a single statement and commits, so each step
 * works on what earlier steps committed. The payroll folder has to exist before the company is
 * marked as integrated. The accounting groups name accounts by the chart's reduced codes, so the
 * two lists must change together.
 */
#include "ContabilidadeDeTeste.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "FolhaDeTeste.h"
#include "database/Conexao.h"
#include "database/CriaBanco.h"
#include "foundation/ConfiguracaoDaInstalacao.h"

// A statement that is not a select gives an empty list, and a Null first column gives an empty
// string. The connection name is fixed, so calls must not overlap.
QStringList SqlDeTeste(const QString& banco, const QString& sql, const QVariantList& parametros) {
  QStringList valores;
  {
    TConexao conexao(QStringLiteral("teste-contabilizacao"));
    conexao.DefineBanco(banco);
    conexao.Conecta();
    {
      // The nested blocks set the order of destruction: query and transaction go before the
      // disconnect, and the connection object before removeDatabase, which Qt expects to be called
      // with nothing still using that name.
      TTransacao transacao(conexao);
      TConsulta q = conexao.Executa(sql, parametros);
      while (q.Query().isSelect() && q.next()) valores << q.value(0).toString().trimmed();
      transacao.Confirma();
    }
    conexao.Desconecta();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("teste-contabilizacao"));
  return valores;
}

// The path is joined as text, so the folder must end in a slash: "/tmp/x/" gives
// "/tmp/x/KOR/Dados/KOR001.FDB".
QString ArquivoKORDeTeste(const QString& pasta) { return pasta + QStringLiteral("KOR/Dados/KOR001.FDB"); }

void CriaKORDeTeste(const QString& pasta) {
  const auto KOR = [&pasta](const QString& sql, const QVariantList& parametros = {}) {
    SqlDeTeste(ArquivoKORDeTeste(pasta), sql, parametros);
  };
  QDir().mkpath(pasta + QStringLiteral("KOR/Dados"));
  CriaArquivoDeBanco(ArquivoKORDeTeste(pasta), QStringLiteral("SYSDBA"), QString());
  // Each table is created in its own committed call, because Firebird does not let the inserts
  // below use a table whose creation is still uncommitted.
  for (const char* ddl :
       {"CREATE TABLE CONTA (IDCONTA INTEGER NOT NULL PRIMARY KEY, ELIMINADO CHAR(1), CONTA VARCHAR(25), "
        "DESCRICAO VARCHAR(45), REDUZIDO VARCHAR(7), DEPARASPED VARCHAR(25), DIGITO CHAR(1))",
        "CREATE TABLE PLANOCONFIG (ORDEM VARCHAR(25), NIVEL INTEGER, DESCRICAO VARCHAR(70), CONTAS VARCHAR(100), "
        "OCULTA CHAR(1))",
        "CREATE TABLE DEPARTAMENTOS (IDDEPARTAMENTO INTEGER NOT NULL PRIMARY KEY, CODIGO VARCHAR(5), "
        "NOME VARCHAR(50))"})
    KOR(QString::fromLatin1(ddl));
  const struct {
    int id;
    const char *conta, *descricao, *reduzido;
  } plano[] = {{1, "1.1.01", "Salarios a Pagar", "101"},   {2, "1.1.02", "Horas Extras", "102"},
               {3, "1.1.03", "Provisoes", "103"},          {4, "1.1.04", "FGTS a Recolher", "104"},
               {5, "1.1.05", "INSS a Recolher", "105"},    {6, "1.1.06", "IRRF a Recolher", "106"},
               {7, "2.1.01", "Caixa", "201"},              {8, "2.1.02", "Bancos", "202"},
               {9, "3.1.01", "Despesas com Pessoal", "301"}, {10, "3.1.02", "Encargos FGTS", "302"},
               {11, "3.1.03", "Encargos INSS", "303"},     {12, "3.1.04", "Impostos Retidos", "304"}};
  for (const auto& c : plano)
    KOR(QStringLiteral("INSERT INTO CONTA (IDCONTA, ELIMINADO, CONTA, DESCRICAO, REDUZIDO) VALUES (?, 'N', ?, ?, ?)"),
        {c.id, c.conta, c.descricao, c.reduzido});
}

QString CriaContabilidadeDeTeste(QTemporaryDir& dir) {
  const QString pasta = CriaFolhaDeTesteEm(dir);
  const auto Empresa = [&pasta](const QString& sql, const QVariantList& parametros = {}) {
    SqlDeTeste(pasta + QStringLiteral("Dados/ZEV001.FDB"), sql, parametros);
  };
  QFile eventos(pasta + QStringLiteral("hora-extra.csv"));
  // EXPECT rather than ASSERT, since a fatal assertion returns without a value and cannot be used
  // in a function that returns a QString.
  EXPECT_TRUE(eventos.open(QIODevice::WriteOnly));
  eventos.write("CODIGO;DESCRICAO;TIPO;COEFICIENTE;INSS;IRRF;FGTS;SALFAMILIA\n5;HORA EXTRA;P;V;S;S;S;S\n");
  // Closing flushes the text to disk before the calculation, a separate reader, opens it.
  eventos.close();
  EXPECT_TRUE(CalculaComZevfolha(pasta, {"--competencia", "202402", "--codigo", "101", "--salario", "3000.00",
                                         "--lancamento", "1=3000.00", "--lancamento", "5=150.00", "--eventos",
                                         pasta + "hora-extra.csv"}));
  IntegraAContabilidade(pasta);
  // The select pairs one worker with one event, giving one row; if either were absent it would
  // insert nothing and raise no error. The description differs from the file's HORA EXTRA so that
  // event 5 has two totals.
  Empresa(QStringLiteral(
      "INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, SUBTIPOMOVTO, DATA, IDEVENTO, "
      "DESCRICAO, VALOR, BASECALC, TIPO) SELECT 900001, T.IDFUNCIONARIO, '202402', 'N', 'N', DATE '2024-02-29', "
      "E.IDEVENTO, 'Hora Extra 100%', 50.00, 0, 'P' FROM TRABALHADOR T, EVENTOS E "
      "WHERE T.CODIGO = '102' AND E.CODIGO = 5"));
  Empresa(QStringLiteral("INSERT INTO MOVTOGPS (IDMOVTOGPS, COMPETENCIA, NUMERODAGPS, VLRLIQUIDO) "
                         "VALUES (900001, '202402', '1', 3218.36)"));
  // Keys follow the array order from 900001, and tests rely on it: 900001 is the {1} group they
  // break and restore. The {921} group has CONTABILIZA 'N', so it counts as an existing group but
  // yields no entries.
  const struct {
    const char *tipo, *formula, *debitar, *creditar, *historico, *contabiliza;
  } grupos[] = {{"N", "{1}", "101", "201", "Salarios", "S"},
                {"N", "{5}", "102", "201", "Horas Extras", "S"},
                {"N", "{922}", "201", "301", "INSS Descontado", "S"},
                {"N", "_LIQUIDO*0.1", "103", "202", "Provisao", "S"},
                {"N", "{921}", "106", "304", "IRRF", "N"},
                {"1", "_FGTS_NORMAL", "104", "302", "FGTS do Mes", "S"},
                {"2", "_GUIAINSS_NORMAL", "105", "303", "Guia da Previdencia", "S"}};
  int id = 900001;
  for (const auto& g : grupos)
    Empresa(QStringLiteral("INSERT INTO GRUPOCONTAB1 (IDGRUPOCONTAB1, TIPOMOVTO, FORMULA, DEBITAR, CREDITAR, "
                           "OBSERVACAO, CONTABILIZA) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {id++, g.tipo, g.formula, g.debitar, g.creditar, g.historico, g.contabiliza});
  return pasta;
}

void IntegraAContabilidade(const QString& pasta) {
  DefineInstalacao(pasta);
  SqlDeTeste(pasta + QStringLiteral("Dados/ZEV001.FDB"), QStringLiteral("UPDATE CADEMP SET INTEGRAKOR = 'S'"));
  CriaKORDeTeste(pasta);
}
