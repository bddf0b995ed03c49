/*
 * Checks what BaixaArquivo leaves on disk as well as what it returns: the whole body after a
 * success, and after a failure no new file and no change to an earlier copy. The fixture gives
 * each test its own temporary folder and Python server, and its helpers build the source and
 * destination of a download. Server and connection failures must come back as false, while a
 * missing destination folder throws. Messages are collected in m_dialogos, so a test can tell a
 * silent failure from one the user is told about.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "DialogosRoteirizados.h"
#include "PortaLivre.h"
#include "ServidorPython.h"
#include "foundation/BaixaArquivo.h"
#include "foundation/ErroDeArquivo.h"

namespace {

// Listens before it prints its port, so the test can go on as soon as it reads it.
constexpr const char* kServidor = R"(
import functools, http.server, sys
manipulador = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
servidor = http.server.ThreadingHTTPServer(("127.0.0.1", 0), manipulador)
print(servidor.server_address[1], flush=True)
servidor.serve_forever()
)";

// The QFile destructor closes the file on return, so the content is on disk before the server is
// asked for it. A failed ASSERT leaves only this helper, though the test is still marked as
// failed.
void Grava(const QString& caminho, const QByteArray& conteudo) {
  QFile arquivo(caminho);
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  ASSERT_EQ(arquivo.write(conteudo), conteudo.size());
}

// A file that cannot be opened reads as empty, so callers compare with non-empty content to tell
// the two apart.
QByteArray Le(const QString& caminho) {
  QFile arquivo(caminho);
  return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// A real HTTP server on 127.0.0.1 serving the folder `Publico`; downloads go
// to the folder `Local`.
class BaixaArquivoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_pasta.isValid());
    ASSERT_TRUE(QDir(m_pasta.path()).mkpath("Publico/pasta"));
    ASSERT_TRUE(QDir(m_pasta.path()).mkpath("Local"));
    // A proxy set on the machine must not see the test's local server.
    qputenv("no_proxy", "127.0.0.1");
    qputenv("NO_PROXY", "127.0.0.1");
    // Python's handler logs its requests to standard error; the port arrives on standard output,
    // which stays readable.
    m_servidor.setStandardErrorFile(QProcess::nullDevice());
    // With -c, the folder that follows the script becomes sys.argv[1]. The script binds to port 0,
    // so the system picks a free one, and a returned 0 therefore can only mean that the server did
    // not start.
    m_porta = IniciaServidorPython(m_servidor, {"-c", kServidor, Publico("")});
    ASSERT_NE(m_porta, 0);
  }

  void TearDown() override {
    m_servidor.kill();
    // kill only requests the end; waiting lets the process finish before its QProcess and the
    // served folder are destroyed.
    m_servidor.waitForFinished(5000);
  }

  QString Publico(const QString& nome) const { return m_pasta.path() + "/Publico/" + nome; }
  QString Local(const QString& nome) const { return m_pasta.path() + "/Local/" + nome; }
  QString Url(const QString& caminho) const {
    return "http://127.0.0.1:" + QString::number(m_porta) + caminho;
  }
  // Hidden files are listed too, so a partial download left under a dotted name would also be
  // noticed.
  QStringList ArquivosLocais() const {
    return QDir(m_pasta.path() + "/Local").entryList(QDir::Files | QDir::Hidden);
  }

  QTemporaryDir m_pasta;
  quint16 m_porta = 0;
  QProcess m_servidor;
  TDialogosRoteirizados m_dialogos;
};

TEST_F(BaixaArquivoTest, RespostaCompletaGravaOArquivo) {
  QByteArray conteudo;
  // As 7 is odd, the sequence 0, 7, 14 and so on passes through all 256 byte values before
  // repeating. Zeros and line-end bytes are thus included, and a text conversion or a cut at a
  // zero would alter the result.
  for (int i = 0; i < 300000; ++i) conteudo.append(char(i * 7 % 256));
  Grava(Publico("zev800a.exe"), conteudo);
  Grava(Publico("zev800a.upg.xml"), "[ZEV800A]\r\nversao=800A\r\n");

  EXPECT_TRUE(BaixaArquivo(Url("/zev800a.exe"), Local("zev800aAtualiz.exe")));
  EXPECT_EQ(Le(Local("zev800aAtualiz.exe")), conteudo);

  // An earlier copy is replaced.
  Grava(Local("zev800a.upg"), "velho");
  EXPECT_TRUE(BaixaArquivo(Url("/zev800a.upg.xml"), Local("zev800a.upg")));
  EXPECT_EQ(Le(Local("zev800a.upg")), "[ZEV800A]\r\nversao=800A\r\n");

  EXPECT_EQ(ArquivosLocais(), (QStringList{"zev800a.upg", "zev800aAtualiz.exe"}));
  EXPECT_TRUE(m_dialogos.Mensagens.isEmpty());
}

TEST_F(BaixaArquivoTest, SegueRedirecionamento) {
  // The server answers /pasta with a redirect to /pasta/, which serves index.html.
  Grava(Publico("pasta/index.html"), "pagina");
  EXPECT_TRUE(BaixaArquivo(Url("/pasta"), Local("pagina.html")));
  EXPECT_EQ(Le(Local("pagina.html")), "pagina");
}

TEST_F(BaixaArquivoTest, ErroDoServidorNaoDeixaArquivo) {
  // The server sends an HTML page along with its 404, so this also checks that an error body is
  // not saved as if it were the file.
  EXPECT_FALSE(BaixaArquivo(Url("/naoexiste.exe"), Local("zev800aAtualiz.exe")));
  EXPECT_TRUE(ArquivosLocais().isEmpty());

  // Nor spoils the copy already there.
  Grava(Local("zev800a.upg"), "anterior");
  EXPECT_FALSE(BaixaArquivo(Url("/naoexiste.upg.xml"), Local("zev800a.upg")));
  EXPECT_EQ(Le(Local("zev800a.upg")), "anterior");
  EXPECT_EQ(ArquivosLocais(), QStringList{"zev800a.upg"});
  EXPECT_TRUE(m_dialogos.Mensagens.isEmpty());
}

TEST_F(BaixaArquivoTest, ServidorFechadoNaoDeixaArquivo) {
  // The port comes from PortaLivre and the test starts no server on it, so the connection has
  // nobody to answer it. The ftp and file addresses below must fail as well, even where the local
  // file exists.
  const QString fechado = "http://127.0.0.1:" + QString::number(PortaLivre()) + "/zev800a.exe";
  EXPECT_FALSE(BaixaArquivo(fechado, Local("zev800aAtualiz.exe")));
  EXPECT_FALSE(BaixaArquivo("ftp://127.0.0.1/arquivo", Local("zev800aAtualiz.exe")));
  EXPECT_FALSE(BaixaArquivo("file:///etc/hostname", Local("zev800aAtualiz.exe")));
  EXPECT_TRUE(ArquivosLocais().isEmpty());
}

TEST_F(BaixaArquivoTest, EnderecoVazioAvisaENaoBaixa) {
  EXPECT_FALSE(BaixaArquivo("", Local("zev800a.upg")));
  EXPECT_FALSE(BaixaArquivo("   ", Local("zev800a.upg")));
  // The message ends with the address as given: one space for the empty one, and one plus three
  // for the blank one.
  EXPECT_EQ(m_dialogos.Mensagens, (QStringList{"Atencao: Nome do Arquivo Origem Vazio ",
                                               "Atencao: Nome do Arquivo Origem Vazio    "}));
  EXPECT_TRUE(ArquivosLocais().isEmpty());
}

TEST_F(BaixaArquivoTest, PastaLocalInexistenteLancaErro) {
  // The source exists on the server, so the missing local folder is the only thing that can cause
  // the exception.
  Grava(Publico("zev800a.exe"), "binario");
  EXPECT_THROW(BaixaArquivo(Url("/zev800a.exe"), Local("nao/existe/zev800aAtualiz.exe")),
               EErroDeArquivo);
}

}  // namespace
