/*
 * Runs the real zevdb program against a local update server and checks what it reports, downloads
 * and starts. A test authority, certificate and signing key are made once with openssl and shared
 * by the tests; each test has its own server, installation and cache folders. The usual order is
 * IniciaServidor, Configura, Publica and then Zevdb, because the configured address needs the port
 * the server got. Results are read from the exit status, the last line of output, the messages on
 * the error stream and the server's list of requests.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <memory>


#include "PortaLivre.h"
#include "ServidorPython.h"
#include "shell/VerificaAtualizacao.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Programa.h"

namespace {

// A file that cannot be opened reads as empty, so a missing file and an empty one look alike here.
// Pedidos relies on this when no request was logged.
QByteArray Le(const QString& arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the folders above the file and replaces what was there. A failed ASSERT leaves only this
// function, so the test itself carries on, marked as failed.
void Grava(const QString& arquivo, const QByteArray& conteudo) {
  QDir().mkpath(QFileInfo(arquivo).absolutePath());
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(conteudo);
}

// Runs in the given folder, so relative names in the arguments are read and written there. A
// failure is recorded with the command and its error text, but the output is returned all the
// same.
QByteArray OpenSSL(const QStringList& argumentos, const QString& pasta) {
  QProcess p;
  p.setWorkingDirectory(pasta);
  p.start(QStringLiteral("openssl"), argumentos);
  EXPECT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0) << argumentos.join(' ').toStdString() << p.readAllStandardError().toStdString();
  return p.readAllStandardOutput();
}

// The maker's side, made once: a test authority and the server's certificate
// for 127.0.0.1, the maker's signing key and a test updater that leaves a mark
// where it runs.
struct TFornecedor {
  // Keys and certificates live here and are deleted with the object, which as a static lasts until
  // the program ends.
  QTemporaryDir pasta;
  QString chavePublica;

  TFornecedor() {
    const QString p = pasta.path();
    // -nodes leaves the key without a passphrase, so openssl has nothing to ask and the run needs
    // no terminal.
    OpenSSL({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
             "-subj", "/CN=AC TESTE ATUALIZACAO"},
            p);
    OpenSSL({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "servidor.key", "-out", "servidor.csr", "-subj",
             "/CN=127.0.0.1"},
            p);
    // The address is given as an IP entry of subjectAltName, where a TLS client looks for the host
    // it called; the name in /CN is not enough for many of them.
    Grava(p + "/san.cnf", "subjectAltName=IP:127.0.0.1\n");
    // Signing a request this way does not carry extensions over by itself, so san.cnf is passed at
    // this step. It has to be written before.
    OpenSSL({"x509", "-req", "-in", "servidor.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-out",
             "servidor.pem", "-days", "2", "-extfile", "san.cnf"},
            p);
    // The signing key is separate from the server's TLS key: one vouches for the manifest, the
    // other for the connection.
    OpenSSL({"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out", "assinatura.key"}, p);
    // The DER form in base64 is a single line of text and so fits as one value in the
    // installation's configuration.
    chavePublica = QString::fromLatin1(
        OpenSSL({"pkey", "-in", "assinatura.key", "-pubout", "-outform", "DER"}, p).toBase64());
  }
  // Only builds the path and does not look for the file; one test uses it to name a certificate
  // that does not exist.
  QString Arquivo(const QString& nome) const { return QDir(pasta.path()).filePath(nome); }
};

// Built on the first call and then reused, so the openssl key generation is paid for once per run
// of the test program.
TFornecedor& Fornecedor() {
  static TFornecedor fornecedor;
  return fornecedor;
}

// The mark is written to the current folder, so where rodou.txt appears shows which folder the
// updater was started in.
const QByteArray kAtualizador = "#!/bin/sh\necho rodou > rodou.txt\n";

// One update server publishing one manifest, and the installation that asks it.
class AtualizacaoDoPrograma : public ::testing::Test {
 protected:
  // New for each test, as googletest builds a fixture object per test: what the server publishes,
  // the installation's configuration, and the user cache zevdb writes to.
  QTemporaryDir servidor, base, cache;
  QProcess processo;
  int porta = 0;

  // Stops the server before its QProcess is destroyed, also when a test left early through an
  // ASSERT.
  void TearDown() override {
    if (processo.state() != QProcess::NotRunning) {
      processo.kill();
      processo.waitForFinished(5000);
    }
  }

  // A mute server gets no certificate, since it is meant never to answer. The port is known only
  // after the start, so Configura() without arguments must come later.
  void IniciaServidor(bool mudo = false) {
    QStringList argumentos{BRISCA_SERVIDOR_ATUALIZACAO, "--pasta", servidor.path()};
    if (mudo)
      argumentos << "--mudo";
    else
      argumentos << "--certificado" << Fornecedor().Arquivo("servidor.pem") << "--chave"
                 << Fornecedor().Arquivo("servidor.key");
    porta = IniciaServidorPython(processo, argumentos);
    ASSERT_GT(porta, 0);
  }

  // The manifest as the maker publishes it, signed; the updater beside it.
  void Publica(const QString& versao, const QString& release, const QString& data,
               const QByteArray& atualizador = kAtualizador, const QByteArray& sha256 = QByteArray()) {
    const QString download = servidor.path() + "/download/";
    // A null digest means "compute the right one", while an empty but non-null one, as passed with
    // "", is written as it is. Testing isEmpty() instead would turn the case of the missing digest
    // into a valid manifest.
    const QByteArray digesto =
        sha256.isNull() ? QCryptographicHash::hash(atualizador, QCryptographicHash::Sha256).toHex() : sha256;
    // The content is INI text despite the xml in the name. It is written before signing because
    // the signature covers these exact bytes.
    Grava(download + "zev800a.upg.xml", ("[ZEV800A]\ndatadoexecutavel=" + data + "\nversao=" + versao +
                                         "\nrelease=" + release + "\nsha256=" + QString::fromLatin1(digesto) + "\n")
                                            .toUtf8());
    OpenSSL({"dgst", "-sha256", "-sign", Fornecedor().Arquivo("assinatura.key"), "-out", download + "zev800a.upg.xml.sig",
             download + "zev800a.upg.xml"},
            servidor.path());
    // The updater itself is not signed; the sha256 inside the signed manifest is what ties it to
    // the maker.
    Grava(download + "zev800a.exe", atualizador);
  }

  void Configura(const QString& endereco, const QString& ca, const QString& chave) {
    TConfiguracaoDaInstalacao instalacao(base.path());
    instalacao.DefineValor("Atualizacao/Servidor", endereco);
    instalacao.DefineValor("Atualizacao/ArquivoCA", ca);
    instalacao.DefineValor("Atualizacao/ChavePublica", chave);
  }
  // The complete, valid configuration. Tests that need one wrong or empty value call the version
  // with three arguments.
  void Configura() {
    Configura(QStringLiteral("https://127.0.0.1:%1").arg(porta), Fornecedor().Arquivo("ca.pem"),
              Fornecedor().chavePublica);
  }

  struct TSaida {
    int status;
    QString saida, erros;
    qint64 milissegundos;
  };
  // Runs the check to its end and collects everything it printed. XDG_CACHE_HOME points to the
  // test's own folder, so the real user cache is neither read nor changed.
  TSaida Zevdb(const QStringList& extras = {}) {
    QProcess zevdb;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("XDG_CACHE_HOME", cache.path());
    zevdb.setProcessEnvironment(ambiente);
    QElapsedTimer relogio;
    relogio.start();
    zevdb.start(ZEVDB, QStringList{"atualizacao", base.path()} + extras);
    EXPECT_TRUE(zevdb.waitForFinished(180000));
    return {zevdb.exitCode(), QString::fromUtf8(zevdb.readAllStandardOutput()),
            QString::fromUtf8(zevdb.readAllStandardError()), relogio.elapsed()};
  }
  // Has to agree with the folder zevdb chooses; the first test compares it with the "pasta=" line
  // of the output.
  QString PastaLocal() const { return cache.path() + "/Brisca/atualizacao"; }
  // The server's log of requested paths, one per line. It spans all the runs of a test unless the
  // file is removed in between.
  QStringList Pedidos() const {
    return QString::fromUtf8(Le(servidor.path() + "/pedidos.txt")).split('\n', Qt::SkipEmptyParts);
  }
  bool PediuOAtualizador() const { return Pedidos().contains("/download/zev800a.exe"); }
};

// Trimmed first, since the final line break would otherwise leave an empty last piece.
QString UltimaLinha(const QString& saida) { return saida.trimmed().split('\n').last(); }

// The installed program is 800A.0000 of 25/03/2024. A higher release with the same date, or a
// later date with the same release, is offered; an older date is not, and neither is 800B, even
// with a higher release and a date a year later.
TEST_F(AtualizacaoDoPrograma, OfereceSoUmaVersaoMaisNovaDoMesmoCodigo) {
  IniciaServidor();
  Configura();
  const QString pergunta =
      "PERGUNTA: Versao atual 800A.0001 Data 25/03/2024. Sua versao 800A.0000 Data 25/03/2024.\r\n"
      "Atualiza o programa?";
  const struct {
    const char *versao, *release, *data, *situacao;
    bool pergunta;
  } casos[] = {
      {"800A", "0001", "25/03/2024", "disponivel", true},  {"800A", "0000", "25/03/2024", "atualizado", false},
      {"800A", "0000", "26/03/2024", "disponivel", true},  {"800B", "0009", "26/03/2025", "atualizado", false},
      {"800A", "0000", "24/03/2024", "atualizado", false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.versao) + " " + caso.release + " " + caso.data);
    Publica(caso.versao, caso.release, caso.data);
    const TSaida r = Zevdb({"--resposta", "N"});
    EXPECT_EQ(r.status, 0) << r.erros.toStdString();
    EXPECT_EQ(UltimaLinha(r.saida), QString("situacao=") + caso.situacao);
    EXPECT_TRUE(r.saida.startsWith("pasta=" + PastaLocal() + "\n")) << r.saida.toStdString();
    // Compared with the expected value in both directions, so a question asked without need fails
    // as well.
    EXPECT_EQ(r.erros.contains("PERGUNTA: "), caso.pergunta) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains("MENSAGEM: Iniciando verificacao se há novas atualizações."));
  }
  Publica("800A", "0001", "25/03/2024");
  EXPECT_TRUE(Zevdb({"--resposta", "N"}).erros.contains(pergunta));
  EXPECT_FALSE(PediuOAtualizador()) << "answered N: nothing beyond the manifest";
  // Qt's permission flags are hexadecimal digits, not octal ones: 0x0070 covers the group and
  // 0x0007 everyone else.
  EXPECT_EQ(QFileInfo(PastaLocal()).permissions() & 0x0077, 0) << "the folder is the user's alone";
}

TEST_F(AtualizacaoDoPrograma, SoIniciaOAtualizadorAssinadoEConferido) {
  IniciaServidor();
  Configura();
  Publica("800A", "0001", "25/03/2024");
  // Without --resposta the check goes on as if the update had been accepted, down to starting the
  // updater.
  const TSaida r = Zevdb();
  EXPECT_EQ(r.status, 0) << r.erros.toStdString();
  EXPECT_EQ(UltimaLinha(r.saida), "situacao=iniciada");
  EXPECT_TRUE(r.erros.contains("MENSAGEM: Iniciando o download da atualização."));
  const QString atualizador = PastaLocal() + "/zev800aAtualiz.exe";
  EXPECT_EQ(Le(atualizador), kAtualizador);
  // A downloaded file is not executable by itself, so the owner's permission must have been set
  // before the start.
  EXPECT_TRUE(QFileInfo(atualizador).permissions() & QFileDevice::ExeOwner);
  // The updater runs detached in its folder, with no arguments.
  QElapsedTimer espera;
  // The updater is a separate process that may still be running after zevdb has ended, so its mark
  // is polled every 50 ms, for up to two minutes.
  espera.start();
  while (!QFile::exists(PastaLocal() + "/rodou.txt") && espera.elapsed() < 120000) QThread::msleep(50);
  EXPECT_TRUE(QFile::exists(PastaLocal() + "/rodou.txt"));
}

// Three ways in which what arrives differs from what the maker signed. Each must end in failure
// with the same message and with no updater left on disk.
TEST_F(AtualizacaoDoPrograma, NadaAlteradoChegaASerExecutado) {
  IniciaServidor();
  Configura();
  const QString naoConfere = "MENSAGEM: Erro: a atualização recebida não confere com a assinatura do fornecedor; "
                             "nada foi executado.";
  // Common to the three cases. The .baixado file is checked too, so that a refused download does
  // not stay behind under its temporary name.
  const auto nadaRodou = [this](const TSaida& r) {
    EXPECT_EQ(r.status, 1) << r.erros.toStdString();
    EXPECT_EQ(UltimaLinha(r.saida), "situacao=falha");
    EXPECT_FALSE(QFile::exists(PastaLocal() + "/zev800aAtualiz.exe"));
    EXPECT_FALSE(QFile::exists(PastaLocal() + "/zev800aAtualiz.exe.baixado"));
    EXPECT_FALSE(QFile::exists(PastaLocal() + "/rodou.txt"));
  };
  // The updater swapped on the server after the manifest was signed.
  Publica("800A", "0001", "25/03/2024");
  // The manifest and its signature remain valid here; only the digest of the downloaded file can
  // reveal the swap.
  Grava(servidor.path() + "/download/zev800a.exe", "#!/bin/sh\necho intruso > rodou.txt\n");
  TSaida r = Zevdb();
  nadaRodou(r);
  EXPECT_TRUE(r.erros.contains(naoConfere)) << r.erros.toStdString();
  // A manifest without the updater's digest.
  Publica("800A", "0001", "25/03/2024", kAtualizador, "");
  r = Zevdb();
  nadaRodou(r);
  EXPECT_TRUE(r.erros.contains(naoConfere));
  // The manifest changed after it was signed: nothing is offered, nothing downloaded.
  Publica("800A", "0000", "25/03/2024");
  QByteArray manifesto = Le(servidor.path() + "/download/zev800a.upg.xml");
  // The signed release 0000 would not be offered, but the altered 0002 would. A check that trusted
  // the text before verifying it would therefore ask the question.
  Grava(servidor.path() + "/download/zev800a.upg.xml", manifesto.replace("release=0000", "release=0002"));
  // The earlier runs in this test also left requests in the log; it is cleared so that the check
  // below sees this run alone.
  QFile::remove(servidor.path() + "/pedidos.txt");
  r = Zevdb();
  nadaRodou(r);
  EXPECT_TRUE(r.erros.contains(naoConfere));
  EXPECT_FALSE(r.erros.contains("PERGUNTA: "));
  EXPECT_FALSE(PediuOAtualizador());
  EXPECT_FALSE(QFile::exists(PastaLocal() + "/zev800a.upg")) << "an unverified manifest is not kept";
}

TEST_F(AtualizacaoDoPrograma, SemAChaveDoFornecedorSoAvisa) {
  IniciaServidor();
  // The address ends in a slash here, and the request must still come out as /download/ with a
  // single one.
  Configura(QStringLiteral("https://127.0.0.1:%1/").arg(porta), Fornecedor().Arquivo("ca.pem"), QString());
  Publica("800A", "0001", "25/03/2024");
  const TSaida r = Zevdb();
  EXPECT_EQ(r.status, 0) << r.erros.toStdString();
  EXPECT_EQ(UltimaLinha(r.saida), "situacao=disponivel");
  EXPECT_TRUE(r.erros.contains(
      "MENSAGEM: Versao atual 800A.0001 Data 25/03/2024. Sua versao 800A.0000 Data 25/03/2024.\r\n"
      "Atualização automática desligada: falta [Atualizacao] ChavePublica em ZEVInstalacao.ini."))
      << r.erros.toStdString();
  EXPECT_FALSE(r.erros.contains("PERGUNTA: "));
  // The whole list is compared: without a key to verify with, neither the signature nor the
  // updater is requested.
  EXPECT_EQ(Pedidos(), QStringList{"/download/zev800a.upg.xml"});
}

TEST_F(AtualizacaoDoPrograma, ServidorQueNaoRespondeTerminaEmSilencio) {
  // A closed port: a port that was just free.
  const int fechada = PortaLivre();
  ASSERT_GT(fechada, 0);
  IniciaServidor(/*mudo=*/true);
  // The closed port refuses the connection at once, while the mute server keeps it waiting. Both
  // must end in the same quiet failure.
  for (const int p : {fechada, porta}) {
    SCOPED_TRACE(p);
    Configura(QStringLiteral("https://127.0.0.1:%1").arg(p), Fornecedor().Arquivo("ca.pem"),
              Fornecedor().chavePublica);
    const TSaida r = Zevdb();
    EXPECT_EQ(r.status, 1);
    // The check gives up after its own 10 s wait; a busy machine adds to that,
    // a check that waited on the silent server for good would not end at all.
    EXPECT_LT(r.milissegundos, 60000);
    EXPECT_EQ(UltimaLinha(r.saida), "situacao=falha");
    EXPECT_FALSE(r.erros.contains("PERGUNTA: "));
    EXPECT_FALSE(r.erros.contains("MENSAGEM: Erro")) << "the user is not told";
    // Goes to the error stream as a diagnostic line, not as a MENSAGEM for the user. The match
    // stops at the parenthesis because the cause that follows differs between the two ports.
    EXPECT_TRUE(r.erros.contains("zevdb: não foi possível baixar o manifesto da atualização (")) << r.erros.toStdString();
  }
}

