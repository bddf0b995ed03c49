#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

#include "PKIDeTeste.h"
#include "ProcessoFilho.h"
#include "ServicoFalso.h"

namespace {

const QByteArray kAcao =
    "http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0/ServicoEnviarLoteEventos/EnviarLoteEventos";

const QByteArray kResposta =
    "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
    "<EnviarLoteEventosResponse xmlns=\"http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0\">"
    "<EnviarLoteEventosResult><eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoEnvio/v1_1_0\">"
    "<retornoEnvioLoteEventos><status><cdResposta>201</cdResposta><descResposta>Lote Recebido com Sucesso.</descResposta>"
    "</status></retornoEnvioLoteEventos></eSocial></EnviarLoteEventosResult></EnviarLoteEventosResponse></s:Body></s:Envelope>";

const QByteArray kEnvelope =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
    "<soap:Body><v1:EnviarLoteEventos xmlns:v1=\"http://www.esocial.gov.br/schema/lote/eventos/envio/v1_1_1\">"
    "<v1:loteEventos><nmRazao>Padaria S\xC3\xA3o Jo\xC3\xA3o &amp; Cia</nmRazao></v1:loteEventos>"
    "</v1:EnviarLoteEventos></soap:Body></soap:Envelope>\r\n";

class EsocialctlPost : public ::testing::Test {
 protected:
  void SetUp() override {
    m_envelope = m_pasta.filePath("envelope.xml");
    GravaArquivoDeTeste(m_envelope, kEnvelope);
  }

  QStringList Post(const QString& url, const QString& pfx = "cliente.pfx", bool comCA = true) const {
    QStringList argumentos{"post", "--url", url, "--acao", QString::fromUtf8(kAcao)};
    if (!pfx.isEmpty()) argumentos << "--pfx" << ArquivoDaPKI(pfx) << "--senha-arquivo" << ArquivoDaPKI("senha.txt");
    if (comCA) argumentos << "--ca" << ArquivoDaPKI("ca.pem");
    return argumentos;
  }

  TSaidaDoComando Roda(const QStringList& argumentos) {
    TSaidaDoComando saida = RodaComando(ESOCIALCTL, argumentos);
    // Whatever happened, the password shows nowhere.
    const QByteArray senha = SenhaDaPKI().toUtf8();
    EXPECT_FALSE(saida.saida.contains(senha));
    EXPECT_FALSE(saida.erros.contains(senha));
    return saida;
  }

  static void FalhaEmUmaLinha(const TSaidaDoComando& saida) {
    EXPECT_EQ(saida.status, 1);
    EXPECT_TRUE(saida.saida.isEmpty());
    EXPECT_EQ(saida.erros.count('\n'), 1) << saida.erros.toStdString();
    EXPECT_TRUE(saida.erros.startsWith("esocialctl: "));
  }

  QTemporaryDir m_pasta;
  QString m_envelope;
};

}  // namespace

TEST_F(EsocialctlPost, PostaOArquivoComoEstaEMostraAResposta) {
  TServicoFalso::TCenario cenario;
  cenario.corpo = kResposta;
  TServicoFalso servico(cenario);

  const TSaidaDoComando saida = Roda(Post(servico.Url()) << m_envelope);
  ASSERT_EQ(saida.status, 0) << saida.erros.toStdString();
  EXPECT_EQ(saida.saida, kResposta);
  const QList<TRequisicaoGravada> requisicoes = servico.Requisicoes();
  ASSERT_EQ(requisicoes.size(), 1);
  const TRequisicaoGravada& requisicao = requisicoes.first();
  EXPECT_EQ(requisicao.linha, "POST /servicos/empregador/enviarloteeventos/WsEnviarLoteEventos.svc HTTP/1.1");
  EXPECT_EQ(requisicao.cabecalhos.value("soapaction"), '"' + kAcao + '"');
  EXPECT_EQ(requisicao.cabecalhos.value("content-type"), "text/xml; charset=utf-8");
  EXPECT_EQ(requisicao.corpo, kEnvelope);

  const QByteArray esperado = kResposta.mid(kResposta.indexOf("<eSocial "),
                                            kResposta.indexOf("</EnviarLoteEventosResult>") - kResposta.indexOf("<eSocial ")) + '\n';
  for (const QString elemento : {"EnviarLoteEventosResult", "enviarloteeventosresult"}) {
    const TSaidaDoComando resultado = Roda(Post(servico.Url()) << "--resultado" << elemento << m_envelope);
    ASSERT_EQ(resultado.status, 0) << resultado.erros.toStdString();
    EXPECT_EQ(resultado.saida, esperado);
  }
}

