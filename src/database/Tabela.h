#pragma once

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "database/DadosDaTabela.h"
#include "database/OrdemDaConsulta.h"

class TConexao;

enum class TEstadoDaTabela { Fechada, Navegacao, Insercao, Edicao };
enum class TTipoDeAlteracao { Alteracao, Insercao, Exclusao };

// One row on its way to the database, as the write-time checks see it.
class TAlteracao {
 public:
  TAlteracao(TTipoDeAlteracao tipo, const TDadosDaTabela& dados, QVariantList antigos, QVariantList novos);

  TTipoDeAlteracao Tipo() const { return m_tipo; }
  // The value the row will hold (a delete: the one it held).
  QVariant ValorDoCampo(const QString& coluna) const;
  QVariant ValorAntigo(const QString& coluna) const;
  bool Mudou(const QString& coluna) const;
  const QVariantList& Antigos() const { return m_antigos; }
  const QVariantList& Novos() const { return m_novos; }

 private:
  friend class TTabela;
  TTipoDeAlteracao m_tipo;
  const TDadosDaTabela* m_dados;
  QVariantList m_antigos;
  QVariantList m_novos;
  quint64 m_serial = 0;
  int m_linha = -1;  // where a deleted row stood
};

// The edit dataset of a register: every row of its select in memory, in the
// select's order, and the one place where rows are inserted, changed and
// deleted. Changes are written back by the key column alone: an UPDATE of the
// changed columns, a DELETE and an INSERT of the columns that hold a value.
// What happens around a post or a delete is up to the handlers the data
// module attaches (identifiers, audit stamps, writing at once, questions).
class TTabela : public TCursorDeDados {
 public:
  // `nome`: the name the user sees in error boxes ("TabelaCadUF"); `consulta`:
  // the select of every row; `tabela` and `chave`: where rows are written,
  // from the fixed list of tables.
  TTabela(TConexao& conexao, QString nome, QString consulta, QString tabela, QString chave);
  // A dataset that lives in memory only (the dependants a worker row keeps
  // as one text): these columns, the first one its key, which a new row
  // takes as the next number. It is edited as any other; its changes are
  // never written anywhere, and whoever owns it keeps them where they belong
  // (its AfterPost and AfterDelete).
  TTabela(TConexao& conexao, QString nome, std::vector<TColuna> colunas);
  ~TTabela() override;
  bool EmMemoria() const { return m_emMemoria; }
  // In memory: these rows (values in the columns' order, the key included or
  // left Null to be numbered) in place of the ones held, nothing pending, on
  // the first row; AfterRead runs, AfterScroll does not.
  void Carrega(std::vector<QVariantList> linhas);

  // The select may name parameters (":IDMovimento"), bound at every read;
  // names are matched without regard to case. A parameter never set reads
  // as Null.
  QString Consulta() const { return m_consulta; }
  // Another select for the same table; an open register is closed first.
  void DefineConsulta(const QString& consulta);
  QStringList NomesDosParametros() const { return m_nomesDosParametros; }
  // Throws when the select has no such parameter.
  void DefineParametro(const QString& nome, const QVariant& valor);
  QVariant Parametro(const QString& nome) const;

  QString Nome() const { return m_nome; }
  // The rows, kept by the register from creation to destruction: empty while
  // it is closed. Grids observe them.
  std::shared_ptr<TDadosDaTabela> Linhas() const { return m_linhas; }
  QString NomeDaTabela() const { return m_tabela; }
  QString NomeDaChave() const { return m_chave; }
  TConexao& Conexao() const { return m_conexao; }

  // Values of the select's "?" placeholders, in order (the rows of one
  // worker, say); they hold for every read until changed. A select uses
  // either these or named parameters, never both.
  void DefineParametros(QVariantList parametros) { m_parametros = std::move(parametros); }
  const QVariantList& Parametros() const { return m_parametros; }

