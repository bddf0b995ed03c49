#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "database/ColunasDoCatalogo.h"
#include "database/ConexaoDireta.h"
#include "database/ErroDeBanco.h"

// Rows of a statement, read as the database holds them. Through a UTF-8
// connection the engine pads a CHAR(n) value with blanks to 4n bytes; the value
// is given back as its n characters, as the column declares. A NUMERIC(p,s)
// value comes back as exact decimal text with s decimals ("1234.50"): the Qt
// driver passes scaled numbers through double ("4.3500000000000005"), and the
// stored integer is recovered from that before anyone sees it.
//
// Writing: the driver also turns a bound NUMERIC parameter into a double and
// rounds it to the column's scale, so money is bound already rounded to the
// column's decimals, by the rule of the calculation that produced it.
class TConsulta {
 public:
  explicit TConsulta(QSqlQuery consulta);
  // `colunas`: the statement's columns as its connection described them
  // before (TConexao::Resultado).
  TConsulta(QSqlQuery consulta, QSqlRecord colunas);

  // False past the last row. A row the engine could not give (a lock
  // conflict met at fetch, an expression failing on a later row) throws
  // EErroDeBanco: it is never taken for the end of the rows.
  bool next() { return m_consulta.next() || FalhouAoLer(); }
  QVariant value(int coluna) const;
  QVariant value(const QString& coluna) const;
  // The current row's first `quantas` columns, each as value() gives it,
  // appended to `valores`: a whole register row read at once.
  void Linha(int quantas, QVariantList& valores) const;
  // Decimals of a scaled NUMERIC column, 0 for any other.
  int Escala(int coluna) const;
  // A scaled NUMERIC column's stored integer (value() without its decimal
  // point): nothing for another column or a Null.
  std::optional<qint64> InteiroDaEscala(int coluna) const;
  QSqlRecord record() const { return m_colunas; }
  int numRowsAffected() const { return m_afetadas >= 0 ? m_afetadas : m_consulta.numRowsAffected(); }
  // A statement run elsewhere that returns no rows, and the rows it changed.
  static TConsulta SemLinhas(QSqlQuery consulta, int afetadas);
  QSqlQuery& Query() { return m_consulta; }

 private:
  void DescreveColunas();
  // What value() makes of the driver's value: a NUMERIC's exact text, a text
  // cut to its column's characters.
  void Ajusta(QVariant& valor, int coluna) const;
  // False when the driver only ran out of rows; throws when it failed.
  bool FalhouAoLer() const;

  QSqlQuery m_consulta;
  QSqlRecord m_colunas;
  std::vector<int> m_larguras;  // characters of a text column, -1 for others
  std::vector<int> m_escalas;   // decimals of a NUMERIC column, 0 for others
  int m_afetadas = -1;          // set when the statement ran elsewhere
};

// One connection to a Firebird database: an embedded file ("/pasta/ZEV.FDB") or a
// server ("HOST:/pasta/ZEV.FDB"). Texts travel as UTF-8 so Qt sees Unicode while
// the columns keep their Windows-1252 character set. Every statement takes its
// values as bound parameters.
class TAnexoDoBanco;

class TConexao {
 public:
  explicit TConexao(const QString& nome);
  ~TConexao();
  TConexao(const TConexao&) = delete;
  TConexao& operator=(const TConexao&) = delete;

  QString Nome() const { return m_nome; }
  QString Banco() const { return m_banco; }
  void DefineBanco(const QString& banco);
  // Login for this connection; without it the installation's settings apply.
  void DefineCredenciais(const QString& usuario, const QString& senha);

  // Through the process's one attachment to the database for this login
  // (TAnexoDoBanco), shared with its other connections to it; this one's
  // transactions are its own.
  void Conecta();
  void Desconecta();
  bool Conectado() const;
  // The process's connections to this database now, this one included.
  int ConexoesAoBanco() const;

