#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

class TConexao;

// Seeds that steps call: the default payroll events, the tax bands of a month
// and the payroll catalogue a month needs.
enum class TSemente { EventosPadrao, FaixasDeImposto, CatalogoDaFolha };

// What the code of a company step may reach besides the step's own
// connection: both databases of the run and the company's code. A company
// template is built with no data fixes, as it must never receive rows of
// the main database.
struct TContextoDoPasso {
  TConexao* Empresa = nullptr;
  TConexao* ESocial = nullptr;
  QString CodigoDaEmpresa;
  bool ComCorrecoes = true;
};

// What an upgrade step does, one change at a time. Every change looks at the
// catalogue first and is skipped when it is already in place (a column or
// table that exists, a column already of the new type, one already renamed, a
// dropped object that is gone), so a step that stopped half-way runs again
// from its first change and completes. Table, column and constraint names are
// fixed texts of the step lists, checked as plain identifiers before they
// reach a statement.
struct TOperacao {
  enum class Tipo {
    AdicionaColuna,
    AlteraTipoDaColuna,
    RenomeiaColuna,
    RemoveColuna,
    CriaTabela,
    RemoveTabela,
    AdicionaChavePrimaria,
    AdicionaChaveEstrangeira,
    RemoveRestricao,
    Dados,
    Confirma,
    Rotina,
    Semente,
  };

  // Conditions of a change, for the ones that could not run twice, that read
  // a column a later change of the same step drops, or whose target the
  // catalogue tells apart from a later shape of the same name.
  TOperacao SeExisteColuna(const QString& tabela, const QString& coluna) const;
  TOperacao SeNaoHaLinhas(const QString& consulta, const QVariantList& parametros = {}) const;

  // Applies the change on `conexao`; `data` is the step's date (for seeds).
  // Answers false only when a seed declined; database errors throw.
  bool Executa(TConexao& conexao, const QDate& data, const TContextoDoPasso& contexto = {}) const;

  Tipo Qual = Tipo::Confirma;
  QString Tabela;
  QString Nome;     // column or constraint
  QString Segundo;  // new name, type, referenced table
  QString Colunas;
  QString ColunasReferencia;
  QStringList Definicoes;
  QString Sql;
  QVariantList Parametros;
  QString CondicaoTabela, CondicaoColuna, CondicaoConsulta;
  QVariantList CondicaoParametros;
  std::function<void(TConexao&, const TContextoDoPasso&)> FuncaoRotina;
  TSemente SementeChamada = TSemente::EventosPadrao;
};

// ALTER TABLE t ADD c <tipo>, unless the column exists.
TOperacao AdicionaColuna(const QString& tabela, const QString& coluna, const QString& tipo);
// ALTER TABLE t ALTER c TYPE <tipo>, unless the column already has that type.
TOperacao AlteraTipoDaColuna(const QString& tabela, const QString& coluna, const QString& tipo);
// ALTER TABLE t ALTER de TO para, unless `para` exists and `de` is gone.
TOperacao RenomeiaColuna(const QString& tabela, const QString& de, const QString& para);
// ALTER TABLE t DROP c, when the column exists.
TOperacao RemoveColuna(const QString& tabela, const QString& coluna);
// CREATE TABLE t (<colunas>), unless the table exists.
TOperacao CriaTabela(const QString& tabela, const QStringList& colunas);
// DROP TABLE t, when the table exists.
TOperacao RemoveTabela(const QString& tabela);
// ALTER TABLE t ADD CONSTRAINT nome PRIMARY KEY (colunas), unless `nome` exists.
TOperacao AdicionaChavePrimaria(const QString& tabela, const QString& nome, const QString& colunas);
// ALTER TABLE t ADD CONSTRAINT nome FOREIGN KEY (colunas) REFERENCES ref (colunasRef)
// ON DELETE CASCADE ON UPDATE CASCADE, unless `nome` exists.
TOperacao AdicionaChaveEstrangeira(const QString& tabela, const QString& nome, const QString& colunas,
                                   const QString& referencia, const QString& colunasReferencia);
// ALTER TABLE t DROP CONSTRAINT nome, when it exists.
TOperacao RemoveRestricao(const QString& tabela, const QString& nome);
// A data statement (UPDATE, DELETE, INSERT) with bound values.
TOperacao Dados(const QString& sql, const QVariantList& parametros = {});
// Where the old lists said COMMIT: what was done so far is made permanent.
// Every change is already committed on its own, so it only ends an open
// transaction.
TOperacao Confirma();
// Code of its own (the data fixes), run with the step's connection and the
// run's context.
TOperacao Rotina(std::function<void(TConexao&, const TContextoDoPasso&)> rotina);

// Seeds belong to upper layers, which register them at start-up. A step that
// calls one records its version only when the seed answers true.
using TFuncaoDeSemente = std::function<bool(TConexao&, const QDate&)>;
void RegistraSemente(TSemente semente, TFuncaoDeSemente funcao);
bool SementeRegistrada(TSemente semente);
TOperacao Semente(TSemente semente);

enum class TAlvoDaAtualizacao { Principal, Empresa, ESocial };

// One dated step: it runs when the database's key is below kVersaoAtual + the
// date, and then moves the key there.
struct TPassoDeAtualizacao {
  QDate Data;
  TAlvoDaAtualizacao Alvo = TAlvoDaAtualizacao::Principal;
  bool PrecisaDeBackup = false;
  std::vector<TOperacao> Operacoes;

  QString Chave() const;
  // Runs the changes in order; false when a seed declined (the rest is not run).
  bool Executa(TConexao& conexao, const TContextoDoPasso& contexto = {}) const;
};

// How many steps of a company's list are due for the keys its two databases
// hold: what a progress window counts.
int PassosDevidos(const std::vector<TPassoDeAtualizacao>& passos, const QString& chaveEmpresa,
                  const QString& chaveESocial);

// The catalogue, by names as the statements spell them (unquoted names are
// stored upper-cased).
bool ExisteTabela(TConexao& conexao, const QString& tabela);
bool ExisteColuna(TConexao& conexao, const QString& tabela, const QString& coluna);
bool ExisteRestricao(TConexao& conexao, const QString& nome);
// The column's type as DDL writes it ("VARCHAR(100)", "NUMERIC(14,2)",
// "INTEGER"...), followed by " CHARACTER SET x" for text; empty when the
// column does not exist.
QString TipoDaColuna(TConexao& conexao, const QString& tabela, const QString& coluna);
