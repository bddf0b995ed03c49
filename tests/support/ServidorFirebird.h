#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A Firebird 3 server of the caller's own: its root, configuration, security
// database and lock folder in a temporary folder, listening on 127.0.0.1 at a
// free port, stopped when the object goes. No system service is involved.
// The tests start one to run the same paths through a server, the payroll
// bench to tell what a network costs.
class TServidorFirebird {
 public:
  // The password of SYSDBA on the server.
  static inline const QString kSenha = QStringLiteral("masterkey");

  TServidorFirebird();
  ~TServidorFirebird();
  TServidorFirebird(const TServidorFirebird&) = delete;
  TServidorFirebird& operator=(const TServidorFirebird&) = delete;

  bool Pronto() const;
  // The server goes away under its clients, as an office's does: SIGTERM
  // (its own shutdown) or, with `mata`, SIGKILL. Waits until it ended.
  void Para(bool mata = false);
  QString Estado() const;
  // "127.0.0.1/porta:", put before a file's path to open it on the server.
  QString Prefixo() const { return QStringLiteral("127.0.0.1/%1:").arg(m_porta); }
  // The programs' command-line parameter for the server.
  QString Parametro() const { return QStringLiteral("/SERVIDOR=127.0.0.1/%1").arg(m_porta); }

 private:
  void Isql(const QStringList& argumentos, const QString& entrada);

  QTemporaryDir m_raiz;
  quint16 m_porta;
  QProcessEnvironment m_ambiente;
  QProcess m_servidor;
};
