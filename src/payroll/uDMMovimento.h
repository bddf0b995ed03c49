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
#include "payroll/DadosDoMovimento.h"
#include "registers/ResumoDoMovimento.h"

class TConexao;
class TGravacaoEmLote;
class TGuardaDoMes;

// A period of days, its ends named so that no caller swaps them.
struct TPeriodo {
  QDate DataInicial;
  QDate DataFinal;
};

// The movement data module: every query of the movement tables (MOVTO1 to
// MOVTO5PLANOSAUDE, MOVTOGPS, MOVTOSEFIP) runs here, on the open company's
// connection, with bound parameters.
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
  static const QString kFolhaFechada;  // "Erro: Folha deste periodo já está fechada"

  explicit TDMMovimento(TConexao& conexaoDaEmpresa);
  ~TDMMovimento();
  TDMMovimento(const TDMMovimento&) = delete;
  TDMMovimento& operator=(const TDMMovimento&) = delete;

  TConexao& Conexao() const { return m_conexao; }

  // The company's change-lock date: the later of the open company's record
  // and CADEMP.BLOQUEIAALTERACOES of its database (another station may have
  // closed a month since the company was opened). A date whose year is 1900
  // or less locks nothing.
  void DefineFonteDoBloqueio(std::function<QDate()> fonte) { m_fonteDoBloqueio = std::move(fonte); }
  QDate BloqueioAlteracoes() const;
  // True when a month ending `ultimoDia` may still be changed.
  bool PeriodoAberto(const QDate& ultimoDia) const;

  // ---- datasets
  TTabela& TabelaMovto1() { return *m_movto1; }
  TTabela& TabelaMovto2() { return *m_movto2; }
  TTabela& TabelaMovto3() { return *m_movto3; }
  TTabela& TabelaMovto4() { return *m_movto4; }
  TTabela& TabelaMovtoGPS() { return *m_movtoGPS; }
  TTabela& TabelaMovtoSEFIP() { return *m_movtoSEFIP; }
  TTabela& CDSTemp1() { return *m_temp1; }
  TTabela& TabelaMovBrowse() { return *m_movBrowse; }
  TTabela& TabelaFuncionariosBrowse() { return *m_funcionariosBrowse; }
  TTabela& TabelaValeTransporteBrowse() { return *m_valeTransporteBrowse; }
  TTabela& TabelaInformacoesMensaisBrowse() { return *m_informacoesMensaisBrowse; }
  TTabela& TabelaMovto4Browse() { return *m_movto4Browse; }
  TTabela& TabelaMovto5PlanSaudeBrowse() { return *m_movto5PlanSaudeBrowse; }
  TTabelaDePesquisa& TabelaPesquisaMovto1() { return *m_pesquisaMovto1; }
  TTabelaDePesquisa& TabelaPesquisaMovto2() { return *m_pesquisaMovto2; }
  TTabelaDePesquisa& TabelaPesquisaMovto3() { return *m_pesquisaMovto3; }
  TTabelaDePesquisa& TabelaPesquisaMovto4() { return *m_pesquisaMovto4; }
  TTabelaDePesquisa& TabelaPesquisaMovtoGPS() { return *m_pesquisaMovtoGPS; }
  TTabelaDePesquisa& TabelaPesquisaMovtoSEFIP() { return *m_pesquisaMovtoSEFIP; }
  TTabelaDePesquisa& TabelaPesquisaValeTransporteBrowse() { return *m_pesquisaValeTransporteBrowse; }
  TTabelaDePesquisa& TabelaPesquisaInformacoesMensaisBrowse() { return *m_pesquisaInformacoesMensaisBrowse; }
  TTabelaDePesquisa& TabelaPesquisaMovto4Browse() { return *m_pesquisaMovto4Browse; }
  TTabelaDePesquisa& TabelaPesquisaMovto5PlanSaudeBrowse() { return *m_pesquisaMovto5PlanSaudeBrowse; }

  // ---- opening (errors shown, false)
  bool AbreTabelas();
  bool AbreBrowses(const QString& competencia, const TPeriodo& periodo);
  // The browses a month's generation reads: all but the month's information
  // and transport vouchers grids, whose thousands of rows only the screens
  // and their own verbs read (and an undone write would read again); its
  // employee list holds only each worker's key, code, name and admission.
  bool AbreBrowsesDaGeracao(const QString& competencia, const TPeriodo& periodo);

 private:
  bool AbreBrowses(const QString& competencia, const TPeriodo& periodo, bool grades);

 public:
  // ---- dataset handlers
  void TabelaGeralAfterInsert(TTabela& tabela, const QString& nomeDaTabela, const QString& chave);
  void TabelaGeralAfterPost(TTabela& tabela);
  bool TabelaGeralBeforeDelete(TTabela& tabela);
  void TabelaGeralReconcileError(TTabela& tabela, const QString& erro, TTipoDeAlteracao tipo);
  void TabelaMovto1AfterInsert(TTabela& tabela);
  void TabelaMovto2AfterInsert(TTabela& tabela);
  void TabelaMovto3AfterInsert(TTabela& tabela);
  void TabelaMovto4AfterInsert(TTabela& tabela);
  void TabelaMovtoGPSAfterInsert(TTabela& tabela);
  void TabelaMovtoSEFIPAfterInsert(TTabela& tabela);
  void TabelaMovto4BrowseAfterInsert(TTabela& tabela);
  void TabelaMovto5PlanSaudeBrowseAfterInsert(TTabela& tabela);
  // Entries, vacations and payments go without a question: the month's save deletes them.
  bool TabelaMovto1BeforeDelete(TTabela&) { return true; }
  bool TabelaMovto3BeforeDelete(TTabela&) { return true; }
  bool TabelaMovto4BeforeDelete(TTabela&) { return true; }
  // NUMORDEM (the row's number from 1) and EVENTO (the event's code in the
  // main catalogue) of the entries browse's rows.
  static void TabelaMovBrowseCalcFields(const std::vector<TColuna>& colunas, std::vector<QVariantList>& linhas);
  // The write-time check of every movement dataset: level, then lock.
  void VerificaGravacao(const TAlteracao& alteracao, const QString& nomeDaTabela) const;
  void DSProviderMovto1BeforeUpdateRecord(const TAlteracao& a) const { VerificaGravacao(a, QStringLiteral("MOVTO1")); }
  void DSProviderMovto2BeforeUpdateRecord(const TAlteracao& a) const { VerificaGravacao(a, QStringLiteral("MOVTO2")); }
  void DSProviderMovto3BeforeUpdateRecord(const TAlteracao& a) const { VerificaGravacao(a, QStringLiteral("MOVTO3")); }
  void DSProviderMovto4BeforeUpdateRecord(const TAlteracao& a) const { VerificaGravacao(a, QStringLiteral("MOVTO4")); }
  void DSProviderValeTransporteBrowseBeforeUpdateRecord(const TAlteracao& a) const {
    VerificaGravacao(a, QStringLiteral("MOVTO2"));
  }
  void DSProviderMovtoGPSBeforeUpdateRecord(const TAlteracao& a) const {
    VerificaGravacao(a, QStringLiteral("MOVTOGPS"));
  }
  // The payments browse also keeps out a payment without a worker's CPF or a date.
  void DSProviderMovto4BrowseBeforeUpdateRecord(const TAlteracao& a) const;
  void TabelaMovto4BrowseCPFBENEFValidate(const QVariant& valor);
  void TabelaMovto4BrowseINFOPGTO_DTPGTOValidate(const QVariant& valor) const;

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
  bool AbreInformacoesMensaisBrowse(const QString& competencia);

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

  // ---- payments (MOVTO4)
  bool NovoPagamento(TPagamentoDoMovimento& pagamento);
  // The stored payment `idMovto4` made the one GravaPagamento writes.
  bool AbrePagamento(qint32 idMovto4);
  bool GravaPagamento(const TPagamentoDoMovimento& pagamento);
  bool GravaStatusPagamento(const TPagamentoDoMovimento& pagamento);
  bool AbrePagamentosBrowse(const TPeriodo& periodo);

  // ---- health plans and vouchers
  bool AbrePlanoSaudeBrowse(qint32 idFuncionario, const QString& competencia);
  bool AbreValeTransporteBrowse(const QString& competencia, const TPeriodo& periodo);

  // ---- employees and dependants
  bool AbreFuncionariosBrowse(const QString& modo, const TPeriodo& periodo, bool soDaGeracao = false);
  void IndexaFuncionariosBrowse();
  void OrdenaFuncionariosBrowse(const QString& indice);
  void ListaCodigosFuncionarios(const QString& primeiro, const QString& ultimo, QStringList& lista);
  // Over the dependants of one worker (columns DEPSF, DEPIRRF, DTNASCTO).
  // A child counts for the family allowance up to the month of his 14th
  // birthday, that month included.
  int ContaFilhosSalarioFamilia(TCursorDeDados& filhos, const TPeriodo& competencia) const;
  int ContaDependentesIRRF(TCursorDeDados& filhos, const QDate& data) const;
  // The same over the company module's dependants lookup, which the caller
  // has limited to one worker (FiltraFilhos).
  int ContaFilhosSalarioFamilia(const TPeriodo& competencia) const;
  int ContaDependentesIRRF(const QDate& data) const;

  // ---- the home screen's month summary (ResumoMovimentacoes.cpp)
  // Who joins or leaves, has a birthday, is on vacation or leave, has a
  // vacation falling due, or a child whose family allowance ends, in the
  // month of `dia` (the working date). Six queries through the work dataset.
  QList<TLinhaDoResumo> MostraResumoMovimentacoes(const QDate& dia);
  // The rows of the open work dataset that match a category, as summary rows.
  void IncluiResumo(const QDate& primeiroDia, QList<TLinhaDoResumo>& resumo);
  // Whether the dependant of the work dataset's row `linha` is listed, and
  // the age its line shows.
  bool FilhoParaResumo(const QDate& primeiroDia, int linha, int& anos) const;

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
  QDate BloqueioDoMes() const;
  void CriaTabelas();
  void PreparaTabela(TTabela& tabela, const QString& nomeDaTabela, const QString& chave, bool perguntaAoEliminar,
                     bool gravaAoEliminar);
  // Reopens a one-row dataset on `id` and clones its search dataset again.
  bool ReabreNoId(TTabela& tabela, TTabelaDePesquisa* pesquisa, const QVariant& id);
  // Reopens a browse, back on the row it stood on when there are still that many.
  bool ReabreBrowse(TTabela& browse, TTabelaDePesquisa* pesquisa, bool voltaAoRegistro);
  // Refuses (with the message) a month save the user's level or the lock forbids.
  bool PodeGravarMes(const QDate& ultimoDia) const;
  // After a rolled-back save: what the datasets show is read again.
  void RelerAposDesfazer();
  void PoeEmEdicao(TTabela& tabela);
  // Runs a save in the caller's transaction or in one of its own; an error
  // becomes its message and false.
  bool NaGravacao(const std::function<bool()>& corpo);

  TConexao& m_conexao;
  std::function<QDate()> m_fonteDoBloqueio;
  mutable QDate m_bloqueioGravado;          // CADEMP.BLOQUEIAALTERACOES as last read
  mutable quint64 m_transacaoDoBloqueio = 0;  // the transaction it was read in
  bool m_falhouNaTransacao = false;  // a write inside the caller's transaction failed
  int m_gravacoesDoMes = 0;          // open TGravacaoDoMes scopes
  TLinhaDoMes m_cabecalho, m_feriasAfastamento;
  std::unique_ptr<TMesDoMovimento> m_lancamentosAMostrar;  // the entries browse after the commit
  TGravacaoEmLote* m_lote = nullptr;

  std::unique_ptr<TTabela> m_movto1, m_movto2, m_movto3, m_movto4, m_movtoGPS, m_movtoSEFIP, m_temp1;
  std::unique_ptr<TTabela> m_movBrowse, m_funcionariosBrowse, m_valeTransporteBrowse, m_informacoesMensaisBrowse,
      m_movto4Browse, m_movto5PlanSaudeBrowse;
  std::unique_ptr<TTabelaDePesquisa> m_pesquisaMovto1, m_pesquisaMovto2, m_pesquisaMovto3, m_pesquisaMovto4,
      m_pesquisaMovtoGPS, m_pesquisaMovtoSEFIP, m_pesquisaValeTransporteBrowse, m_pesquisaInformacoesMensaisBrowse,
      m_pesquisaMovto4Browse, m_pesquisaMovto5PlanSaudeBrowse;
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
