#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "database/ConexaoDireta.h"
#include "database/Tabela.h"
#include "payroll/BloqueioDoMovimento.h"
#include "payroll/DadosDoMovimento.h"
#include "payroll/FuncionariosDoMovimento.h"
#include "payroll/PagamentosDoMovimento.h"
#include "payroll/ResumoMovimentacoes.h"
#include "payroll/TabelasDoMovimento.h"

class TConexao;
class TGravacaoEmLote;
class TGuardaDoMes;

// The movement data module: every query of the movement tables (MOVTO1 to
// MOVTO5PLANOSAUDE, MOVTOGPS, MOVTOSEFIP) runs here or in one of its parts,
// on the open company's connection, with bound parameters. Its parts: the
// lock (Bloqueio), the screens' datasets and their handlers (Tabelas), the
// payments (Pagamentos), the workers' browse and dependants (Funcionarios)
// and the home screen's summary (Resumo).
//
// Every insert, change and delete on those tables, browses included, needs a
// level below 4; rows of MOVTO1, MOVTO2, MOVTO3 and MOVTO5PLANOSAUDE of a
// closed month (its last day not after the company's lock date) are refused.
// A save of a worker's month joins the caller's transaction or runs in one of
// its own: on any refusal or error everything it wrote goes back, the
// datasets are read again and the caller gets false.
//
// A worker's month (its header, entries and vacation or leave row) is read
// and written through the company database's direct connection, each
// statement prepared once; the one-row datasets and the entries browse then
// show what was committed, for the screens. While a TGravacaoEmLote lives the
// datasets are left alone: nobody looks at them during a batch.
class TDMMovimento {
 public:
  static constexpr const QString& kFolhaFechada = TBloqueioDoMovimento::kFolhaFechada;

  explicit TDMMovimento(TConexao& conexaoDaEmpresa);
  ~TDMMovimento();
  TDMMovimento(const TDMMovimento&) = delete;
  TDMMovimento& operator=(const TDMMovimento&) = delete;

  TConexao& Conexao() const { return m_conexao; }

  TBloqueioDoMovimento& Bloqueio() { return m_bloqueio; }
  const TBloqueioDoMovimento& Bloqueio() const { return m_bloqueio; }
  TTabelasDoMovimento& Tabelas() { return m_tabelas; }
  TPagamentosDoMovimento& Pagamentos() { return m_pagamentos; }
  TFuncionariosDoMovimento& Funcionarios() { return m_funcionarios; }
  TResumoMovimentacoes& Resumo() { return m_resumo; }
  // True when a month ending `ultimoDia` may still be changed.
  bool PeriodoAberto(const QDate& ultimoDia) const { return m_bloqueio.PeriodoAberto(ultimoDia); }

  // ---- opening (errors shown, false)
  bool AbreTabelas();
  bool AbreBrowses(const QString& competencia, const TPeriodo& periodo);
  // The browses a month's generation reads: all but the month's information
  // and transport vouchers grids, whose thousands of rows only the screens
  // and their own verbs read (and an undone write would read again).
  bool AbreBrowsesDaGeracao(const QString& competencia, const TPeriodo& periodo);
  bool AbreInformacoesMensaisBrowse(const QString& competencia);
  bool AbrePlanoSaudeBrowse(qint32 idFuncionario, const QString& competencia);
  bool AbreValeTransporteBrowse(const QString& competencia, const TPeriodo& periodo);

 private:
  bool AbreBrowses(const QString& competencia, const TPeriodo& periodo, bool grades);

 public:
  // ---- entries (MOVTO1)
  bool AbreLancamentosBrowse(qint32 idFuncionario, const QString& competencia, const QString& tipoMovto);
  // The rows of the open entries browse, in its order.
  std::vector<TLancamentoDoMovimento> LeLancamentos();
  void LeLancamento(TLancamentoDoMovimento& lancamento);
  // The entries of every type of the worker's month, by type, each in the
  // browse's order, as LeLancamentos reads them: one statement instead of a
  // browse opening per type and a row opening per entry.
  std::map<QString, std::vector<TLancamentoDoMovimento>> LeLancamentosDoMes(qint32 idFuncionario,
                                                                            const QString& competencia);
  // One MOVTO1 row, by the value of each column.
  static void LancamentoDaLinha(const std::function<QVariant(const QString&)>& valor,
                                TLancamentoDoMovimento& lancamento);
  bool AbreMovto1(qint32 id);
  bool EliminaMovto1();
  bool EliminaLancamento(qint32 id);
  qint32 ListaIdsLancamentos(qint32 idFuncionario, const QString& competencia, const QString& tipoMovto);
  // Stores the entries of the month's type: stored rows are reused in order,
  // surplus rows deleted, missing ones inserted. All or nothing.
  bool GravaLancamentos(const TMesDoMovimento& mes, const std::vector<TLancamentoDoMovimento>& lancamentos);
  bool GravaLancamento(const TMesDoMovimento& mes, const TLancamentoDoMovimento& lancamento);

