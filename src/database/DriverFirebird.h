#pragma once

#include <QSqlDriver>
#include <QVariantList>
#include <memory>

class QSqlQuery;
class TAnexoDoBanco;
namespace Firebird {
class ITransaction;
}

// Qt's SQL interface (QSqlDatabase, QSqlQuery) over the engine's own client
// interface, on the process's one attachment to each database
// (TAnexoDoBanco). Qt's own Firebird driver attaches on its own through the
// engine's older interface and cannot share an attachment; this one does, and
// each of its connections keeps transactions of its own there, as each
// attachment had.
//
// It gives what the code took from Qt's Firebird driver: texts as UTF-8 (a
// CHAR(n) of a UTF-8 reading cut to its n characters), a NUMERIC described as
// a double with its scale as precision and read as exact decimal text under
// QSql::HighPrecision (as a double otherwise), dates and times as Qt's, blobs
// as bytes, parameters bound by place (Qt turns named ones into places) and
// converted as that driver converted them, and the engine's own lines, joined
// by " - ", as the error's database text. A statement outside the
// connection's transaction runs in one of its own, as there: a write's is
// committed at once, a select's when its rows end or the statement goes.
// Unlike there, a statement prepared in one transaction runs in any later one.
class TDriverFirebird : public QSqlDriver {
 public:
  TDriverFirebird();
  ~TDriverFirebird() override;

  bool hasFeature(DriverFeature recurso) const override;
  // `banco` as a TConexao names it; the login is the one given. Taken from
  // the process's attachments when one is open for the same database and login.
  bool open(const QString& banco, const QString& usuario, const QString& senha, const QString& servidor, int porta,
            const QString& opcoes) override;
  void close() override;
  QSqlResult* createResult() const override;
  bool beginTransaction() override;
  bool commitTransaction() override;
  bool rollbackTransaction() override;

  const std::shared_ptr<TAnexoDoBanco>& Anexo() const { return m_anexo; }
  // The transaction the connection's statements run in: its own, else the
  // one lent to it.
  Firebird::ITransaction* Transacao() const { return m_transacao ? m_transacao : m_emprestada; }
  // Another connection's transaction on the same attachment, which that one
  // commits or rolls back (nullptr before it does): while the connection has
  // none of its own, its statements run there.
  void EmprestaTransacao(Firebird::ITransaction* transacao) { m_emprestada = transacao; }
  bool TemTransacaoEmprestada() const { return m_emprestada != nullptr; }

 private:
  std::shared_ptr<TAnexoDoBanco> m_anexo;
  Firebird::ITransaction* m_transacao = nullptr;
  Firebird::ITransaction* m_emprestada = nullptr;
};

// The row `consulta` stands on, when it is a select of this driver with
// exactly `quantas` columns: each column's value as QSqlQuery::value gives
// it, appended to `valores`, without a call through Qt for every cell (a
// register row has some 270). False, with nothing appended, otherwise.
bool LinhaDoDriverFirebird(const QSqlQuery& consulta, int quantas, QVariantList& valores);