TEST_F(EsocialctlPost, NadaEEnviadoSemVerificarOsDoisLados) {
  struct Caso {
    const char* nome;
    const char* servidor;
    const char* pfx;
    bool comCA;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"servidor autoassinado", "autoassinado", "cliente.pfx", true, "WebServices.ArquivoCA"},
      {"servidor de outro nome", "servidor_outro", "cliente.pfx", true, "(o certificado do servidor não é de 127.0.0.1)"},
      {"AC de teste sem --ca", "servidor", "cliente.pfx", false, "WebServices.ArquivoCA"},
      {"sem certificado do cliente", "servidor", "", true, ""},
      {"certificado vencido", "servidor", "vencido.pfx", true, "fora do prazo de validade"},
      {"certificado de outra AC", "servidor", "intruso.pfx", true, ""},
  };
  for (const Caso& caso : casos) {
    TServicoFalso::TCenario cenario;
    cenario.certificado = caso.servidor;
    TServicoFalso servico(cenario);
    const TSaidaDoComando saida = Roda(Post(servico.Url(), caso.pfx, caso.comCA) << m_envelope);
    SCOPED_TRACE(caso.nome);
    FalhaEmUmaLinha(saida);
    EXPECT_TRUE(saida.erros.contains(caso.mensagem)) << saida.erros.toStdString();
    EXPECT_TRUE(servico.Requisicoes().isEmpty());
  }
}

TEST_F(EsocialctlPost, FalhaSoapDoServidor) {
  TServicoFalso::TCenario cenario;
  cenario.status = 500;
  cenario.corpo =
      "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault><faultcode>s:Server</faultcode>"
      "<faultstring>Falha simulada no servico</faultstring></s:Fault></s:Body></s:Envelope>";
  TServicoFalso servico(cenario);
  const TSaidaDoComando saida = Roda(Post(servico.Url()) << m_envelope);
  FalhaEmUmaLinha(saida);
  EXPECT_TRUE(saida.erros.contains("HTTP 500")) << saida.erros.toStdString();
  EXPECT_TRUE(saida.erros.contains("Falha simulada no servico"));
  EXPECT_EQ(servico.Requisicoes().size(), 1);
}

// A request that went out is never sent again: a batch would be filed twice.
// The server keeps the answer past the test's end, so only the time-out can
// end the command.
TEST_F(EsocialctlPost, ServidorQueNaoRespondeRecebeUmaSoVez) {
  TServicoFalso::TCenario cenario;
  cenario.atraso = 3600;
  TServicoFalso servico(cenario);
  const TSaidaDoComando saida = Roda(Post(servico.Url()) << "--timeout" << "1000" << "--tentativas" << "3" << m_envelope);
  FalhaEmUmaLinha(saida);
  EXPECT_TRUE(saida.erros.contains("nenhum dado em 1000 ms")) << saida.erros.toStdString();
  EXPECT_EQ(servico.EsperaRequisicoes(1).size(), 1);
}

TEST_F(EsocialctlPost, PortaFechadaETentadaNoIntervalo) {
  const QString url = "https://127.0.0.1:" + QString::number(PortaFechada()) + "/servico";
  QElapsedTimer relogio;
  relogio.start();
  const TSaidaDoComando saida =
      Roda(Post(url) << "--tentativas" << "3" << "--intervalo" << "400" << m_envelope);
  FalhaEmUmaLinha(saida);
  EXPECT_GE(relogio.elapsed(), 750);
}

// SIGTERM while the command waits to try a closed port again: it ends there,
// status 1 and the line saying why, not after the ten minutes of the pause.
TEST_F(EsocialctlPost, SinalNaPausaEntreTentativasTerminaComStatus1) {
  const QString url = "https://127.0.0.1:" + QString::number(PortaFechada()) + "/servico";
  QProcess processo;
  processo.start(ESOCIALCTL, Post(url) << "--tentativas" << "3" << "--intervalo" << "600000" << m_envelope);
  ASSERT_TRUE(processo.waitForStarted(30000));
  while (processo.state() == QProcess::Running && !BloqueiaOSinal(processo.processId(), SIGTERM)) QThread::msleep(5);
  QThread::msleep(300);  // the first try refused by then, most likely; any moment must do
  ASSERT_EQ(::kill(static_cast<pid_t>(processo.processId()), SIGTERM), 0);
  const bool terminou = processo.waitForFinished(120000);
  if (!terminou) processo.kill();
  ASSERT_TRUE(terminou) << "still in the pause";
  ASSERT_EQ(processo.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(processo.exitCode(), 1);
  EXPECT_EQ(processo.readAllStandardError(), "esocialctl: Erro: operação interrompida pelo sinal SIGTERM\n");
  EXPECT_TRUE(processo.readAllStandardOutput().isEmpty());
}

TEST_F(EsocialctlPost, UsoErrado) {
  for (const QStringList& argumentos :
       {QStringList{"post", "--acao", "x", m_envelope}, QStringList{"post", "--url", "https://127.0.0.1:1/", m_envelope},
        QStringList{"post", "--url", "https://127.0.0.1:1/", "--acao", "x", "--pfx", ArquivoDaPKI("cliente.pfx"), m_envelope},
        QStringList{"post", "--url", "https://127.0.0.1:1/", "--acao", "x", "--timeout", "mil", m_envelope}})
    EXPECT_EQ(Roda(argumentos).status, 2) << argumentos.join(' ').toStdString();
}
