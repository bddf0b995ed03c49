#include <QElapsedTimer>
#include <QFile>
#include <QDirIterator>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

#include "PKIDeTeste.h"
#include "ServicoFalso.h"
#include "esocial/dfe/Certificado.h"
#include "esocial/dfe/ClienteHttps.h"
#include "esocial/dfe/DFeException.h"

using namespace dfe;

namespace {

const QByteArray kRespostaOk = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>ok</s:Body></s:Envelope>";

TOpcoesHttps OpcoesDeTeste() {
  TOpcoesHttps opcoes;
  opcoes.ArquivoCA = ArquivoDaPKI("ca.pem");
  opcoes.Tentativas = 3;
  return opcoes;
}

class ClienteHttps : public ::testing::Test {
 protected:
  void SetUp() override { m_certificado.Carrega(ArquivoDaPKI("cliente.pfx"), SenhaDaPKI()); }

  // The error text, or empty when nothing was raised.
  static QString Falha(const std::function<void()>& acao) {
    try {
      acao();
    } catch (const EDFeException& erro) {
      return erro.Texto();
    }
    return QString();
  }

  TCertificado m_certificado;
};

}  // namespace

TEST_F(ClienteHttps, ServidorNaoVerificadoNaoRecebeNadaENaoHaNovaTentativa) {
  struct Caso {
    const char* certificadoDoServidor;
    QString arquivoCA;
  };
  for (const Caso& caso : {Caso{"autoassinado", ArquivoDaPKI("ca.pem")}, Caso{"servidor_outro", ArquivoDaPKI("ca.pem")},
                           Caso{"servidor", ""}, Caso{"servidor", ArquivoDaPKI("outra_ca.pem")}}) {
    TServicoFalso::TCenario cenario;
    cenario.certificado = caso.certificadoDoServidor;
    TServicoFalso servico(cenario);
    TOpcoesHttps opcoes = OpcoesDeTeste();
    opcoes.ArquivoCA = caso.arquivoCA;
    TClienteHttps cliente(opcoes);
    const QString falha = Falha([&] { cliente.Envia(servico.Url(), "<a/>", "acao", &m_certificado); });
    SCOPED_TRACE(std::string(caso.certificadoDoServidor) + " / " + caso.arquivoCA.toStdString());
    // A server of the trusted authority under another name is no fault of the
    // authorities file.
    if (QLatin1String(caso.certificadoDoServidor) == QLatin1String("servidor_outro")) {
      EXPECT_TRUE(falha.endsWith("(o certificado do servidor não é de 127.0.0.1)")) << falha.toStdString();
      EXPECT_FALSE(falha.contains("ArquivoCA")) << falha.toStdString();
    } else {
      EXPECT_TRUE(falha.contains("WebServices.ArquivoCA")) << falha.toStdString();
    }
    EXPECT_EQ(cliente.TentativasFeitas(), 1);
    EXPECT_TRUE(servico.Requisicoes().isEmpty());
  }
}

