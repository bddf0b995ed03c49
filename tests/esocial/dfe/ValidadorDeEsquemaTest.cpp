#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <functional>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "EventoDeTeste.h"
#include "PKIDeTeste.h"
#include "esocial/dfe/AssinadorXml.h"
#include "esocial/dfe/Certificado.h"
#include "esocial/dfe/DFeException.h"
#include "esocial/dfe/ValidadorDeEsquema.h"

using namespace dfe;

namespace {

QByteArray ExclusaoAssinada() {
  TCertificado certificado;
  certificado.Carrega(ArquivoDaPKI("cliente.pfx"), SenhaDaPKI());
  return TAssinadorXml::Assina(ExclusaoDeTeste(), "evtExclusao", certificado);
}

QString Exclusao() { return PastaDosEsquemas() + "evtExclusao-v_S_01_02_00.xsd"; }

}  // namespace

TEST(ValidadorDeEsquema, EventoAssinadoValidoESemAssinaturaNao) {
  const QByteArray assinado = ExclusaoAssinada();
  const TResultadoDaValidacao valido = TValidadorDeEsquema::Valida(assinado, Exclusao());
  EXPECT_TRUE(valido.Valido) << valido.Mensagens.join('\n').toStdString();
  EXPECT_TRUE(valido.Mensagens.isEmpty());

  // xmllint's independent reading agrees.
  QTemporaryDir pasta;
  GravaArquivoDeTeste(pasta.filePath("assinado.xml"), assinado);
  const TSaidaDoComando xmllint =
      RodaComando("xmllint", {"--noout", "--nonet", "--schema", Exclusao(), pasta.filePath("assinado.xml")});
  EXPECT_EQ(xmllint.status, 0) << xmllint.erros.toStdString();

  const TResultadoDaValidacao semAssinatura = TValidadorDeEsquema::Valida(ExclusaoDeTeste(), Exclusao());
  EXPECT_FALSE(semAssinatura.Valido);
  ASSERT_EQ(semAssinatura.Mensagens.size(), 1);
  EXPECT_TRUE(semAssinatura.Mensagens.first().contains("Signature")) << semAssinatura.Mensagens.first().toStdString();
}

TEST(ValidadorDeEsquema, CadaFaltaNumaMensagem) {
  QByteArray errado = ExclusaoAssinada();
  errado.replace("<cpfTrab>12345678909</cpfTrab>", "<cpfTrab>123</cpfTrab>");
  errado.replace("<procEmi>1</procEmi>", "<procEmi>X</procEmi>");
  const TResultadoDaValidacao resultado = TValidadorDeEsquema::Valida(errado, Exclusao());
  EXPECT_FALSE(resultado.Valido);
  ASSERT_EQ(resultado.Mensagens.size(), 2) << resultado.Mensagens.join('\n').toStdString();
  EXPECT_TRUE(resultado.Mensagens.at(0).contains("procEmi"));
  EXPECT_TRUE(resultado.Mensagens.at(1).contains("cpfTrab"));

  for (const QByteArray& naoEhEvento :
       {QByteArray("texto solto"), QByteArray("<!DOCTYPE eSocial [<!ENTITY a \"b\">]><eSocial/>")}) {
    const TResultadoDaValidacao lido = TValidadorDeEsquema::Valida(naoEhEvento, Exclusao());
    EXPECT_FALSE(lido.Valido);
    EXPECT_FALSE(lido.Mensagens.isEmpty());
  }
  EXPECT_EQ(TValidadorDeEsquema::Valida("<!DOCTYPE eSocial><eSocial/>", Exclusao()).Mensagens,
            QStringList{"Documento com DOCTYPE não é aceito."});
}