  // A register too large to be held whole by a run over every worker (the
  // workers of a large company) is read by search instead: opened so, it
  // holds no row until a whole value is sought through it or its search
  // dataset, and then only the rows of its select that hold that value, read
  // from the database in place of the rows held; the same search again in the
  // same transaction keeps them. A walk over it sees those rows alone. A
  // search for the beginning of a value reads every row, as a register
  // otherwise holds them. Set while it is closed (it is closed if open).
  void DefineLeituraPorBusca(bool porBusca);
  bool LeituraPorBusca() const { return m_porBusca; }
  // The values of `coluna` the next searches will ask for, in their order
  // (a run over many workers): a search for one of them reads its row with
  // those of the next ones, kBuscasPorLeitura in all, in one select, and the
  // following searches find theirs among the rows read while those rows are
  // still the ones the database holds for the same transaction. An empty
  // list forgets them. Only a table read by search uses them.
  void AnunciaBuscas(const QString& coluna, const QVariantList& valores);
  static constexpr int kBuscasPorLeitura = 64;
  // The columns a run over many rows takes of each (a month's workers, not
  // their eSocial groups): the searches then read those alone, with the key
  // and the order's columns, as the engine's cost grows with every column of
  // a wide row. Rows so read are not the register's whole rows: they cannot
  // be edited, inserted or deleted, and an empty list lets them go, so the
  // next search reads whole rows again. A search for the beginning of a value
  // still reads whole rows. Only a table read by search uses them.
  void DefineColunasDasBuscas(const QStringList& colunas);
  bool LidaSemTodasAsColunas() const { return m_lidaEstreita; }

  // Reads every row (read by search: none). Throws EErroDeBanco.
  void Abre();
  void Fecha();
  // Reads the rows again; the cursor stays on its row where it still exists.
  // A row being typed stays in the editing buffer; changes kept in memory and
  // not yet written are dropped. Inside a transaction of its connection the
  // engine shows every row as it was when the transaction began: the same
  // select with the same values, asked again in the same transaction with
  // nothing written by the connection nor changed in memory meanwhile, would
  // give the rows held, so they are kept (AfterRead still runs); and the
  // select is prepared once for the transaction.
  void Reler();
  // Reads back, by key, only the rows AplicaAlteracoes wrote since the last
  // read (usually the last apply's): what
  // the database holds for them now (defaults and triggers included), each
  // moved to the place the select's order gives it. Rows written by others
  // meanwhile are left as they were read, so the cost does not grow with the
  // register. Falls back to Reler when a written row cannot be found by its key.
  void RelerGravadas();
  // The rows the last AplicaAlteracoes wrote stay as they were written, not
  // read back: for a writer whose rows went where this table's connection
  // cannot read them before a commit (the direct connection's transaction).
  void MantemGravadas() { m_gravadas.clear(); }
  // Lets go of the rows of these keys held in memory, neither writing nor
  // reading them: for a batch that writes row after row it will not look at
  // again once they are committed (a run's headers, whose destination is
  // asked of the file itself), which would otherwise hold every one. The
  // other rows stay; a row let go that was waiting to be read back
  // (AdiaReleitura) no longer waits. Does nothing while a row is being
  // edited or changes wait to be written.
  void SoltaAsLinhas(const QVariantList& chaves);
  // Every row held, the same way: a register read by search that a run
  // empties after each worker, instead of reading it again for nothing.
  void SoltaTodas();
  // While on, RelerGravadas leaves the rows written waiting, so a batch that
  // writes row after row does not prepare a read-back for each: it reads the
  // register once at its end (Reler). Turned off, the next RelerGravadas reads
  // back everything still waiting.
  void AdiaReleitura(bool adia) { m_releituraAdiada = adia; }
  bool TemGravadasPorReler() const { return !m_gravadas.empty(); }

  TEstadoDaTabela Estado() const { return m_estado; }
  bool EmInsercao() const { return m_estado == TEstadoDaTabela::Insercao; }
  bool EmEdicao() const { return m_estado == TEstadoDaTabela::Edicao; }

