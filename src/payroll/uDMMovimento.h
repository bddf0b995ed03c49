#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "database/Tabela.h"
#include "payroll/DadosDoMovimento.h"
#include "registers/ResumoDoMovimento.h"

class TConexao;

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

  // ---- payments (MOVTO4)
  bool NovoPagamento(TPagamentoDoMovimento& pagamento);
  bool GravaPagamento(const TPagamentoDoMovimento& pagamento);
  bool GravaStatusPagamento(const TPagamentoDoMovimento& pagamento);
  bool AbrePagamentosBrowse(const TPeriodo& periodo);

  // ---- health plans and vouchers
  bool AbrePlanoSaudeBrowse(qint32 idFuncionario, const QString& competencia);
  bool AbreValeTransporteBrowse(const QString& competencia, const TPeriodo& periodo);

  // ---- employees and dependants
  bool AbreFuncionariosBrowse(const QString& modo, const TPeriodo& periodo);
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
  friend class TEscopoDeGravacao;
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
class TGravacaoDoMes {
 public:
  explicit TGravacaoDoMes(TDMMovimento& modulo);
  ~TGravacaoDoMes();
  TGravacaoDoMes(const TGravacaoDoMes&) = delete;
  TGravacaoDoMes& operator=(const TGravacaoDoMes&) = delete;
  bool Falhou() const { return m_modulo.m_falhouNaTransacao; }
  bool Confirma();

 private:
  TDMMovimento& m_modulo;
  bool m_propria;
  bool m_terminada = false;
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