// The names the system builds are not always spelt like the government's files.
TEST(ValidadorDeEsquema, NomeDoSchemaSemDistinguirMaiusculas) {
  const QString pasta = PastaDosEsquemas();
  EXPECT_EQ(TValidadorDeEsquema::LocalizaEsquema(pasta + "evtReabreEvper-v_S_01_02_00.xsd"),
            pasta + "evtReabreEvPer-v_S_01_02_00.xsd");
  EXPECT_EQ(TValidadorDeEsquema::LocalizaEsquema(pasta + "EVTEXCLUSAO-v_S_01_02_00.xsd"), Exclusao());
  EXPECT_EQ(TValidadorDeEsquema::LocalizaEsquema(pasta + "evtToxic-v_S_01_02_00.xsd"),
            pasta + "evtToxic-v_S_01_02_00.xsd");
  EXPECT_TRUE(TValidadorDeEsquema::LocalizaEsquema(pasta + "evtInexistente-v_S_01_02_00.xsd").isEmpty());
  EXPECT_TRUE(TValidadorDeEsquema::Valida(ExclusaoAssinada(), pasta + "evtexclusao-v_S_01_02_00.xsd").Valido);

  const QString ausente = pasta + "evtInexistente-v_S_01_02_00.xsd";
  try {
    TValidadorDeEsquema::Valida(ExclusaoDeTeste(), ausente);
    ADD_FAILURE() << "validou sem schema";
  } catch (const EDFeException& erro) {
    EXPECT_EQ(erro.Texto(), "Arquivo de schema não encontrado: " + ausente);
  }
}

// Compiled once per process: a schema file replaced on disk afterwards does
// not change what the running program checks.
TEST(ValidadorDeEsquema, SchemaCompiladoUmaVez) {
  QTemporaryDir pasta;
  for (const char* nome : {"evtExclusao-v_S_01_02_00.xsd", "tipos.xsd", "xmldsig-core-schema.xsd"})
    ASSERT_TRUE(QFile::copy(PastaDosEsquemas() + nome, pasta.filePath(nome)));
  const QString copia = pasta.filePath("evtExclusao-v_S_01_02_00.xsd");
  const QByteArray assinado = ExclusaoAssinada();
  EXPECT_TRUE(TValidadorDeEsquema::Valida(assinado, copia).Valido);
  GravaArquivoDeTeste(copia, "<nada/>");
  EXPECT_TRUE(TValidadorDeEsquema::Valida(assinado, copia).Valido);
}

// A listening socket on 127.0.0.1 that tells whether anyone knocked.
class TEscutaLocal {
 public:
  TEscutaLocal() : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    bind(m_socket, reinterpret_cast<sockaddr*>(&endereco), tamanho);
    listen(m_socket, 4);
    getsockname(m_socket, reinterpret_cast<sockaddr*>(&endereco), &tamanho);
    m_porta = ntohs(endereco.sin_port);
  }
  ~TEscutaLocal() { close(m_socket); }
  TEscutaLocal(const TEscutaLocal&) = delete;
  TEscutaLocal& operator=(const TEscutaLocal&) = delete;
  int Porta() const { return m_porta; }
  bool AlguemConectou() const {
    pollfd espera{m_socket, POLLIN, 0};
    return poll(&espera, 1, 200) > 0;
  }

 private:
  int m_socket;
  int m_porta = 0;
};

// A schema that points at the network is refused, and the network is never
// touched.
TEST(ValidadorDeEsquema, IncludeDaRedeNuncaEBuscado) {
  const TEscutaLocal escuta;
  ASSERT_GT(escuta.Porta(), 0);
  QTemporaryDir pasta;
  const QString xsd = pasta.filePath("remoto.xsd");
  GravaArquivoDeTeste(xsd, "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                           "<xs:include schemaLocation=\"http://127.0.0.1:" +
                               QByteArray::number(escuta.Porta()) +
                               "/tipos.xsd\"/><xs:element name=\"a\" type=\"TRemoto\"/></xs:schema>");
  try {
    TValidadorDeEsquema::Valida("<a/>", xsd);
    ADD_FAILURE() << "schema com tipo remoto compilado";
  } catch (const EDFeException& erro) {
    EXPECT_TRUE(erro.Texto().startsWith("Não foi possível ler o schema " + xsd)) << erro.Texto().toStdString();
  }
  EXPECT_FALSE(escuta.AlguemConectou());
}
