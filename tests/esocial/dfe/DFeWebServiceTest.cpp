#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "PKIDeTeste.h"
#include "RelogioFixo.h"
#include "ServicoFalso.h"
#include "esocial/dfe/Configuracoes.h"
#include "esocial/dfe/DFeComponente.h"
#include "esocial/dfe/DFeException.h"
#include "esocial/dfe/DFeWebService.h"

using namespace dfe;

namespace {

const QString kDeclaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

const QByteArray kResposta =
    "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><AcaoResponse>"
    "<AcaoResult><eSocial><descResposta>Recebido &amp; aceito</descResposta></eSocial></AcaoResult>"
    "</AcaoResponse></s:Body></s:Envelope>";

class TComponenteDeTeste : public TDFeComponente {
 public:
  QString NomeModeloDFe() const override { return QStringLiteral("Teste"); }
};

// A service as the document models write theirs.
class TServicoDeTeste : public TDFeWebService {
 public:
  using TDFeWebService::TDFeWebService;
  QString NomeDaClasse() const override { return QStringLiteral("TServicoDeTeste"); }

  QString servico = QStringLiteral("http://www.teste.gov.br/servicos/Teste");
  QString acao = QStringLiteral("http://www.teste.gov.br/servicos/Teste/Acao");
  QString dados = QStringLiteral("<pedido>S\u00e3o Jo\u00e3o &amp; Cia</pedido>");
  QString cabecalho;
  int statusDuranteOPedido = -1;

 protected:
  void Clear() override {
    TDFeWebService::Clear();
    Status = 3;
    TipoServico = QStringLiteral("ServicoTeste");
    ArqEnv = QStringLiteral("ped-tst");
    ArqResp = QStringLiteral("tst");
    CabecalhoMsg = cabecalho;
    AtributosEnvelope = QStringLiteral(" xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"");
  }
  void DefinirServicoEAction() override {
    Servico = servico;
    SoapAction = acao;
  }
  void DefinirDadosMsg() override {
    statusDuranteOPedido = Componente().Status();
    DadosMsg = dados;
  }
  QString ConteudoDoCorpo() const override { return QStringLiteral("<v1:Acao>") + DadosMsg + QStringLiteral("</v1:Acao>"); }
  bool TratarResposta() override {
    RetWS = ExtraiRetorno(QStringLiteral("AcaoResult"));
    return true;
  }
  QString GerarMsgLog() const override { return QStringLiteral("Retorno: ") + RetWS; }
  QString FalhaDoServico() const override { return QStringLiteral("WebService: ") + Servico + QStringLiteral("\r\n- Inativo"); }
};

class CicloDoServico : public ::testing::Test {
 protected:
  void Prepara(const TServicoFalso& falso) {
    const QString servicos = m_pasta.filePath("servicos.ini");
    GravaArquivoDeTeste(servicos, "[Teste_H]\nServicoTeste=" + falso.Url().toUtf8() + "\n");
    TConfiguracoes& conf = m_componente.Configuracoes();
    conf.Arquivos().IniServicos = servicos;
    conf.Arquivos().PathSalvar = m_pasta.filePath("logs");
    conf.Geral().Salvar = true;
    conf.WebServices().Salvar = true;
    conf.WebServices().ArquivoCA = ArquivoDaPKI("ca.pem");
    conf.WebServices().Tentativas = 1;
    conf.Certificados().SetArquivoPFX(ArquivoDaPKI("cliente.pfx"));
    conf.Certificados().SetSenha(SenhaDaPKI());
    m_componente.OnStatusChange = [this] { m_status.append(m_componente.Status()); };
    m_componente.OnGerarLog = [this](const QString& linha, bool& tratado) {
      m_logs.append(linha);
      tratado = true;  // a handler that claims every line
    };
    m_componente.OnTransmit = [this](const TDFeTransmissao& t) { m_transmitidos.append(t.CodigoHttp); };
    m_componente.OnTransmitError = [this](const TDFeTransmissao& t, const QString& erro) {
      m_transmitidos.append(t.CodigoHttp);
      m_errosDeTransmissao.append(erro);
    };
  }