  using TCursorDeDados::Valor;
  QVariant Valor(const QString& coluna) const override;
  // Sets a column of the row being inserted or edited, converted to the
  // column's type (blanks beyond a text's width dropped); the column's
  // validator runs first and its error reaches the caller. A value the column
  // cannot hold (a text longer than its width, an integer out of its range, a
  // character its character set lacks) is refused with a message naming the
  // column, never changed into another one, and the row keeps what it had.
  void DefineValor(const QString& coluna, const QVariant& valor);
  // A text cut to the column's width (any other value as it is), for the
  // copies that cut on purpose: a register's value into another's narrower
  // column, a page or an import read from outside.
  QVariant NaLargura(const QString& coluna, const QVariant& valor) const;
  void DefineValidador(const QString& coluna, std::function<void(const QVariant&)> validador);
  bool TemValidador(const QString& coluna) const { return m_validadores.contains(coluna.toUpper()); }
  // The value DefineValor would put into `coluna` (one of Colunas()), refused
  // with the same error: for a writer that fills this table's rows outside the
  // dataset (TInsercaoPreparada). The column's validator is not run.
  QVariant Convertido(const TColuna& coluna, const QVariant& valor) const { return Converte(coluna, valor); }

  // A new row at the end (handlers: AfterInsert).
  void Insere();
  // A new row that arrives with values (a copy, a row with its own key): they
  // are in it when AfterInsert runs.
  void Insere(const QHash<QString, QVariant>& valores);
  // The current row into edit state; on an empty register, a new row.
  void Edita();
  // Keeps the row in memory as a pending change, then AfterPost. False when
  // the change was refused on its way to the database.
  bool Grava();
  void Cancela();
  // BeforeDelete may refuse; then AfterDelete. False when nothing was deleted.
  bool Elimina();

  bool TemAlteracoesPendentes() const { return !m_pendentes.empty(); }
  // Writes the pending changes in one transaction, after the write-time check
  // of each. On any refusal nothing is written and every pending change is
  // undone in memory; the refusal goes to OnReconcileError, or to Mensagem
  // when the register has none. True when everything was written.
  bool AplicaAlteracoes();

  std::function<void(TTabela&)> AfterInsert;
  std::function<void(TTabela&)> AfterPost;
  std::function<void(TTabela&)> AfterDelete;
  // After a move on request that put the register on another row (a detail
  // level follows its master's current row through it).
  std::function<void(TTabela&)> AfterScroll;
  // After the rows were read, on opening or reading again: what is kept apart
  // for the current row is read anew, as no move tells it.
  std::function<void(TTabela&)> AfterRead;
  std::function<bool(TTabela&)> BeforeDelete;
  std::function<void(TTabela&, const QString& erro, TTipoDeAlteracao tipo)> OnReconcileError;
  // The write-time check run for each row before its statement; throws to refuse.
  std::function<void(const TAlteracao&)> BeforeUpdateRecord;
  // Runs inside the write's transaction, just before each row's statement, to
  // compare with the rows as the database holds them at that moment (and lock
  // what must not change meanwhile). It never asks or shows anything; it
  // throws to refuse. A lock conflict makes the whole write start again.
  std::function<void(const TAlteracao&)> NaTransacao;
  // Fills the columns the select only reserves (calculated ones) of the rows
  // just read, all of them at once. A register with it is always read whole.
  std::function<void(const std::vector<TColuna>&, std::vector<QVariantList>&)> AoLer;

 protected:
  void AntesDeMover() override;
  void DepoisDeMover() override;
  void AntesDeLocalizar(const QStringList& colunas, const QVariantList& valores, int opcoes) override;
  // Any change of the rows in memory: they are no longer the rows read.
  void DepoisDeInserir(int linha) override;
  void DepoisDeRemover(int linha) override;
  void DepoisDeDeslocar(int de, int para) override;
  void LinhaAlterada(int linha) override;

 private:
  friend class TTabelaDePesquisa;
  // What a register read by search holds: the rows holding Valor in Coluna
  // (none while Coluna is empty), or every row.
  struct TBusca {
    QString Coluna;
    QVariant Valor;
    bool SemCaixa = false;
    bool Todas = false;
    // Values read together with Valor (the first of them), when announced.
    QVariantList Bloco;
  };
  void LeParaABusca(const QStringList& colunas, const QVariantList& valores, int opcoes);
  QString ConsultaDaLeitura() const;
  void ExigeAtiva() const;
  void ConfirmaEdicao();
  std::vector<TColuna> LeColunas(const class QSqlRecord& registro) const;
  void Escreve(const TAlteracao& alteracao) const;
  void Desfaz(const TAlteracao& alteracao);
  QVariant Converte(const TColuna& coluna, const QVariant& valor) const;
  void PoeNaOrdem(int linha);
  QSqlQuery Prepara(const QString& sql) const;

