#pragma once

#include <QElapsedTimer>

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
