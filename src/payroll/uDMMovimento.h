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
#include "payroll/CabecalhoDoMes.h"
#include "payroll/DadosDoMovimento.h"
#include "payroll/EstadoDaGravacao.h"
#include "payroll/ExecucaoDaFolha.h"
#include "payroll/FeriasEAfastamentosDoMes.h"
#include "payroll/FuncionariosDoMovimento.h"
#include "payroll/LancamentosDoMes.h"
#include "payroll/PagamentosDoMovimento.h"
#include "payroll/ResumoMovimentacoes.h"
#include "payroll/TabelasDoMovimento.h"
#include "registers/CadPerfilEmpresa.h"

class TConexao;
class TRegistrosPrincipais;
class TGravacaoEmLote;
class TMesesAnunciados;
class TTransacaoDoMes;

// The movement data module: every query of the movement tables (MOVTO1 to
// MOVTO5PLANOSAUDE, MOVTOGPS, MOVTOSEFIP) runs here or in one of its parts,
// on the open company's connection, with bound parameters. Its parts: the
// lock (Bloqueio), the screens' datasets and their handlers (Tabelas), the
// payments (Pagamentos), the workers' browse and dependants (Funcionarios),
// the home screen's summary (Resumo) and the worker's month rows: its header
// (Cabecalho), entries (Lancamentos) and vacation or leave row
// (FeriasAfastamentos), each keeping its own rows, which write through the
// save scopes below (TEstadoDaGravacao).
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

  // On the company's connection; the main database's registers give the
  // month's calculations their event catalogue and tax bands.
  TDMMovimento(TConexao& conexaoDaEmpresa, TRegistrosPrincipais& principal);
  ~TDMMovimento() = default;
  TDMMovimento(const TDMMovimento&) = delete;
  TDMMovimento& operator=(const TDMMovimento&) = delete;

  TConexao& Conexao() const { return m_conexao; }
  // The event catalogue and the tax bands its months are calculated with.
  TValoresDaFolha& ValoresDaFolha() { return m_valoresDaFolha; }
  // The tax profile its months are calculated with: the open company's, told
  // by whoever opens the company (the module never looks for it itself), so
  // a month is calculated by its own company's profile.
  const TClssCadPerfilEmpresa& PerfilDaEmpresa() const { return m_perfilDaEmpresa; }
  void DefinePerfilDaEmpresa(const TClssCadPerfilEmpresa& perfil) { m_perfilDaEmpresa = perfil; }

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
  // Whether a batch holds the month's writes (TGravacaoEmLote).
  bool EmLote() const { return m_estado.EmLote(); }
  // How the month's writes run: what the save scopes below take.
  TEstadoDaGravacao& Gravacao() { return m_estado; }

  // ---- the worker's month: header (MOVTO2), entries (MOVTO1), vacation or leave (MOVTO3)
  TCabecalhoDoMes& Cabecalho() { return m_cabecalho; }
  TLancamentosDoMes& Lancamentos() { return m_lancamentos; }
  TFeriasEAfastamentosDoMes& FeriasAfastamentos() { return m_feriasAfastamentos; }
  // The months a run announced for the events' read (TMesesAnunciados), while it lives.
  TMesesAnunciados* MesesAnunciados() const { return m_mesesAnunciados; }
  void AnunciaMeses(TMesesAnunciados* meses) { m_mesesAnunciados = meses; }

 private:
  TConexao& m_conexao;
  TBloqueioDoMovimento m_bloqueio;
  TTabelasDoMovimento m_tabelas;
  TEstadoDaGravacao m_estado;
  TPagamentosDoMovimento m_pagamentos;
  TFuncionariosDoMovimento m_funcionarios;
  TResumoMovimentacoes m_resumo;
  TFeriasEAfastamentosDoMes m_feriasAfastamentos;
  TCabecalhoDoMes m_cabecalho;
  TLancamentosDoMes m_lancamentos;
  TValoresDaFolha m_valoresDaFolha;
  TClssCadPerfilEmpresa m_perfilDaEmpresa;
  TMesesAnunciados* m_mesesAnunciados = nullptr;
};

// How long a save of a worker's month (GravaOMes) waits for another station
// holding the month before it is refused; a batch run, which holds the month
// for longer, waits a second more.
struct TGravacaoDoMes {
  static constexpr int kEsperaPeloMes = 5000;  // milliseconds
};

// What the one save does with a database error (EErroDeBanco) its body throws.
enum class TErroNoCorpo {
  Avisa,    // told (AvisoAoUsuario), and the save answers false: the screens, the tools
  Propaga,  // it reaches the caller once the month went back: the batch, whose run
            // tells each worker's error in its own lines
};

// The one save of a worker's month, for the screens, the batch and the
// tools: `corpo` writes the month's rows through the module's parts and what
// goes with them on the company connection (the worker's data, the salary
// history, the run's record), which runs in the month's transaction
// meanwhile; one commit keeps it all when `corpo` answers true and nothing
// failed, otherwise everything goes back and the datasets are read again.
// Inside a TGravacaoEmLote the month is a savepoint of the batch's
// transaction instead: kept, or taken back alone to where it was.
//
// Given the worker's month (`mes` with its last day), a save of its own first
// takes the month as a batch run does (TGuardaDoMes), before its transaction
// begins, so it reads and writes what the other writer committed; while
// another station holds the month longer than kEsperaPeloMes the save is
// refused with "Outro usuário está gravando o mês de <trabalhador>", told,
// and `corpo` never runs. A save of several workers' rows (the payments)
// passes an empty month and holds the month itself.
//
// True when everything was kept; false when `corpo` answered false or
// anything was refused (then nothing was kept), a refusal's message told.
bool GravaOMes(TDMMovimento& modulo, const TMesDoMovimento& mes, const std::function<bool()>& corpo,
               TErroNoCorpo erro = TErroNoCorpo::Avisa);

// Many worker months saved one after another (the batch generation, the
// bench): one transaction on the direct connection, committed every
// `mesesPorTransacao` confirmed months; each month is a savepoint of it, so a
// month that fails goes back alone and leaves its month as it was. The keys
// of the new rows come from reservations of the counters, each taken in a
// short transaction of its own and kept from block to block (nobody else
// ever gets those keys); what is left of them is given back when the batch
// ends. Conclui commits what is confirmed; so does the end of the scope.
class TGravacaoEmLote : private TLoteDeMeses {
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
  // How many months the batch will save, when the caller knows it: a
  // reservation that runs out then asks for what the months left will
  // take at the pace of those saved so far, in one step.
  void AnunciaMeses(int quantos) { m_anunciados = quantos; }

 private:
  struct TReserva {
    qint64 Proxima = 0;
    qint64 Ultima = -1;
    qint64 Tamanho = 256;
    qint64 Usadas = 0;  // by the batch so far
  };
  void GaranteTransacao() override;
  void IniciaMes() override;
  void ConcluiMes(bool confirmado) override;
  qint64 Chaves(const QString& tabela, const QString& campo, qint64 quantas) override;
  void DevolveChaves();

  TEstadoDaGravacao& m_estado;
  std::unique_ptr<TTransacaoDoMes> m_transacao;
  int m_mesesPorTransacao;
  int m_mesesNoBloco = 0;
  int m_confirmados = 0;
  int m_transacoes = 0;
  int m_anunciados = 0;
  int m_iniciados = 0;  // months begun
  std::map<QString, TReserva> m_reservas;  // by "TABELA.CAMPO"
};