  // Whether a batch holds the month's writes (TGravacaoEmLote).
  bool EmLote() const { return m_lote != nullptr; }

  // ---- monthly header (MOVTO2)
  qint32 LocalizaCabecalho(qint32 idFuncionario, const QString& competencia);
  bool AbreCabecalho(qint32 idFuncionario, const QString& competencia);
  // The header's id, created when missing; -1 when it could not be written.
  qint32 LocalizaOuCriaCabecalho(const TMesDoMovimento& mes);
  bool LeDadosDoMes(TDadosDoMesDoMovimento& dados);
  bool GravaDadosDoMes(const TDadosDoMesDoMovimento& dados);
  void LeFGTSDoTipo(TFGTSDoTipoDoMovimento& tipo);
  bool GravaFGTSDoTipo(const TFGTSDoTipoDoMovimento& tipo);

  // ---- vacations and leaves (MOVTO3)
  qint32 AbreFeriasAfastamento(qint32 idFuncionario, const QString& tipoMovto, const QDate& data);
  void LeFeriasAfastamentos(const TPeriodo& competencia, TFeriasAfastamentosDoMes& dados);
  bool GravaFerias(const TMesDoMovimento& mes, const TFeriasDoMovimento& ferias);
  bool GravaAfastamento(const TMesDoMovimento& mes, const TAfastamentoDoMovimento& afastamento);
  // The worker's vacation rows, of whatever competence, whose enjoyment
  // touches the period, oldest first, each with its competence "AAAAMM".
  std::vector<std::pair<QString, TFeriasDoMovimento>> FeriasQueTocam(qint32 idFuncionario, const TPeriodo& periodo);
  // The pay at other employers the worker's header of the competence holds
  // (none without a header): what his social security of that month counts.
  TOutrasEmpresasDoMes OutrasEmpresasDoMes(qint32 idFuncionario, const QString& competencia);

 private:
  friend class TGravacaoDoMes;
  friend class TGravacaoEmLote;
  friend class TEscopoDeGravacao;
  // The open header or vacation/leave row of the month, as the direct
  // connection read it. Its key stays known through the month's own writes;
  // the row itself is read again only when somebody reads it after them.
  // Inside one transaction the engine shows a row changed only by that
  // transaction, so a second opening there by the same search reads nothing.
  struct TLinhaDoMes {
    qint32 Id = -1;
    QString Competencia;          // the header's, for the lock
    TConexaoDireta::TLinhas Linha;
    bool Atual = false;           // Linha is the row as it stands
    bool Valido = false;          // Id is known to be right
    QVariantList Procura;         // what it was opened by
    quint64 Transacao = 0;        // and in which transaction
    // After a rollback: the key is checked again before use.
    void Desfeita() {
      Atual = Valido = false;
      Procura.clear();
    }
  };
  // Opens the row found by `sql` and `procura`, unless it is open already
  // by the same search in the same transaction.
  void AbreLinhaDoMes(TLinhaDoMes& linha, const QString& sql, const QVariantList& procura, const char* chave);
  qint32 IdDoCabecalho();
  TConexaoDireta& Direta() const;
  // The month's MOVTO3 row written into the open one (`id`) or a new one.
  struct TLinhaDeFeriasOuAfastamento;
  void GravaFeriasOuAfastamento(TLinhaDeFeriasOuAfastamento& linha, qint32 id);
  // The row of the header (or of the vacation/leave row) as it stands now.
  const TLinhaDoMes& Cabecalho();
  const TLinhaDoMes& FeriasAfastamento();
  // `quantas` new keys of the table in one step: from the batch's
  // reservation while one lives, else in a short transaction of their own.
  qint64 NovasChaves(const QString& tabela, const QString& campo, qint64 quantas);
  // Runs a write of the month on the direct connection, in the caller's
  // transaction (a month, a batch) or in one of its own; an error becomes its
  // message and false.
  bool NoMes(const std::function<bool()>& corpo);
  // Outside a batch: the datasets show the month as committed.
  void MostraOMes();
  void MostraOsLancamentos(const TMesDoMovimento& mes);
  // Refuses (with the message) a month save the user's level or the lock forbids.
  bool PodeGravarMes(const QDate& ultimoDia) const;
  // After a rolled-back save: what the datasets show is read again.
  void RelerAposDesfazer() { m_tabelas.RelerAposDesfazer(); }
  // Runs a save in the caller's transaction or in one of its own; an error
  // becomes its message and false.
  bool NaGravacao(const std::function<bool()>& corpo);

