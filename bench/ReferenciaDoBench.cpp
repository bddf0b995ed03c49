#include "ReferenciaDoBench.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <cstdio>

#include "BaseDoBench.h"

double RodaAteOFim(const QString& programa, const QStringList& argumentos, const char* nome) {
  QProcess processo;
  QElapsedTimer relogio;
  relogio.start();
  processo.start(programa, argumentos);
  if (!processo.waitForStarted(-1) || !processo.waitForFinished(-1)) Falha(nome);
  const double segundos = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
  if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0) {
    std::fprintf(stderr, "%s\n%s\n", processo.readAllStandardOutput().right(2000).constData(),
                 processo.readAllStandardError().right(2000).constData());
    Falha(nome);
  }
  return segundos;
}

double ReferenciaIsql(const QString& pasta) {
  const QString banco = QDir(pasta).filePath(QStringLiteral("REFERENCIA.FDB"));
  QFile::remove(banco);
  QFile cria(QDir(pasta).filePath(QStringLiteral("cria.sql")));
  QFile insere(QDir(pasta).filePath(QStringLiteral("insere.sql")));
  if (!cria.open(QIODevice::WriteOnly) || !insere.open(QIODevice::WriteOnly)) Falha("scripts da referência");
  cria.write(QStringLiteral("CREATE DATABASE '%1' USER 'SYSDBA';\nCREATE TABLE T (I INTEGER);\nCOMMIT;\n")
                 .arg(banco)
                 .toUtf8());
  insere.write(QStringLiteral("CONNECT '%1' USER 'SYSDBA';\n").arg(banco).toUtf8());
  for (int i = 1; i <= 1000; ++i) insere.write(QStringLiteral("INSERT INTO T VALUES (%1);\nCOMMIT;\n").arg(i).toUtf8());
  cria.close();
  insere.close();
  RodaAteOFim(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-i"), cria.fileName()},
              "isql-fb não criou a base");
  return RodaAteOFim(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-i"), insere.fileName()},
                     "isql-fb não inseriu");
}
