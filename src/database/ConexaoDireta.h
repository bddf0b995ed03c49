#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "database/LinhasTipadas.h"

namespace Firebird {
class ITransaction;
}

// A connection to a Firebird database through the engine's own client
// interface (firebird/Interface.h), for the payroll's hot path, on the
// process's one attachment to that database (TAnexoDoBanco) with a
// transaction of its own: a statement text is prepared once per connection
// and then executed as often as needed, in this and every later transaction.
// Values travel only as bound parameters, texts as UTF-8, and come back as
// TConsulta gives them: a NUMERIC as exact decimal text with its scale's
// decimals, a CHAR(n) as its n characters.
//
// Transactions are the engine's default (snapshot, wait on locks, writes
// allowed), like the other connections'; a statement run outside one runs in
// one of its own, committed at once (a select in a read-only one).
class TConexaoDireta {
 public:
  // The rows of a select: the columns' names (upper case) and their values.
  struct TLinhas {
    QStringList Colunas;
    std::vector<QVariantList> Valores;
    int Coluna(const QString& nome) const { return Colunas.indexOf(nome.toUpper()); }
    QVariant Valor(int linha, const QString& coluna) const;
    bool Vazia() const { return Valores.empty(); }
  };

  // `banco` as a TConexao takes it (a file, or "host:/file" on a server).
  TConexaoDireta(const QString& banco, const QString& usuario, const QString& senha);
  ~TConexaoDireta();
  TConexaoDireta(const TConexaoDireta&) = delete;
  TConexaoDireta& operator=(const TConexaoDireta&) = delete;

  // Throws EErroDeBanco with the engine's text.
  void Conecta();
  bool Conectada() const;

  // A select, or an insert, update or delete with RETURNING (one row).
  TLinhas Consulta(const QString& sql, const QVariantList& parametros = {});
  // A select's rows kept typed, without a QVariant per cell: a printout's
  // thousands of rows. The statement is prepared for this reading alone.
  // Nothing when a column is of a kind TLinhasTipadas does not keep (a
  // blob): the caller reads those rows another way. `escolha` may leave out
  // the cells of columns no one reads.
  std::optional<TLinhasTipadas> ConsultaTipada(const QString& sql, const QVariantList& parametros = {},
                                               const TEscolhaDasColunas& escolha = {});
  // An insert, update or delete: the rows it changed.
  int Executa(const QString& sql, const QVariantList& parametros = {});

  void IniciaTransacao();
  void Confirma();
  void Desfaz();
  bool EmTransacao() const;
  // A number none of this attachment's other transactions had; 0 outside one.
  quint64 Transacao() const;
  // Savepoints of the current transaction, by a name of letters and digits.
  void CriaSavepoint(const QString& nome);
  void VoltaAoSavepoint(const QString& nome);
  void LiberaSavepoint(const QString& nome);
  // Statements prepared so far on this attachment.
  int Preparados() const;
  // Told of each transaction as it begins, and of its end (nullptr) before
  // it is committed or rolled back: the connection that owns this one runs
  // its statements in it meanwhile (TConexao::ConexaoDireta).
  void AoMudarDeTransacao(std::function<void(Firebird::ITransaction*)> aviso);

 private:
  struct TDados;
  std::unique_ptr<TDados> m_dados;
};
