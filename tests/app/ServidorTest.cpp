#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <cstdio>

#include "DialogosRoteirizados.h"
#include "PortaLivre.h"
#include "ProcessoFilho.h"
#include "app/ControleDeLogin.h"
#include "app/Inicializacao.h"
#include "app/uDMPrincipal.h"
#include "database/Conexao.h"
#include "database/ConstrutorDeBancos.h"
#include "database/GeradorDeID.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Globais.h"

namespace {

const QString kSistema = QStringLiteral(FIREBIRD_SYSTEM_ROOT_DO_TESTE);
const QString kSenha = QStringLiteral("masterkey");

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

// A Firebird 3 server of the test's own: its root, configuration, security
// database and lock folder in a temporary folder, listening on 127.0.0.1 at a
// free port, stopped when the test ends. No system service is involved.
class TServidorFirebird {
 public:
  TServidorFirebird() : m_porta(PortaLivre()) {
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
    m_servidor.waitForStarted(30000);
    for (int espera = 0; espera < 300 && !Atende(m_porta); ++espera) QThread::msleep(50);
  }
  ~TServidorFirebird() {
    m_servidor.terminate();
    if (!m_servidor.waitForFinished(10000)) {
      m_servidor.kill();
      m_servidor.waitForFinished();
    }
  }
  bool Pronto() const { return m_servidor.state() == QProcess::Running && Atende(m_porta); }
  QString Estado() const {
    return QStringLiteral("estado %1, saída %2, porta %3").arg(m_servidor.state()).arg(m_servidor.exitCode()).arg(m_porta);
  }
  QString Prefixo() const { return QStringLiteral("127.0.0.1/%1:").arg(m_porta); }
  QString Parametro() const { return QStringLiteral("/SERVIDOR=127.0.0.1/%1").arg(m_porta); }

 private:
  void Isql(const QStringList& argumentos, const QString& entrada) {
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

  QTemporaryDir m_raiz;
  quint16 m_porta;
  QProcessEnvironment m_ambiente;
  QProcess m_servidor;
};

int PedeChavesPeloServidor(const QStringList& args) {
  TConexao conexao("servidor-" + QUuid::createUuid().toString());
  conexao.DefineBanco(args.at(0));
  conexao.DefineCredenciais("SYSDBA", kSenha);
  conexao.Conecta();
  AvisaProntoEEsperaLargada();
  for (int i = 0; i < 100; ++i) {
    TTransacao transacao(conexao);
    std::printf("%lld\n", static_cast<long long>(GeraID(conexao, "ESTADOS", "IDESTADO")));
    transacao.Confirma();
  }
  return 0;
}

const bool registrado = (RegistraProcessoFilho("pede-chaves-pelo-servidor", PedeChavesPeloServidor), true);

TEST(ModoServidor, CriaEntraEDoisProgramasTomamChavesPeloServidor) {
  TServidorFirebird servidor;
  ASSERT_TRUE(servidor.Pronto()) << servidor.Estado().toStdString();
  QTemporaryDir pasta;
  TConfiguracaoDaInstalacao(pasta.path()).DefineSenhaDoBanco(kSenha);

  QProcess zevdb;
  zevdb.setProcessChannelMode(QProcess::MergedChannels);
  zevdb.start(ZEVDB, {"criar-principal", pasta.path(), servidor.Parametro()});
  ASSERT_TRUE(zevdb.waitForFinished(180000));
  ASSERT_EQ(zevdb.exitCode(), 0) << zevdb.readAll().toStdString();
  ASSERT_TRUE(QFile::exists(ArquivoPrincipalDe(pasta.path())));

  {
    TDialogosRoteirizados dialogos;
    NomeDaConfiguracao.clear();
    CriaDMPrincipal();
    ASSERT_TRUE(IniciaBancoPrincipal({pasta.path(), servidor.Parametro()}, QDir::currentPath()))
        << dialogos.Mensagens.join('\n').toStdString();
    EXPECT_EQ(DMPrincipal().ConnectionPrincipal().Banco(), servidor.Prefixo() + ArquivoPrincipalDe(pasta.path()));
    TControleDeLogin login;
    ASSERT_EQ(login.Mostra(), TPassoDoLogin::FocaNome);
    EXPECT_EQ(login.Confirma("", "", QDate(2024, 3, 15)), TPassoDoLogin::Fecha);
    EXPECT_TRUE(login.Sucesso());
    login.Fecha();
    DestroiDMPrincipal();
  }

  const QString banco = servidor.Prefixo() + ArquivoPrincipalDe(pasta.path());
  std::vector<std::unique_ptr<TProcessoFilho>> programas;
  for (int i = 0; i < 2; ++i)
    programas.push_back(std::make_unique<TProcessoFilho>("pede-chaves-pelo-servidor", QStringList{banco}));
  ASSERT_TRUE(LargaJuntos(programas));
  const TResultadoDoFilho ra = programas[0]->Espera();
  const TResultadoDoFilho rb = programas[1]->Espera();
  ASSERT_EQ(ra.status, 0);
  ASSERT_EQ(rb.status, 0);
  const QStringList chaves = (ra.saida + rb.saida).split('\n', Qt::SkipEmptyParts);
  EXPECT_EQ(chaves.size(), 200);
  EXPECT_EQ(QSet<QString>(chaves.begin(), chaves.end()).size(), 200);
}

}  // namespace
