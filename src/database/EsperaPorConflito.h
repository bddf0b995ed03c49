#pragma once

#include <QElapsedTimer>

#include "database/Conexao.h"
#include "database/ErroDeBanco.h"

// Two stations writing the same rows settle it by trying again. A fixed number
// of tries runs out on a busy installation (four programs taking keys from one
// counter can lose to the others many times in a row), so the limit is time,
// and the pause is random so that programs that lost together do not meet again.
class TEsperaPorConflito {
 public:
  explicit TEsperaPorConflito(int limiteEmMilissegundos = 30000);
  // Pauses before the next try; false once the time is up.
  bool Espera();

 private:
  QElapsedTimer m_relogio;
  int m_limite;
  int m_tentativa = 0;
};

// Runs `trabalho` in a transaction of its own on `conexao`, all of it again
// while the engine reports another program's lock on the same rows and the
// time allows. Inside a caller's transaction nothing can be tried again.
template <typename F>
void NumaTransacaoRepetidaEmConflito(TConexao& conexao, F&& trabalho) {
  TEsperaPorConflito espera;
  for (;;) {
    try {
      TTransacao transacao(conexao);
      trabalho();
      transacao.Confirma();
      return;
    } catch (const EErroDeBanco& erro) {
      if (!EhConflitoDeTrava(erro) || conexao.EmTransacao() || !espera.Espera()) throw;
    }
  }
}
