#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

#include "database/ConexaoDireta.h"
#include "payroll/DadosDoMovimento.h"

class TBloqueioDoMovimento;
class TConexao;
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
  // Opens the row found by `sql` and `procura` on `direta`, unless it is
  // open already by the same search in the same transaction.
  void Abre(TConexaoDireta& direta, const QString& sql, const QVariantList& procura, const char* chave);
  // The row `linha` (none when empty) taken as Abre takes the one its search
  // found, read for this search by a statement of many workers' rows.
  void Toma(TConexaoDireta& direta, TConexaoDireta::TLinhas linha, const QVariantList& procura, const char* chave);
};

// What a batch of months (TGravacaoEmLote) lends the month's writes while it
// lives: its transaction, a savepoint per month and its reserved keys.
class TLoteDeMeses {
 public:
  virtual ~TLoteDeMeses() = default;
  virtual void GaranteTransacao() = 0;
  virtual void IniciaMes() = 0;
  virtual void ConcluiMes(bool confirmado) = 0;
  virtual qint64 Chaves(const QString& tabela, const QString& campo, qint64 quantas) = 0;
};

// How a transaction of the month's writes ended, for the parts that keep
// rows of it open.
enum class TFimDaGravacao { Confirmada, Desfeita, FimDoLote };

// What the month's rows (header, entries, vacation/leave row) and the save
// scopes (GravaOMes's, TGravacaoEmLote) share: the batch that holds the
// writes, whether a write inside the caller's transaction failed, and the
// one way a write of the month runs. Each part keeps its own rows and is
// told how each transaction ended (AoTerminar).
class TEstadoDaGravacao {
 public:
  TEstadoDaGravacao(TConexao& conexao, const TBloqueioDoMovimento& bloqueio, TTabelasDoMovimento& tabelas);
  ~TEstadoDaGravacao();
  TEstadoDaGravacao(const TEstadoDaGravacao&) = delete;
  TEstadoDaGravacao& operator=(const TEstadoDaGravacao&) = delete;

  TConexao& Conexao() const { return m_conexao; }
  // The direct connection; inside a batch, in the batch's transaction.
  TConexaoDireta& Direta() const;
  // The batch that holds the month's writes (TGravacaoEmLote), if any.
  bool EmLote() const { return m_lote != nullptr; }
  TLoteDeMeses* Lote() const { return m_lote; }
  void DefineLote(TLoteDeMeses* lote) { m_lote = lote; }
  // A part told how each transaction of the month ends.
  void AoTerminar(std::function<void(TFimDaGravacao)> aviso) { m_avisos.push_back(std::move(aviso)); }
  void Termina(TFimDaGravacao fim);

  // Whether a write inside the caller's transaction failed: the rest of it
  // refuses, and its owner rolls it back.
  bool Falhou() const { return m_falhouNaTransacao; }
  void DefineFalha(bool falhou) { m_falhouNaTransacao = falhou; }

  // `quantas` new keys of the table in one step: from the batch's
  // reservation while one lives, else in a short transaction of their own.
  qint64 NovasChaves(const QString& tabela, const QString& campo, qint64 quantas);
  // Runs a write of the month in the caller's transaction (a month, a batch)
  // or in one of its own; an error becomes its message and false. After a
  // save of its own the datasets show the month as committed.
  bool NoMes(const std::function<bool()>& corpo, bool mostraOMes = true);
  // The same for a save of the screens' datasets (payments, an entry).
  bool NaGravacao(const std::function<bool()>& corpo) { return NoMes(corpo, false); }
  // Refuses (with the message) a month save the user's level or the lock forbids.
  bool PodeGravarMes(const QDate& ultimoDia) const;
  // After a rolled-back save: the open rows are checked again and what the
  // datasets show is read again.
  void Desfeito();

 private:
  TConexao& m_conexao;
  const TBloqueioDoMovimento& m_bloqueio;
  TTabelasDoMovimento& m_tabelas;
  bool m_falhouNaTransacao = false;  // a write inside the caller's transaction failed
  std::vector<std::function<void(TFimDaGravacao)>> m_avisos;
  TLoteDeMeses* m_lote = nullptr;
};

// The value of a column of the one row read; Null when there is none.
QVariant ValorDaLinha(const TConexaoDireta::TLinhas& linhas, const char* coluna);
// The refusal of a save that met another writer of the worker's month.
QString OutroGravandoOMes(TConexao& conexao, qint32 idFuncionario);
