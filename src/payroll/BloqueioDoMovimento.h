#pragma once

#include <QDate>
#include <QString>
#include <functional>

class TConexao;
class TConexaoDireta;

// Why a month's save is refused before it writes anything.
enum class TRecusaDoMes { Nenhuma, SemPermissao, FolhaFechada };

// The company's change lock as the movement sees it: the later of the open
// company's record and CADEMP.BLOQUEIAALTERACOES of its database (another
// station may have closed a month since the company was opened). A date
// whose year is 1900 or less locks nothing. It refuses; whoever writes says so.
class TBloqueioDoMovimento {
 public:
  static inline const QString kFolhaFechada = QStringLiteral("Erro: Folha deste periodo já está fechada");

  // `direta` gives the direct connection in the transaction the month's save uses.
  TBloqueioDoMovimento(TConexao& conexao, std::function<TConexaoDireta&()> direta);

  void DefineFonteDoBloqueio(std::function<QDate()> fonte) { m_fonteDoBloqueio = std::move(fonte); }
  // The lock as the company connection's transaction sees it.
  QDate BloqueioAlteracoes() const;
  // True when a month ending `ultimoDia` may still be changed.
  bool PeriodoAberto(const QDate& ultimoDia) const;
  // The lock as the month's own transaction (on the direct connection) sees it.
  QDate BloqueioDoMes() const;
  // What keeps a save of the month ending `ultimoDia` out: the user's level,
  // then the lock as the month's own transaction sees it.
  TRecusaDoMes RecusaDaGravacaoDoMes(const QDate& ultimoDia) const;

 private:
  QDate ComOBloqueioDaEmpresa(const QDate& gravado) const;

  TConexao& m_conexao;
  std::function<TConexaoDireta&()> m_direta;
  std::function<QDate()> m_fonteDoBloqueio;
  mutable QDate m_bloqueioGravado;            // CADEMP.BLOQUEIAALTERACOES as last read
  mutable quint64 m_transacaoDoBloqueio = 0;  // the transaction it was read in
};