TEST_F(AtualizacaoDoPrograma, ConfiguracaoRecusadaNaoBaixaNada) {
  IniciaServidor();
  Publica("800A", "0001", "25/03/2024");
  const QString https = QStringLiteral("https://127.0.0.1:%1").arg(porta);
  // Each row spoils one setting and keeps the other two valid, so the message shows which check
  // refused it.
  const struct {
    QString servidor, ca, chave, mensagem;
  } casos[] = {
      {QStringLiteral("http://127.0.0.1:%1").arg(porta), Fornecedor().Arquivo("ca.pem"), Fornecedor().chavePublica,
       QStringLiteral("Erro: o servidor de atualização precisa ser um endereço https: http://127.0.0.1:%1").arg(porta)},
      {https, Fornecedor().Arquivo("nao-existe.pem"), Fornecedor().chavePublica, "ArquivoCA"},
      {https, Fornecedor().Arquivo("ca.pem"), "isto nao e uma chave", "ChavePublica"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.mensagem.toStdString());
    Configura(caso.servidor, caso.ca, caso.chave);
    const TSaida r = Zevdb();
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.erros.contains(caso.mensagem)) << r.erros.toStdString();
    EXPECT_EQ(UltimaLinha(r.saida), "situacao=falha");
  }
  EXPECT_TRUE(Pedidos().isEmpty());
  // Without the test authority the server's certificate is not trusted.
  Configura(https, QString(), Fornecedor().chavePublica);
  // The certificate is refused while the connection is being set up, before any request is sent,
  // so the log stays empty.
  const TSaida r = Zevdb();
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(Pedidos().isEmpty());
}