TEST_F(ClienteHttps, SSLTypeDefineOMinimoOuERecusado) {
  TServicoFalso::TCenario cenario;
  cenario.corpo = kRespostaOk;
  cenario.tlsMaximo = "1.2";
  TServicoFalso servidorTls12(cenario);

  for (const TSSLType tipo : {TSSLType::LT_all, TSSLType::LT_TLSv1_2}) {
    TOpcoesHttps opcoes = OpcoesDeTeste();
    opcoes.SSLType = tipo;
    TClienteHttps cliente(opcoes);
    EXPECT_EQ(cliente.Envia(servidorTls12.Url(), "<a/>", "acao", &m_certificado), kRespostaOk);
  }
  // TLS 1.3 as the minimum refuses a server that stops at 1.2.
  TOpcoesHttps somente13 = OpcoesDeTeste();
  somente13.SSLType = TSSLType::LT_TLSv1_3;
  TClienteHttps cliente13(somente13);
  EXPECT_FALSE(Falha([&] { cliente13.Envia(servidorTls12.Url(), "<a/>", "acao", &m_certificado); }).isEmpty());
  EXPECT_EQ(cliente13.TentativasFeitas(), 1);
  EXPECT_EQ(servidorTls12.Requisicoes().size(), 2);

  for (const TSSLType tipo : {TSSLType::LT_SSLv2, TSSLType::LT_SSLv3, TSSLType::LT_TLSv1, TSSLType::LT_TLSv1_1,
                              TSSLType::LT_SSHv2}) {
    TOpcoesHttps opcoes = OpcoesDeTeste();
    opcoes.SSLType = tipo;
    TClienteHttps cliente(opcoes);
    EXPECT_EQ(Falha([&] { cliente.Envia(servidorTls12.Url(), "<a/>", "acao", &m_certificado); }),
              NomeDe(tipo) + " não é suportado neste sistema; use LT_TLSv1_2.");
  }
  EXPECT_EQ(servidorTls12.Requisicoes().size(), 2);
}

TEST_F(ClienteHttps, StatusDiferenteDe200GuardaARespostaEDizAFalha) {
  struct Caso {
    int status;
    QByteArray corpo;
    QString mensagem;
  };
  const QByteArray falhaSoap =
      "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault><faultcode>s:Server</faultcode>"
      "<faultstring>Falha simulada no servico</faultstring></s:Fault></s:Body></s:Envelope>";
  for (const Caso& caso : {Caso{500, falhaSoap, "Erro HTTP 500: Falha simulada no servico"},
                           Caso{503, "", "Erro HTTP 503: Service Unavailable"}}) {
    TServicoFalso::TCenario cenario;
    cenario.status = caso.status;
    cenario.corpo = caso.corpo;
    TServicoFalso servico(cenario);
    TClienteHttps cliente(OpcoesDeTeste());
    EXPECT_EQ(Falha([&] { cliente.Envia(servico.Url(), "<a/>", "acao", &m_certificado); }), caso.mensagem);
    EXPECT_EQ(cliente.CodigoHttp(), caso.status);
    EXPECT_EQ(cliente.Resposta(), caso.corpo);
    EXPECT_EQ(servico.Requisicoes().size(), 1);
  }
}

TEST_F(ClienteHttps, CertificadoVencidoOuSemChaveNaoEnviaNada) {
  TServicoFalso servico;
  TCertificado vencido;
  vencido.Carrega(ArquivoDaPKI("vencido.pfx"), SenhaDaPKI());
  TCertificado semChave;
  semChave.CarregaDeTexto(LeArquivoDeTeste(ArquivoDaPKI("cliente.pem")));
  TClienteHttps cliente(OpcoesDeTeste());
  EXPECT_TRUE(Falha([&] { cliente.Envia(servico.Url(), "<a/>", "acao", &vencido); }).contains("fora do prazo de validade"));
  EXPECT_TRUE(Falha([&] { cliente.Envia(servico.Url(), "<a/>", "acao", &semChave); }).contains("sem chave privada"));
  // The server asks for a certificate: without one there is no request.
  EXPECT_FALSE(Falha([&] { cliente.Envia(servico.Url(), "<a/>", "acao", nullptr); }).isEmpty());
  EXPECT_TRUE(servico.Requisicoes().isEmpty());
}

// The server trusts only the test authority; the employer's certificate comes
// from an intermediate one that only the PKCS#12 carries.
TEST_F(ClienteHttps, CadeiaDoPFXAcompanhaOCertificado) {
  TServicoFalso::TCenario cenario;
  cenario.corpo = kRespostaOk;
  TServicoFalso servico(cenario);
  TCertificado intermediado;
  intermediado.Carrega(ArquivoDaPKI("cliente_intermediaria.pfx"), SenhaDaPKI());
  ASSERT_EQ(intermediado.CadeiaNativa().size(), 1);
  EXPECT_EQ(intermediado.RazaoSocial(), "EMPRESA INTERMEDIADA LTDA");
  TClienteHttps cliente(OpcoesDeTeste());
  EXPECT_EQ(cliente.Envia(servico.Url(), "<a/>", "acao", &intermediado), kRespostaOk);
  EXPECT_EQ(servico.Requisicoes().size(), 1);
}

