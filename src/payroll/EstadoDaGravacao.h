#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>

#include "database/ConexaoDireta.h"
#include "payroll/DadosDoMovimento.h"

class TBloqueioDoMovimento;
class TConexao;
class TGravacaoEmLote;
class TTabelasDoMovimento;

// The open header or vacation/leave row of the month, as the direct
// connection read it. Its key stays known through the month's own writes;
// the row itself is read again only when somebody reads it after them.
// Inside one transaction the engine shows a row changed only by that
// transaction, so a second opening there by the same search reads nothing.
struct TLinhaDoMes {
  qint32 Id = -1;
  QString Competencia;  // the header's, for the lock
  TConexaoDireta::TLinhas Linha;
  bool Atual = false;     // Linha is the row as it stands
  bool Valido = false;    // Id is known to be right
  QVariantList Procura;   // what it was opened by
  quint64 Transacao = 0;  // and in which transaction
  // After a rollback: the key is checked again before use.
  void Desfeita() {
    Atual = Valido = false;
    Procura.clear();
  }
};

// What the month's rows (header, entries, vacation/leave row) and the save
// scopes (TGravacaoDoMes, TGravacaoEmLote, TEscopoDeGravacao) share: the
// rows open, the batch that holds the writes, whether a write inside the
// caller's transaction failed, and the one way a write of the month runs.
class TEstadoDaGravacao {
 public:
  TEstadoDaGravacao(TConexao& conexao, const TBloqueioDoMovimento& bloqueio, TTabelasDoMovimento& tabelas);
  TEstadoDaGravacao(const TEstadoDaGravacao&) = delete;
  TEstadoDaGravacao& operator=(const TEstadoDaGravacao&) = delete;

  TConexao& Conexao() const { return m_conexao; }
  // The direct connection; inside a batch, in the batch's transaction.
  TConexaoDireta& Direta() const;
  // Whether a batch holds the month's writes (TGravacaoEmLote).
  bool EmLote() const { return m_lote != nullptr; }

 private:
  friend class TCabecalhoDoMes;
  friend class TLancamentosDoMes;
  friend class TFeriasEAfastamentosDoMes;
  friend class TGravacaoDoMes;
  friend class TGravacaoEmLote;
  friend class TEscopoDeGravacao;
  friend class TDMMovimento;

  // Opens the row found by `sql` and `procura`, unless it is open already
  // by the same search in the same transaction.
  void AbreLinhaDoMes(TLinhaDoMes& linha, const QString& sql, const QVariantList& procura, const char* chave);
  // After a rollback the keys of the open rows are checked again.
  void LinhasDesfeitas();
  // `quantas` new keys of the table in one step: from the batch's
  // reservation while one lives, else in a short transaction of their own.
  qint64 NovasChaves(const QString& tabela, const QString& campo, qint64 quantas);
  // Runs a write of the month on the direct connection, in the caller's
  // transaction (a month, a batch) or in one of its own; an error becomes its
  // message and false.
  bool NoMes(const std::function<bool()>& corpo);
  // Runs a save in the caller's transaction or in one of its own; an error
  // becomes its message and false.
  bool NaGravacao(const std::function<bool()>& corpo);
  // Refuses (with the message) a month save the user's level or the lock forbids.
  bool PodeGravarMes(const QDate& ultimoDia) const;
  // Outside a batch: the datasets show the month as committed.
  void MostraOMes();
  void MostraOsLancamentos(const TMesDoMovimento& mes);
  bool ReabreLancamentosBrowse(qint32 idFuncionario, const QString& competencia, const QString& tipoMovto);
  // After a rolled-back save: what the datasets show is read again.
  void RelerAposDesfazer();

  TConexao& m_conexao;
  const TBloqueioDoMovimento& m_bloqueio;
  TTabelasDoMovimento& m_tabelas;
  bool m_falhouNaTransacao = false;  // a write inside the caller's transaction failed
  int m_gravacoesDoMes = 0;          // open TGravacaoDoMes scopes
  TLinhaDoMes m_cabecalho, m_feriasAfastamento;
  std::unique_ptr<TMesDoMovimento> m_lancamentosAMostrar;  // the entries browse after the commit
  TGravacaoEmLote* m_lote = nullptr;
};

// The value of a column of the one row read; Null when there is none.
QVariant ValorDaLinha(const TConexaoDireta::TLinhas& linhas, const char* coluna);
// The refusal of a save that met another writer of the worker's month.
QString OutroGravandoOMes(TConexao& conexao, qint32 idFuncionario);