  TConexao& m_conexao;
  std::shared_ptr<TDadosDaTabela> m_linhas;
  QString m_nome;
  QString m_consulta;
  QVariantList m_parametros;
  TOrdemDaConsulta m_ordem;
  bool m_segueAOrdem = false;  // the rows read were in the order we compute
  QString m_tabela;
  QString m_chave;
  QHash<QString, bool> m_gravaveis;  // columns of the table, by upper-case name
  QHash<QString, bool> m_oitoBits;   // its text columns of a one-byte character set
  QStringList m_nomesDosParametros;      // as the select spells them
  QHash<QString, QVariant> m_parametrosNomeados;  // by upper-case name
  TEstadoDaTabela m_estado = TEstadoDaTabela::Fechada;
  QVariantList m_buffer;
  QVariantList m_original;
  QVariant m_chaveEmEdicao;
  std::vector<TAlteracao> m_pendentes;
  std::vector<quint64> m_gravadas;  // serials of the rows written and not yet read back
  bool m_releituraAdiada = false;
  // What the rows held were read with, to know a re-read that would give them
  // again: the connection's transaction (0: none, or the rows changed since)
  // and its writes at the time, and the values bound.
  bool LidasValem() const;
  quint64 m_transacaoDaLeitura = 0;
  quint64 m_escritasDaLeitura = 0;
  QVariantList m_parametrosDaLeitura;
  QHash<QString, QVariant> m_nomeadosDaLeitura;
  bool m_comTrava = false;  // the select locks what it reads (WITH LOCK): always read
  bool m_porBusca = false;
  TBusca m_busca;
  TBusca m_buscaDaLeitura;
  // The values announced for the searches to come (AnunciaBuscas), by their place.
  QString m_colunaAnunciada;
  QVariantList m_anunciadas;
  QHash<QString, int> m_lugarDaAnunciada;
  // The searches' columns (DefineColunasDasBuscas), and whether the rows held were read so.
  QStringList m_colunasDasBuscas;
  bool m_lidaEstreita = false;
  void ExigeLinhasInteiras() const;
  // The columns made from the last description read (see LeColunas).
  QSqlRecord m_registroDasColunas;
  std::vector<TColuna> m_colunasDoRegistro;
  QHash<QString, std::function<void(const QVariant&)>> m_validadores;  // by upper-case column name
  bool m_recusou = false;
  bool m_emMemoria = false;
  std::vector<TColuna> m_colunasEmMemoria;
  // The last insert's text and the columns it names, for a run of inserts of
  // rows filled alike: built again only when other columns are filled.
  mutable QString m_textoDaInsercao;
  mutable QStringList m_colunasDaInsercao;
  mutable QString m_tabelaDaInsercao;
};

// The search dataset of a register: a read-only second cursor over the rows of
// its edit dataset, which sees every change and re-read of them and moves on
// its own.
class TTabelaDePesquisa : public TCursorDeDados {
 public:
  TTabelaDePesquisa(TTabela& origem, QString nome);
  ~TTabelaDePesquisa() override;
  QString Nome() const { return m_nome; }
  TTabela& Origem() const { return m_origem; }

  // Opens over the edit dataset's rows, on their first row.
  void Clona();
  void Fecha() { Desliga(); }
  // Reads the shared rows again from the database.
  void Reler();

 protected:
  void AntesDeLocalizar(const QStringList& colunas, const QVariantList& valores, int opcoes) override;

 private:
  TTabela& m_origem;
  QString m_nome;
};

// Opening of a register as the data modules do it: the edit dataset is opened
// when closed (then `aoAbrir` attaches its validators) or else re-read; the
// search dataset is cloned when closed.
void AbreRegistro(TTabela& tabela, TTabelaDePesquisa& pesquisa, const std::function<void()>& aoAbrir = {});
