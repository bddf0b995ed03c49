#include "ServidorPython.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStandardPaths>

QString PythonDoSistema() {
  static const QString python = [] {
    const QString doSistema = QStringLiteral("/usr/bin/python3");
    if (QFileInfo(doSistema).isExecutable()) return doSistema;
    const QString doCaminho = QStandardPaths::findExecutable(QStringLiteral("python3"));
    return doCaminho.isEmpty() ? QStringLiteral("python3") : doCaminho;
  }();
  return python;
}

quint16 IniciaServidorPython(QProcess& processo, const QStringList& argumentos) {
  processo.start(PythonDoSistema(), argumentos);
  const QDeadlineTimer limite(std::chrono::minutes(2));
  if (!processo.waitForStarted(static_cast<int>(limite.remainingTime()))) return 0;
  while (!processo.canReadLine() && processo.state() == QProcess::Running && !limite.hasExpired())
    processo.waitForReadyRead(static_cast<int>(qMax<qint64>(1, limite.remainingTime())));
  if (!processo.canReadLine()) return 0;
  bool ok = false;
  const uint porta = processo.readLine().trimmed().toUInt(&ok);
  return ok && porta > 0 && porta <= 65535 ? static_cast<quint16>(porta) : 0;
}
