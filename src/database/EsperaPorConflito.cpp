#include "database/EsperaPorConflito.h"

#include <QRandomGenerator>
#include <QThread>
#include <algorithm>

#include "foundation/TerminoPorSinal.h"

TEsperaPorConflito::TEsperaPorConflito(int limiteEmMilissegundos) : m_limite(limiteEmMilissegundos) {
  m_relogio.start();
}

bool TEsperaPorConflito::Espera() {
  // A signal ends the wait for another station as it ends the work.
  VerificaTermino();
  if (m_relogio.elapsed() >= m_limite) return false;
  ++m_tentativa;
  const int teto = std::min(2 + 3 * m_tentativa, 60);
  QThread::msleep(static_cast<unsigned long>(QRandomGenerator::global()->bounded(1, teto + 1)));
  return true;
}
