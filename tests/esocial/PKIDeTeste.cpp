#include "PKIDeTeste.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

#include "esocial/dfe/DFeException.h"
#include "esocial/dfe/EsquemasInstalados.h"
#include "PastaPreparada.h"

namespace {

const QString& PastaDaPKI() {
  static const std::unique_ptr<QTemporaryDir> pasta = [] {
    // openssl makes its keys slowly: the PKI is made once a day for every test
    // process, and each process works on a copy of its own (some tests write
    // files beside the certificates).
    const QByteArray chave = LeArquivoDeTeste(QStringLiteral(BRISCA_PKI_SCRIPT)) +
                             QDate::currentDate().toString(Qt::ISODate).toLatin1();
    const QString comum = PastaPreparada(QStringLiteral("pki-de-teste"), chave, [](const QString& nova) {
      const TSaidaDoComando feita = RodaComando(QStringLiteral("bash"), {QStringLiteral(BRISCA_PKI_SCRIPT), nova});
      if (feita.status != 0) throw std::runtime_error("cria_pki.sh falhou: " + feita.erros.toStdString());
    });
    auto nova = std::make_unique<QTemporaryDir>();
    CopiaConteudoDaPasta(comum, nova->path());
    return nova;
  }();
  static const QString caminho = pasta->path() + QLatin1Char('/');
  return caminho;
}

}  // namespace

QString ArquivoDaPKI(const QString& nome) { return PastaDaPKI() + nome; }

QString SenhaDaPKI() { return QString::fromUtf8(LeArquivoDeTeste(ArquivoDaPKI(QStringLiteral("senha.txt")))).trimmed(); }

QString PastaDosEsquemas(const QString& versao) {
  const QString pasta = QDir(dfe::PastaDosEsquemasInstalados()).absoluteFilePath(versao) + QLatin1Char('/');
  EXPECT_TRUE(QDir(pasta).exists()) << "schemas do eSocial ausentes: " << pasta.toStdString();
  return pasta;
}

void ValidoEAssinado(const QString& arquivo, const QString& esquema) {
  const TSaidaDoComando xmllint = RodaComando(
      "xmllint", {"--noout", "--nonet", "--schema", PastaDosEsquemas() + esquema + "-v_S_01_02_00.xsd", arquivo});
  EXPECT_EQ(xmllint.status, 0) << arquivo.toStdString() << xmllint.erros.toStdString();
  const TSaidaDoComando xmlsec = RodaComando("xmlsec1", {"--verify", "--trusted-pem", ArquivoDaPKI("ca.pem"), arquivo});
  EXPECT_EQ(xmlsec.status, 0) << arquivo.toStdString() << xmlsec.erros.toStdString();
}

QByteArray LeArquivoDeTeste(const QString& caminho) {
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::ReadOnly)) throw std::runtime_error("não abriu " + caminho.toStdString());
  return arquivo.readAll();
}

void GravaArquivoDeTeste(const QString& caminho, const QByteArray& conteudo) {
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("não gravou " + caminho.toStdString());
  arquivo.write(conteudo);
}

TSaidaDoComando RodaComando(const QString& programa, const QStringList& argumentos, const QByteArray& entrada,
                            const QProcessEnvironment& ambiente) {
  QProcess processo;
  processo.setProcessEnvironment(ambiente);
  processo.start(programa, argumentos);
  TSaidaDoComando saida;
  if (!processo.waitForStarted(30000)) return saida;
  processo.write(entrada);
  processo.closeWriteChannel();
  processo.waitForFinished(300000);
  saida.status = processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
  saida.saida = processo.readAllStandardOutput();
  saida.erros = processo.readAllStandardError();
  return saida;
}

QString TextoDoErroDFe(const std::function<void()>& acao) {
  try {
    acao();
  } catch (const dfe::EDFeException& erro) {
    return erro.Texto();
  }
  return QStringLiteral("(nenhum erro)");
}