TEST_F(AtualizacaoDoPrograma, SemServidorEstaDesligadaESemConfiguracaoFalha) {
  // An empty server address turns the check off, which is a normal outcome: status 0 and no
  // message.
  Configura(QString(), QString(), QString());
  TSaida r = Zevdb();
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(UltimaLinha(r.saida), "situacao=desligada");
  EXPECT_FALSE(r.erros.contains("MENSAGEM: "));

  // A folder without any configuration is an error instead, and the check must not create the file
  // on its own.
  QTemporaryDir vazia;
  QProcess zevdb;
  zevdb.start(ZEVDB, {"atualizacao", vazia.path()});
  ASSERT_TRUE(zevdb.waitForFinished(120000));
  EXPECT_EQ(zevdb.exitCode(), 1);
  EXPECT_TRUE(QDir(vazia.path()).isEmpty()) << "nothing written";
  // Status 2 is kept for wrong usage: no folder, --resposta without a value, and an answer that is
  // not accepted.
  for (const QStringList& errado : {QStringList{"atualizacao"}, QStringList{"atualizacao", base.path(), "--resposta"},
                                    QStringList{"atualizacao", base.path(), "--resposta", "talvez"}}) {
    QProcess uso;
    uso.start(ZEVDB, errado);
    ASSERT_TRUE(uso.waitForFinished(120000));
    EXPECT_EQ(uso.exitCode(), 2) << errado.join(' ').toStdString();
  }
}

// The identity is filled in two steps, in this order. These values are what the tests above take
// as the installed version, so a new release or date here means changing their tables and messages
// too.
TEST(RegraDaAtualizacao, DataEReleaseDoExecutavel) {
  TClssPrograma programa;
  PreencheIdentidade(programa);
  DefineIdentidadeDoExecutavel(programa);
  EXPECT_EQ(programa.Versao, "800A");
  EXPECT_EQ(programa.DataDaVersao.date(), QDate(2024, 3, 25));
  EXPECT_EQ(programa.Release, "0000");
  EXPECT_EQ(NomeDaSituacao(TSituacaoDaAtualizacao::Falha), "falha");
}

}  // namespace
