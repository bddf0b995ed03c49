#include "ProgramasDoBench.h"

QProcessEnvironment AmbienteDosProgramas(const QString& configuracao) {
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), configuracao);
  ambiente.insert(QStringLiteral("BRISCA_AVISA_PRONTO"), QStringLiteral("1"));
  ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  return ambiente;
}

double Segundos(const QElapsedTimer& relogio) { return static_cast<double>(relogio.nsecsElapsed()) / 1e9; }
