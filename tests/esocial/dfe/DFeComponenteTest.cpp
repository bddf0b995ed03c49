#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "EventoDeTeste.h"
#include "PKIDeTeste.h"
#include "esocial/dfe/Certificado.h"
#include "esocial/dfe/DFeComponente.h"
#include "esocial/dfe/DFeException.h"

using dfe::TDFeComponente;

namespace {

// The mode bits as ls shows them.
inline int ModoPosix(const QString& caminho) {
  struct stat info {};
  return ::stat(QFile::encodeName(caminho).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

QString MensagemDe(const std::function<void()>& acao) {
  try {
    acao();
  } catch (const dfe::EDFeException& erro) {
    return erro.Texto();
  }
  return QString();
}

constexpr int kArquivoPrivado = 0600;
constexpr int kPastaPrivada = 0700;

}  // namespace

TEST(DFeComponente, GravaSoNomesSegurosEmArquivosEPastasPrivados) {
  QTemporaryDir pasta;
  TDFeComponente componente;
  componente.Configuracoes().Arquivos().PathSalvar = pasta.filePath("logs/2024");

  const QString gravado = componente.Gravar("ID1123-S-1200-0.xml", "<a/>");
  EXPECT_EQ(gravado, pasta.filePath("logs/2024/ID1123-S-1200-0.xml"));
  EXPECT_EQ(ModoPosix(gravado), kArquivoPrivado);
  EXPECT_EQ(ModoPosix(pasta.filePath("logs")), kPastaPrivada);
  EXPECT_EQ(ModoPosix(pasta.filePath("logs/2024")), kPastaPrivada);

  // Names made of data or of the government's answers never leave their folder.
  for (const QString nome : {"../fora.xml", "a/b.xml", "recibo 1.xml", "..", ".", "", "nome\n.xml", "ção.xml"}) {
    EXPECT_EQ(MensagemDe([&] { componente.Gravar(nome, "x"); }), "Nome de arquivo inválido: " + nome) << nome.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(pasta.filePath("logs/fora.xml")));

  // A file the user chose is written where the user said, privately too.
  const QString escolhido = pasta.filePath("minha pasta.xml");
  TDFeComponente::GravaArquivoEscolhido(escolhido, "conteúdo");
  EXPECT_EQ(ModoPosix(escolhido), kArquivoPrivado);
  // Overwriting keeps it private.
  componente.Gravar("ID1123-S-1200-0.xml", "<b/>");
  QFile relido(gravado);
  ASSERT_TRUE(relido.open(QIODevice::ReadOnly));
  EXPECT_EQ(relido.readAll(), "<b/>");
}

TEST(DFeComponente, CertificadoCarregaQuandoPrecisaEDescarregaQuandoAsConfiguracoesMudam) {
  TDFeComponente componente;
  dfe::TCertificadosConf& certificados = componente.Configuracoes().Certificados();
  EXPECT_EQ(MensagemDe([&] { componente.Certificado(); }), "Certificado não informado; informe o arquivo PFX.");

  certificados.SetArquivoPFX(ArquivoDaPKI("cliente.pfx"));
  certificados.SetSenha(SenhaDaPKI());
  EXPECT_FALSE(componente.CertificadoCarregado());
  EXPECT_FALSE(componente.Certificado().NumeroSerie().isEmpty());
  EXPECT_TRUE(componente.CertificadoCarregado());

  certificados.SetSenha(SenhaDaPKI());  // the same value changes nothing
  EXPECT_TRUE(componente.CertificadoCarregado());
  certificados.SetSenha("outra");
  EXPECT_FALSE(componente.CertificadoCarregado());
  const QString erro = MensagemDe([&] { componente.Certificado(); });
  EXPECT_TRUE(erro.contains("senha incorreta")) << erro.toStdString();
  EXPECT_FALSE(erro.contains("outra"));
}

TEST(DFeComponente, StatusAvisaSoQuandoMuda) {
  TDFeComponente componente;
  QList<int> avisos;
  componente.OnStatusChange = [&] { avisos.append(componente.Status()); };
  for (int status : {1, 1, 0, 0, 3}) componente.SetStatus(status);
  EXPECT_EQ(avisos, QList<int>({1, 0, 3}));
}

TEST(DFeComponente, AssinaComOCertificadoDasConfiguracoesDepoisDoAvisoAntesDeAssinar) {
  TDFeComponente componente;
  componente.Configuracoes().Certificados().SetArquivoPFX(ArquivoDaPKI("cliente.pfx"));
  componente.Configuracoes().Certificados().SetSenha(SenhaDaPKI());
  componente.OnAntesDeAssinar = [](QByteArray& xml) { xml.replace("Brisca S\xC3\xA3o 8.0", "Brisca 8.1"); };
  const QByteArray assinado = componente.Assina(ExclusaoDeTeste(), "evtExclusao");
  EXPECT_TRUE(assinado.contains("<verProc>Brisca 8.1</verProc>"));
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath("assinado.xml");
  GravaArquivoDeTeste(arquivo, assinado);
  const TSaidaDoComando xmlsec = RodaComando("xmlsec1", {"--verify", "--trusted-pem", ArquivoDaPKI("ca.pem"), arquivo});
  EXPECT_EQ(xmlsec.status, 0) << xmlsec.erros.toStdString();
}