// Only a connection that could not be opened is tried again; the proxy's
// password never shows in what is reported.
TEST_F(ClienteHttps, ConexaoRecusadaETentadaDeNovoNoIntervalo) {
  struct Caso {
    const char* nome;
    bool porProxy;
  };
  for (const Caso& caso : {Caso{"direto", false}, Caso{"proxy", true}}) {
    TOpcoesHttps opcoes = OpcoesDeTeste();
    opcoes.IntervaloTentativas = 400;
    QString url = "https://127.0.0.1:" + QString::number(PortaFechada()) + "/servico";
    if (caso.porProxy) {
      opcoes.ProxyHost = "127.0.0.1";
      opcoes.ProxyPort = QString::number(PortaFechada());
      opcoes.ProxyUser = "usuario";
      opcoes.ProxyPass = "segredo-do-proxy";
      url = "https://servico.invalid/servico";
    }
    TClienteHttps cliente(opcoes);
    QElapsedTimer relogio;
    relogio.start();
    const QString falha = Falha([&] { cliente.Envia(url, "<a/>", "acao", &m_certificado); });
    EXPECT_FALSE(falha.isEmpty()) << caso.nome;
    EXPECT_FALSE(falha.contains("segredo-do-proxy")) << caso.nome;
    EXPECT_EQ(cliente.TentativasFeitas(), 3) << caso.nome;
    EXPECT_GE(relogio.elapsed(), 800) << caso.nome;
  }
}

// TimeOut bounds each wait, not the transfer: a body that keeps moving over a
// slow link is delivered whole although it takes several TimeOuts. The link's
// pauses are a tenth of TimeOut, so a busy machine stretching them does not
// pass for silence.
TEST_F(ClienteHttps, EnvioLentoMasContinuoNaoECortado) {
  TServicoFalso::TCenario cenario;
  cenario.corpo = kRespostaOk;
  cenario.bloco = 64 * 1024;
  cenario.pausa = 0.2;
  TServicoFalso servico(cenario);
  QByteArray lote = "<lote>";
  while (lote.size() < 2 * 1024 * 1024) lote += "<evento>S\xC3\xA3o Paulo</evento>";
  lote += "</lote>";
  TOpcoesHttps opcoes = OpcoesDeTeste();
  opcoes.TimeOut = 2000;
  TClienteHttps cliente(opcoes);
  QElapsedTimer relogio;
  relogio.start();
  EXPECT_EQ(cliente.Envia(servico.Url(), lote, "acao", &m_certificado), kRespostaOk);
  EXPECT_GT(relogio.elapsed(), 2 * opcoes.TimeOut);
  const QList<TRequisicaoGravada> requisicoes = servico.Requisicoes();
  ASSERT_EQ(requisicoes.size(), 1);
  EXPECT_EQ(requisicoes.first().corpo, lote);
}

TEST(CodigoDoTransporte, NenhumaVerificacaoDoServidorEDesligada) {
  const QRegularExpression desliga(R"(SSL_VERIFY(PEER|HOST)\s*,\s*(0|false|nullptr)\b)");
  int arquivos = 0;
  for (const char* pasta : {"/src", "/tools", "/programs"}) {
    QDirIterator fontes(QStringLiteral(BRISCA_FONTES) + pasta, {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
    while (fontes.hasNext()) {
      QFile arquivo(fontes.next());
      ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
      ++arquivos;
      EXPECT_FALSE(desliga.match(QString::fromUtf8(arquivo.readAll())).hasMatch()) << arquivo.fileName().toStdString();
    }
  }
  EXPECT_GT(arquivos, 0);
}
