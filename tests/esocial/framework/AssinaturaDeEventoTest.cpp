#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "PKIDeTeste.h"
#include "esocial/dfe/AssinadorXml.h"
#include "esocial/dfe/Certificado.h"
#include "esocial/dfe/ValidadorDeEsquema.h"
#include "esocial/framework/Gerador.h"

namespace {

// An S-1010 inclusion of layout S-1.2 as the event base writes it: declaration,
// eSocial with its namespace, the event with its Id, and the groups.
QByteArray RubricaDeTeste(const QString& id, const QString& descricao) {
  TGerador g;
  g.Opcoes.RetirarAcentos = false;
  g.EscreveGrupo(QStringLiteral("?xml version=\"1.0\" encoding=\"UTF-8\"?"), QString(), false);
  g.EscreveGrupo(QStringLiteral("eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabRubrica/v_S_01_02_00\""));
  g.EscreveGrupo(QStringLiteral("evtTabRubrica Id=\"") + id + QLatin1Char('"'));
  g.EscreveGrupo(QStringLiteral("ideEvento"));
  g.EscreveCampo(TTipoCampoXML::tcTexto, {}, "tpAmb", 1, 1, 1, "2");
  g.EscreveCampo(TTipoCampoXML::tcTexto, {}, "procEmi", 1, 1, 1, "1");
  g.EscreveCampo(TTipoCampoXML::tcTexto, {}, "verProc", 1, 20, 1, "Brisca 8.0");
  g.EscreveGrupo(QStringLiteral("/ideEvento"));
  g.EscreveGrupo(QStringLiteral("ideEmpregador"));
  g.EscreveCampo(TTipoCampoXML::tcTexto, {}, "tpInsc", 1, 1, 1, "1");
  g.EscreveCampo(TTipoCampoXML::tcTexto, {}, "nrInsc", 8, 8, 1, "12345678");
  g.EscreveGrupo(QStringLiteral("/ideEmpregador"));
  g.EscreveGrupo(QStringLiteral("infoRubrica"));
  g.EscreveGrupo(QStringLiteral("inclusao"));
  g.EscreveGrupo(QStringLiteral("ideRubrica"));
  g.EscreveCampo(TTipoCampoXML::tcTexto, {}, "codRubr", 1, 30, 1, "1000");
  g.EscreveCampo(TTipoCampoXML::tcTexto, {}, "ideTabRubr", 1, 8, 1, "RUBR");
  g.EscreveCampo(TTipoCampoXML::tcTexto, {}, "iniValid", 7, 7, 1, "2026-01");
  g.EscreveGrupo(QStringLiteral("/ideRubrica"));
  g.EscreveGrupo(QStringLiteral("dadosRubrica"));
  g.EscreveCampo(TTipoCampoXML::tcTexto, {}, "dscRubr", 1, 100, 1, descricao);
  g.EscreveCampo(TTipoCampoXML::tcInteiro, {}, "natRubr", 4, 4, 1, 1000);
  g.EscreveCampo(TTipoCampoXML::tcInteiro, {}, "tpRubr", 1, 1, 1, 1);
  g.EscreveCampo(TTipoCampoXML::tcTexto, {}, "codIncCP", 2, 2, 1, "00");
  g.EscreveCampo(TTipoCampoXML::tcTexto, {}, "codIncIRRF", 1, 4, 1, "11");
  g.EscreveCampo(TTipoCampoXML::tcTexto, {}, "codIncFGTS", 2, 2, 1, "00");
  g.EscreveGrupo(QStringLiteral("/dadosRubrica"));
  g.EscreveGrupo(QStringLiteral("/inclusao"));
  g.EscreveGrupo(QStringLiteral("/infoRubrica"));
  g.EscreveGrupo(QStringLiteral("/evtTabRubrica"));
  g.EscreveGrupo(QStringLiteral("/eSocial"));
  EXPECT_TRUE(g.ListaDeAlertas.isEmpty()) << g.ListaDeAlertas.join('\n').toStdString();
  return g.ArquivoFormatoXML.toUtf8();
}

}  // namespace

// The writer's output goes to the signer as it is, accents included: no
// conversion between them, or the signature would cover other bytes.
TEST(AssinaturaDeEvento, RubricaDoGeradorAssinadaEValida) {
  const QByteArray evento = RubricaDeTeste(QStringLiteral("ID1123456780000002026121412000000007"),
                                           QStringLiteral("Salário de função — açúcar"));
  dfe::TCertificado certificado;
  certificado.Carrega(ArquivoDaPKI("cliente.pfx"), SenhaDaPKI());
  const QByteArray assinado = dfe::TAssinadorXml::Assina(evento, QStringLiteral("evtTabRubrica"), certificado);
  EXPECT_TRUE(assinado.contains(QStringLiteral("Salário de função — açúcar").toUtf8()));

  const auto resultado =
      dfe::TValidadorDeEsquema::Valida(assinado, PastaDosEsquemas() + "evtTabRubrica-v_S_01_02_00.xsd");
  EXPECT_TRUE(resultado.Valido) << resultado.Mensagens.join('\n').toStdString();
  EXPECT_NO_THROW(dfe::TAssinadorXml::Verifica(assinado, LeArquivoDeTeste(ArquivoDaPKI("ca.pem"))));

  QTemporaryDir pasta;
  GravaArquivoDeTeste(pasta.filePath("s1010.xml"), assinado);
  const TSaidaDoComando xmlsec =
      RodaComando("xmlsec1", {"--verify", "--trusted-pem", ArquivoDaPKI("ca.pem"), pasta.filePath("s1010.xml")});
  EXPECT_EQ(xmlsec.status, 0) << xmlsec.erros.toStdString();
}
