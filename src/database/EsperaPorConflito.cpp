#include "database/EsperaPorConflito.h"

#include <QRandomGenerator>
#include <QThread>
#include <algorithm>

TEsperaPorConflito::TEsperaPorConflito(int limiteEmMilissegundos) : m_limite(limiteEmMilissegundos) {
  m_relogio.start();
}

bool TEsperaPorConflito::Espera() {
  if (m_relogio.elapsed() >= m_limite) return false;
  ++m_tentativa;
  const int teto = std::min(2 + 3 * m_tentativa, 60);
  QThread::msleep(static_cast<unsigned long>(QRandomGenerator::global()->bounded(1, teto + 1)));
  return true;
}