  TConexao& m_conexao;
  bool m_falhouNaTransacao = false;  // a write inside the caller's transaction failed
  int m_gravacoesDoMes = 0;          // open TGravacaoDoMes scopes
  TLinhaDoMes m_cabecalho, m_feriasAfastamento;
  std::unique_ptr<TMesDoMovimento> m_lancamentosAMostrar;  // the entries browse after the commit
  TGravacaoEmLote* m_lote = nullptr;

  TBloqueioDoMovimento m_bloqueio;
  TTabelasDoMovimento m_tabelas;
  TPagamentosDoMovimento m_pagamentos;
  TFuncionariosDoMovimento m_funcionarios;
  TResumoMovimentacoes m_resumo;
};

// A whole month saved as one: every save of the module made while it lives
// joins its transaction. Confirma commits when nothing failed; otherwise, and
// when it ends unconfirmed, everything goes back and the datasets are read again.
//
// Inside a TGravacaoEmLote the month is a savepoint of the batch's
// transaction instead: Confirma keeps it, an unconfirmed end takes the month
// back to where it was.
//
// Given the worker's month, a save of its own first takes the month as a
// batch run does (TGuardaDoMes), before its transaction begins, so it reads
// and writes what the other writer committed; while another station holds
// the month longer than kEsperaPeloMes the save is refused with
// "Outro usuário está gravando o mês de <trabalhador>" and writes nothing.
class TGravacaoDoMes {
 public:
  static constexpr int kEsperaPeloMes = 5000;  // milliseconds

  explicit TGravacaoDoMes(TDMMovimento& modulo);
  TGravacaoDoMes(TDMMovimento& modulo, const TMesDoMovimento& mes);
  ~TGravacaoDoMes();
  TGravacaoDoMes(const TGravacaoDoMes&) = delete;
  TGravacaoDoMes& operator=(const TGravacaoDoMes&) = delete;
  bool Falhou() const { return m_modulo.m_falhouNaTransacao; }
  bool Confirma();

 private:
  void Inicia();
  TDMMovimento& m_modulo;
  std::unique_ptr<TGuardaDoMes> m_guarda;
  TGravacaoEmLote* m_lote = nullptr;
  bool m_propria = false;         // a transaction of its own on the company connection
  bool m_propriaDireta = false;   // and on its direct connection
  bool m_terminada = false;
};

// Many worker months saved one after another (the batch generation, the
// bench): one transaction on the direct connection, committed every
// `mesesPorTransacao` confirmed months; each month is a savepoint of it, so a
// month that fails goes back alone and leaves its month as it was. The keys
// of the new rows come from a reservation of the counters taken a block at a
// time, in short transactions of their own, and what is left of it is given
// back before each commit. Conclui commits what is confirmed; so does the
// end of the scope.
class TGravacaoEmLote {
 public:
  explicit TGravacaoEmLote(TDMMovimento& modulo, int mesesPorTransacao = 500);
  ~TGravacaoEmLote();
  TGravacaoEmLote(const TGravacaoEmLote&) = delete;
  TGravacaoEmLote& operator=(const TGravacaoEmLote&) = delete;

  // Commits the months confirmed so far; false, with the message, when the
  // database refused (those months then went back).
  bool Conclui();
  int MesesConfirmados() const { return m_confirmados; }
  int Transacoes() const { return m_transacoes; }

 private:
  friend class TDMMovimento;
  friend class TGravacaoDoMes;
  struct TReserva {
    qint64 Proxima = 0;
    qint64 Ultima = -1;
    qint64 Tamanho = 256;
    qint64 UsadasNoBloco = 0;
  };
  void GaranteTransacao();
  void IniciaMes();
  void ConcluiMes(bool confirmado);
  qint64 Chaves(const QString& tabela, const QString& campo, qint64 quantas);
  void DevolveChaves();

  TDMMovimento& m_modulo;
  int m_mesesPorTransacao;
  int m_mesesNoBloco = 0;
  int m_confirmados = 0;
  int m_transacoes = 0;
  std::map<QString, TReserva> m_reservas;  // by "TABELA.CAMPO"
};

// The movement data module of the running program, created after the company
// data module on its connection.
TDMMovimento& DMMovimento();
bool ExisteDMMovimento();
void CriaDMMovimento(TConexao& conexaoDaEmpresa);
// On the company data module's connection.
void CriaDMMovimento();
void DestroiDMMovimento();
// The program creates the module with the other data modules, after the
// company's; called once by the programs and the test fixtures.
void RegistraDMMovimento();

// The first and last CODIGO of the movement browse of employees, in code
// order: the range the report and batch forms start with. Empty texts when it
// has none (or when no movement data module exists).
QPair<QString, QString> FaixaDoBrowseDeFuncionarios();
