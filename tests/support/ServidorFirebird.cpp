#include "ServidorFirebird.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <cstdio>

#include "PortaLivre.h"

namespace {

const QString kSistema = QStringLiteral(FIREBIRD_SYSTEM_ROOT_DO_TESTE);

bool Atende(quint16 porta) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in endereco{};
  endereco.sin_family = AF_INET;
  endereco.sin_port = htons(porta);
  endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) == 0;
  ::close(s);
  return ok;
}

}  // namespace

TServidorFirebird::TServidorFirebird() : m_porta(PortaLivre()) {
  const QString r = m_raiz.path();
  QDir().mkpath(r + "/lock");
  QDir().mkpath(r + "/tmp");
  QDir().mkpath(r + "/intl");
  for (const char* item : {"plugins", "firebird.msg", "plugins.conf", "UDF"})
    QFile::link(kSistema + "/" + item, r + "/" + item);
  QFile::copy(kSistema + "/intl/libfbintl.so", r + "/intl/libfbintl.so");
  QFile::link(kSistema + "/intl/fbintl.conf", r + "/intl/fbintl.conf");
  QFile conf(r + "/firebird.conf");
  conf.open(QIODevice::WriteOnly);
  conf.write(QStringLiteral("ServerMode = Super\nRemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\n"
                            "SecurityDatabase = %2/security3.fdb\nIpcName = brisca_%1\nGuardianOption = 0\n")
                 .arg(m_porta)
                 .arg(r)
                 .toUtf8());
  conf.close();
  m_ambiente = QProcessEnvironment::systemEnvironment();
  m_ambiente.insert("FIREBIRD", r);
  m_ambiente.insert("FIREBIRD_LOCK", r + "/lock");
  m_ambiente.insert("FIREBIRD_TMP", r + "/tmp");
  // The security database, made by the embedded engine of this root.
  Isql({"-q"}, "create database '" + r + "/security3.fdb' user SYSDBA;");
  Isql({"-q", "-user", "SYSDBA", r + "/security3.fdb", "-i", "/usr/share/firebird/3.0/security.sql"}, "");
  Isql({"-q", "-user", "SYSDBA", r + "/security3.fdb"},
       "create user SYSDBA password '" + kSenha + "' using plugin Srp; commit;");
  m_servidor.setProcessEnvironment(m_ambiente);
  m_servidor.setProcessChannelMode(QProcess::ForwardedChannels);
  m_servidor.start("/usr/sbin/firebird", {});
  m_servidor.waitForStarted(60000);
  // Until it listens, or ended: a busy machine may take long to start it.
  const QDeadlineTimer limite(std::chrono::minutes(2));
  while (m_servidor.state() == QProcess::Running && !Atende(m_porta) && !limite.hasExpired()) QThread::msleep(50);
}

TServidorFirebird::~TServidorFirebird() {
  m_servidor.terminate();
  if (!m_servidor.waitForFinished(10000)) {
    m_servidor.kill();
    m_servidor.waitForFinished();
  }
}

void TServidorFirebird::Para(bool mata) {
  if (m_servidor.state() == QProcess::NotRunning) return;
  if (mata)
    m_servidor.kill();
  else
    m_servidor.terminate();
  if (!m_servidor.waitForFinished(120000)) {
    m_servidor.kill();
    m_servidor.waitForFinished();
  }
}

bool TServidorFirebird::Pronto() const { return m_servidor.state() == QProcess::Running && Atende(m_porta); }

QString TServidorFirebird::Estado() const {
  return QStringLiteral("estado %1, saída %2, porta %3").arg(m_servidor.state()).arg(m_servidor.exitCode()).arg(m_porta);
}

void TServidorFirebird::Isql(const QStringList& argumentos, const QString& entrada) {
  QProcess isql;
  isql.setProcessEnvironment(m_ambiente);
  isql.setWorkingDirectory(m_raiz.path());
  isql.start("isql-fb", argumentos);
  isql.write(entrada.toUtf8());
  isql.closeWriteChannel();
  isql.waitForFinished(60000);
  const QByteArray saida = isql.readAllStandardOutput() + isql.readAllStandardError();
  if (!saida.trimmed().isEmpty()) std::fprintf(stderr, "isql: %s\n", saida.constData());
}