  QString Falha(const std::function<void()>& acao) {
    try {
      acao();
    } catch (const EDFeException& erro) {
      return erro.Texto();
    }
    ADD_FAILURE() << "nada foi levantado";
    return QString();
  }

  QStringList Arquivos() const { return QDir(m_pasta.filePath("logs")).entryList(QDir::Files, QDir::Name); }
  // The moment, the process and a count: two calls in one second never
  // share their files.
  QString PrefixoSalvo() const {
    const QString primeiro = Arquivos().value(0);
    const QString prefixo = primeiro.left(primeiro.indexOf(QStringLiteral("-ped-")));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + m_prefixo + QStringLiteral("-\\d+-\\d{3}$"))
                    .match(prefixo)
                    .hasMatch())
        << prefixo.toStdString();
    return prefixo;
  }
  QByteArray Arquivo(const QString& nome) const { return LeArquivoDeTeste(m_pasta.filePath("logs/" + nome)); }

  QTemporaryDir m_pasta;
  TComponenteDeTeste m_componente;
  TServicoDeTeste m_servico{m_componente};
  QList<int> m_status;
  QStringList m_logs;
  QList<int> m_transmitidos;
  QStringList m_errosDeTransmissao;
  // Inside the test certificate's validity, which starts today.
  const QDateTime m_agora{QDate::currentDate().addDays(1), QTime(14, 7, 9), Qt::LocalTime};
  const TRelogioFixo m_relogio{m_agora.toUTC()};
  const QString m_prefixo = m_agora.toString("yyyyMMdd") + "140709";
};

}  // namespace

TEST_F(CicloDoServico, PostaOEnvelopeSalvaOsArquivosEVoltaAoStatusZero) {
  TServicoFalso::TCenario cenario;
  cenario.corpo = kResposta;
  TServicoFalso falso(cenario);
  Prepara(falso);

  EXPECT_TRUE(m_servico.Executar());
  EXPECT_EQ(m_status, (QList<int>{3, 0}));
  EXPECT_EQ(m_servico.statusDuranteOPedido, 3);
  EXPECT_EQ(m_logs, (QStringList{"Inicio TServicoDeTeste", "Retorno: <eSocial><descResposta>Recebido &amp; aceito</descResposta></eSocial>"}));
  EXPECT_EQ(m_transmitidos, QList<int>{200});

  const QString envelope =
      "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><v1:Acao>" + m_servico.dados +
      "</v1:Acao></soap:Body></soap:Envelope>";
  EXPECT_EQ(m_servico.EnvelopeSoap, envelope);
  const QList<TRequisicaoGravada> requisicoes = falso.Requisicoes();
  ASSERT_EQ(requisicoes.size(), 1);
  EXPECT_EQ(requisicoes.first().corpo, (kDeclaracao + envelope).toUtf8());
  EXPECT_EQ(requisicoes.first().cabecalhos.value("soapaction"), '"' + m_servico.acao.toUtf8() + '"');
  EXPECT_EQ(m_servico.RetornoWS.toUtf8(), kResposta);

  const QString prefixo = PrefixoSalvo();
  EXPECT_EQ(Arquivos(), (QStringList{prefixo + "-ped-tst-soap.xml", prefixo + "-ped-tst.xml", prefixo + "-tst-soap.xml",
                                     prefixo + "-tst.xml"}));
  EXPECT_EQ(Arquivo(prefixo + "-ped-tst.xml"), (kDeclaracao + m_servico.dados).toUtf8());
  EXPECT_EQ(Arquivo(prefixo + "-ped-tst-soap.xml"), (kDeclaracao + envelope).toUtf8());
  EXPECT_EQ(Arquivo(prefixo + "-tst.xml"), (kDeclaracao + m_servico.RetWS).toUtf8());
  EXPECT_EQ(Arquivo(prefixo + "-tst-soap.xml"), kDeclaracao.toUtf8() + kResposta);
}

