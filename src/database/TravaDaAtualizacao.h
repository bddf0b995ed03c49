#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "database/PassoDeAtualizacao.h"
#include "database/TravaDeArquivo.h"

class TConexao;

inline const QString kAguardeAtualizacao =
    QStringLiteral("Aguarde: o banco de dados está sendo atualizado por outro programa");

// Stations that find the same database behind its steps take turns: the
// upgrade runs behind the lock beside the file (for ZEV.FDB the one its first
// build takes), and a station that must wait is told so until its turn comes,
// then finds the work done. A database whose folder this machine does not
// have (it lives only on a Firebird server) is upgraded without the lock.
class TTravaDaAtualizacao {
 public:
  // `arquivoDoBanco`: the file as this machine sees it. `aoEsperar` runs
  // before the wait, after the notice.
  explicit TTravaDaAtualizacao(const QString& arquivoDoBanco, const std::function<void()>& aoEsperar = {});
  TTravaDaAtualizacao(const TTravaDaAtualizacao&) = delete;
  TTravaDaAtualizacao& operator=(const TTravaDaAtualizacao&) = delete;
  // Whether another program held it first.
  bool Esperou() const { return m_esperou; }

 private:
  std::optional<TTravaDeArquivo> m_trava;
  bool m_esperou = false;
};

// Whether a step of `passos` aimed at `alvo` lies above the database's key. An
// unreadable key answers false: the upgrade itself says what is wrong.
bool AtualizacaoPendente(TConexao& conexao, const std::vector<TPassoDeAtualizacao>& passos, TAlvoDaAtualizacao alvo);
// The same, for a key already read.
bool AtualizacaoPendente(const QString& chave, const std::vector<TPassoDeAtualizacao>& passos, TAlvoDaAtualizacao alvo);