  QSqlDatabase Base() const;
  // A query on this connection that reads NUMERIC columns exactly.
  QSqlQuery NovaConsulta() const;
  // The select `sql` ready to bind and run: inside a transaction, the one
  // prepared earlier in the same transaction and given back, else one
  // prepared now. The driver ties a prepared statement to the transaction it
  // was prepared in: a transaction prepares each text once, and its
  // statements are let go when it ends. Throws EErroDeBanco when the text
  // does not prepare.
  QSqlQuery TomaPreparada(const QString& sql) const;
  // A query TomaPreparada gave for `sql`, once its rows were read, kept for
  // the next one if transaction `transacao` (Transacao() when it was taken)
  // is still the current one; dropped otherwise.
  void DevolvePreparada(const QString& sql, QSqlQuery consulta, quint64 transacao) const;
  // How many statements that may write (anything but a select) were run
  // here so far: a reader that kept rows in a transaction knows by it
  // whether this connection may have changed what it would read again.
  quint64 Escritas() const { return m_escritas; }
  // Runs one statement; throws EErroDeBanco with the engine's text.
  TConsulta Executa(const QString& sql, const QVariantList& parametros = {}) const;
  // A select whose rows are read through TConsulta alone (a report's
  // thousands of rows): the driver hands its NUMERIC columns over as doubles,
  // not first turned into text, and value() gives the same exact decimal text
  // as after Executa. Any other statement runs as through Executa.
  TConsulta ExecutaLeitura(const QString& sql, const QVariantList& parametros = {}) const;
  // A select's rows kept typed, no QVariant per cell (a printout's thousands
  // of rows), read through the engine's own interface (ConexaoDireta): in
  // its transaction when it holds one, else in a read-only one of their own.
  // Nothing when they must be read through ExecutaLeitura instead: another
  // statement, a column of a kind not kept typed, or a transaction of this
  // connection that wrote (its rows are not seen from another transaction).
  // `escolha` may leave out the cells of columns no one reads.
  std::optional<TLinhasTipadas> LeTipadas(const QString& sql, const QVariantList& parametros = {},
                                          const TEscolhaDasColunas& escolha = {});
  // An executed statement with the description of its columns. The driver
  // describes a statement's scaled NUMERIC columns by asking the catalogue,
  // one query per column, every time it is asked: a statement's description
  // is kept here by its text and asked once. A statement that may change a
  // table's definition, run here, or a new connection asks again; a
  // definition another program changes meanwhile is seen at the next
  // connection.
  TConsulta Resultado(QSqlQuery consulta) const;
  // The catalogue's columns of a table, read once per connection and
  // forgotten with the statements' descriptions: every opening of a register
  // needs them.
  const TColunasDoCatalogo& ColunasDoCatalogo(const QString& tabela) const;
  // The first column of the first row, or an invalid value when there is no row.
  QVariant Valor(const QString& sql, const QVariantList& parametros = {}) const;

  // While the direct connection holds a transaction, this one runs in it
  // (see ConexaoDireta): that transaction is the connection's, begun, kept
  // and ended by whoever began it on the direct connection; here it begins
  // nothing and ends nothing.
  void IniciaTransacao();
  void Confirma();
  void Desfaz();
  bool EmTransacao() const { return m_emTransacao || EscreveNaDireta(); }
  // The transaction this connection is in, by a number none of its other
  // transactions had; 0 outside one. The engine shows a transaction every
  // row as it was when the transaction began, changed only by what the
  // transaction itself writes: what it read once it may keep.
  quint64 Transacao() const { return m_emTransacao ? m_transacao : 0; }
  // Whether the current transaction wrote to the table (a statement other
  // than an insert, update or delete counts as writing to every table).
  bool EscreveuNaTransacao(const QString& tabela) const;

  // A second connection to the same database with the same login, opened on
  // first use, for work that must commit on its own while this one is inside
  // a transaction: new keys are taken there before the save that uses them.
  // It shares this one's attachment, in a transaction of its own.
  TConexao& ConexaoDasChaves();
  // The same database through the engine's own client interface, on the
  // same attachment, opened on first use with this connection's login and
  // closed with it: the payroll's
  // reads and writes of a month prepare their statements there once. While
  // it holds a transaction (a worker's month, a batch of months) and this
  // connection has none of its own, every statement of this connection runs
  // in that transaction: what is written with a month (the worker's data,
  // the history) is kept or undone with it by its one commit, and reads see
  // the month as written so far. The rows this connection inserts, updates
  // or deletes go through the direct connection's prepared statements then.
  TConexaoDireta& ConexaoDireta();
  // Whether the rows this connection changes go into the direct connection's
  // transaction now (see above).
  bool EscreveNaDireta() const { return m_direta && m_direta->EmTransacao(); }

 private:
  TConsulta Executa(const QString& sql, const QVariantList& parametros, QSql::NumericalPrecisionPolicy numeros) const;
  std::shared_ptr<TAnexoDoBanco> Anexo() const;
  // Connected and not stopped by a signal (then the open transaction is undone).
  void AntesDeUmComando() const;
  QString UsuarioDoBanco() const;
  QString SenhaDoBanco() const;

  QString m_nome;
  QString m_banco;
  QString m_usuario;
  QString m_senha;
  bool m_credenciais = false;
  mutable bool m_emTransacao = false;
  quint64 m_transacao = 0;
  mutable QStringList m_escritasNaTransacao;  // tables; "*" for any
  std::unique_ptr<TConexao> m_chaves;
  std::unique_ptr<TConexaoDireta> m_direta;
  mutable QHash<QString, QSqlRecord> m_descricoes;  // by the statement's text
  mutable QHash<QString, TColunasDoCatalogo> m_catalogo;  // by table
  mutable std::unordered_map<QString, QSqlQuery> m_preparadas;  // of the current transaction, by text
  mutable quint64 m_escritas = 0;
  void EsqueceDefinicoes() const;
};

// All or nothing: commits on Confirma(), rolls back when the scope ends without it.
class TTransacao {
 public:
  explicit TTransacao(TConexao& conexao);
  ~TTransacao();
  TTransacao(const TTransacao&) = delete;
  TTransacao& operator=(const TTransacao&) = delete;
  void Confirma();

 private:
  TConexao& m_conexao;
  bool m_propria;
  bool m_confirmada = false;
};

// Text of a failed query as the engine gave it.
QString TextoDoErro(const QSqlError& erro);