TEST_F(CicloDoServico, CabecalhoQuandoHaEAssinadoSegueSemMudanca) {
  TServicoFalso::TCenario cenario;
  cenario.corpo = kResposta;
  TServicoFalso falso(cenario);
  Prepara(falso);
  m_componente.Configuracoes().Geral().Salvar = false;
  m_servico.cabecalho = "<v1:cabecalho>1</v1:cabecalho>";
  m_servico.dados = "<eSocial><evt Id=\"ID1\">S\u00e3o</evt><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"/></eSocial>";

  m_servico.Executar();
  const QString envelope =
      "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Header><v1:cabecalho>1</v1:cabecalho>"
      "</soap:Header><soap:Body><v1:Acao>" + m_servico.dados + "</v1:Acao></soap:Body></soap:Envelope>";
  const QList<TRequisicaoGravada> requisicoes = falso.Requisicoes();
  ASSERT_EQ(requisicoes.size(), 1);
  EXPECT_EQ(requisicoes.first().corpo, envelope.toUtf8());
  // Only the envelopes are saved with the general setting off.
  const QString prefixo = PrefixoSalvo();
  EXPECT_EQ(Arquivos(), (QStringList{prefixo + "-ped-tst-soap.xml", prefixo + "-tst-soap.xml"}));
}

TEST_F(CicloDoServico, FalhaLevantaMesmoComOLogMarcadoComoTratado) {
  TServicoFalso::TCenario cenario;
  cenario.status = 500;
  cenario.corpo = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault><faultcode>s:Server"
                  "</faultcode><faultstring>Falha simulada no servico</faultstring></s:Fault></s:Body></s:Envelope>";
  TServicoFalso falso(cenario);
  Prepara(falso);

  const QString esperado = "WebService: " + m_servico.servico + "\r\n- Inativo\r\nErro HTTP 500: Falha simulada no servico";
  EXPECT_EQ(Falha([&] { m_servico.Executar(); }), esperado);
  EXPECT_EQ(m_status, (QList<int>{3, 0}));
  EXPECT_EQ(m_logs, (QStringList{"Inicio TServicoDeTeste", "ERRO: " + esperado}));
  EXPECT_EQ(m_transmitidos, QList<int>{500});
  EXPECT_EQ(m_errosDeTransmissao, QStringList{"Erro HTTP 500: Falha simulada no servico"});
  // The fault is kept with the request; there is no extracted answer to save.
  const QString prefixo = PrefixoSalvo();
  EXPECT_EQ(Arquivos(), (QStringList{prefixo + "-ped-tst-soap.xml", prefixo + "-ped-tst.xml",
                                     prefixo + "-tst-soap.xml"}));
  EXPECT_TRUE(Arquivo(prefixo + "-tst-soap.xml").contains("Falha simulada no servico"));
}

TEST_F(CicloDoServico, NadaSaiSemEnderecoServicoAcaoOuCertificadoValido) {
  TServicoFalso falso;
  Prepara(falso);
  m_servico.servico.clear();
  EXPECT_EQ(Falha([&] { m_servico.Executar(); }), "Servico não definido para: TServicoDeTeste");
  m_servico.servico = "http://www.teste.gov.br/servicos/Teste";
  m_servico.acao.clear();
  EXPECT_EQ(Falha([&] { m_servico.Executar(); }), "SoapAction não definido para: TServicoDeTeste");
  m_servico.acao = "http://www.teste.gov.br/servicos/Teste/Acao";
  m_componente.Configuracoes().Certificados().SetArquivoPFX(ArquivoDaPKI("vencido.pfx"));
  EXPECT_TRUE(Falha([&] { m_servico.Executar(); }).contains("fora do prazo de validade"));
  EXPECT_EQ(m_status, (QList<int>{3, 0}));
  m_componente.Configuracoes().Arquivos().IniServicos = m_pasta.filePath("vazio.ini");
  GravaArquivoDeTeste(m_pasta.filePath("vazio.ini"), "[Teste_H]\n");
  EXPECT_EQ(Falha([&] { m_servico.Executar(); }), "URL não definida para: TServicoDeTeste");
  EXPECT_EQ(m_componente.Status(), 0);
  EXPECT_TRUE(falso.Requisicoes().isEmpty());
}
