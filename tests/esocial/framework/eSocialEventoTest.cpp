#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <functional>

#include "PKIDeTeste.h"
#include "RelogioFixo.h"
#include "dfe/EventoDeTeste.h"
#include "esocial/dfe/DFeException.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/eSocialEvento.h"

namespace {

// An exclusion of layout S-1.2 through the event base: the class writes only
// its own group; `falha` makes the building fail halfway.
class TExclusaoDeTeste : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;
  TIdeEmpregador ideEmpregador;
  QString cpfTrab = QStringLiteral("12345678909");
  bool falha = false;

  bool GeraXML() override {
    TIdeEvento ideEvento;
    ideEvento.verProc = QStringLiteral("Brisca 8.0");
    return MontaXML(
        QStringLiteral("evtExclusao"), ideEmpregador, [&] { GeraIdeEvento(ideEvento); },
        [this] {
          Gerador.EscreveGrupo(QStringLiteral("infoExclusao"));
          Gerador.EscreveCampo(TTipoCampoXML::tcTexto, {}, "tpEvento", 6, 6, 1, "S-2200");
          Gerador.EscreveCampo(TTipoCampoXML::tcTexto, {}, "nrRecEvt", 1, 40, 1, "1.1.1234567890123456789");
          if (falha) throw dfe::EDFeException(QStringLiteral("falha no meio"));
          TideTrabalhador trabalhador;
          trabalhador.cpfTrab = cpfTrab;
          GeraIdeTrabalhador(trabalhador);
          Gerador.EscreveGrupo(QStringLiteral("/infoExclusao"));
        });
  }
};

// A fixed moment inside the test certificate's validity (it begins today).
QDateTime Amanha(int segundo) {
  return QDateTime(QDate::currentDate().addDays(1), QTime(3, 4, segundo), Qt::LocalTime);
}

// The identifier of the test employer at that moment.
QString IdDeAmanha(int segundo, const char* sequencial) {
  return QStringLiteral("ID112345678000000") + Amanha(segundo).toString(QStringLiteral("yyyyMMddHHmmss")) +
         QLatin1String(sequencial);
}

class eSocialEvento : public ::testing::Test {
 protected:
  void SetUp() override {
    TConfiguracoeseSocial& conf = m_componente.Configuracoes();
    conf.Geral().VersaoDF = TVersaoeSocial::veS01_02_00;
    conf.Certificados().SetArquivoPFX(ArquivoDaPKI("cliente.pfx"));
    conf.Certificados().SetSenha(SenhaDaPKI());
  }

  std::unique_ptr<TExclusaoDeTeste> Exclusao() {
    auto evento = std::make_unique<TExclusaoDeTeste>(&m_componente);
    evento->ideEmpregador.tpInsc = tpTpInsc::v1;
    evento->ideEmpregador.nrInsc = QStringLiteral("12345678000195");
    return evento;
  }

  TComponenteeSocial m_componente;
};

}  // namespace

TEST_F(eSocialEvento, SemComponenteNaoHaEvento) {
  EXPECT_EQ(TextoDoErroDFe([] { TeSocialEvento evento(nullptr); }),
            "Parâmetro AComponenteeSocial precisa ser do tipo TComponenteeSocial.");
}

// Two events of one employer in one second never share an identifier: a
// sequence already used moves to the next free one; the event's own
// Sequencial stays as it was.
TEST_F(eSocialEvento, IdentificadorUnicoNoProcesso) {
  const QDateTime momento(QDate(2031, 7, 8), QTime(10, 11, 12));
  TeSocialEvento a(&m_componente);
  TeSocialEvento b(&m_componente);
  b.Sequencial = 7;
  EXPECT_EQ(a.GeraId("12345678", 7, momento), "ID1123456780000002031070810111200007");
  EXPECT_EQ(b.GeraId("12.345.678/0001-95", 7, momento), "ID1123456780000002031070810111200008");
  EXPECT_EQ(b.Sequencial, 7);
  // 99999 is followed by 00000.
  EXPECT_EQ(a.GeraId("12345678", 99999, momento), "ID1123456780000002031070810111299999");
  EXPECT_EQ(a.GeraId("12345678", 99999, momento), "ID1123456780000002031070810111200000");

  QSet<QString> sorteados;
  for (int i = 0; i < 500; ++i) sorteados << a.GeraId("98765432", 0, momento);
  EXPECT_EQ(sorteados.size(), 500);

  // An identifier of 36 characters (read from a file) stays; any other is made anew.
  a.Id = QStringLiteral("ID1123456780000002024010112000000001");
  EXPECT_EQ(a.GeraId("12345678", 7, momento), a.Id);
  a.Id.chop(1);
  EXPECT_EQ(a.GeraId("12345678", 7, momento).size(), 36);
}

// The moment of an Id is its second: milliseconds never show, and the next
// second, or the same hour of another day, gives another Id.
TEST_F(eSocialEvento, IdLevaOSegundoDoMomento) {
  TeSocialEvento a(&m_componente);
  const struct {
    QDateTime momento;
    const char* id;
  } casos[] = {
      {QDateTime(QDate(2031, 7, 8), QTime(10, 11, 12, 999)), "ID1112223330000002031070810111200001"},
      {QDateTime(QDate(2031, 7, 8), QTime(10, 11, 13, 0)), "ID1112223330000002031070810111300001"},
      {QDateTime(QDate(2031, 7, 9), QTime(10, 11, 13, 0)), "ID1112223330000002031070910111300001"},
      {QDateTime(QDate(2031, 7, 8), QTime(10, 11, 12, 1)), "ID1112223330000002031070810111200002"},
      {QDateTime(QDate(2031, 7, 8), QTime(10, 11, 12, 500), Qt::UTC), "ID1112223330000002031070810111200003"},
  };
  for (const auto& caso : casos) EXPECT_EQ(a.GeraId("11222333", 1, caso.momento), caso.id);
}

TEST_F(eSocialEvento, ConstroiAssinaValidaESalva) {
  const TRelogioFixo relogio(Amanha(5));
  const QString id = IdDeAmanha(5, "00041");
  auto evento = Exclusao();
  evento->Sequencial = 41;
  ASSERT_TRUE(evento->GeraXML());
  EXPECT_EQ(evento->Id, id);
  EXPECT_EQ(evento->VersaoDF, TVersaoeSocial::veS01_02_00);
  EXPECT_EQ(
      evento->XML(),
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtExclusao/"
      "v_S_01_02_00\"><evtExclusao Id=\"" +
          id +
          "\"><ideEvento><tpAmb>2</tpAmb>"
          "<procEmi>1</procEmi><verProc>Brisca 8.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc>"
          "<nrInsc>12345678</nrInsc></ideEmpregador><infoExclusao><tpEvento>S-2200</tpEvento>"
          "<nrRecEvt>1.1.1234567890123456789</nrRecEvt><ideTrabalhador><cpfTrab>12345678909</cpfTrab>"
          "</ideTrabalhador></infoExclusao></evtExclusao></eSocial>");
  EXPECT_FALSE(evento->ProntoParaEnvio());
  EXPECT_EQ(TextoDoErroDFe([&] { evento->VerificaEnvio(); }),
            "Evento " + id + " (S-3000) não pode ser enviado: não está assinado.");
  EXPECT_EQ(TextoDoErroDFe([&] { evento->Valida(TeSocialSchema::schevtExclusao); }),
            "Evento " + id + " não está assinado.");

  evento->AssinaEValida(evento->XML());
  EXPECT_TRUE(evento->ProntoParaEnvio());
  EXPECT_NO_THROW(evento->VerificaEnvio());
  EXPECT_FALSE(evento->XML().startsWith("<?xml"));
  EXPECT_TRUE(evento->XML().endsWith("</Signature></eSocial>"));
  EXPECT_EQ(evento->NomeDoEsquema(), "evtExclusao-v_S_01_02_00");

  QTemporaryDir pasta;
  GravaArquivoDeTeste(pasta.filePath("s3000.xml"), "antigo");
  const QString arquivo = evento->SalvaEmArquivo(pasta.filePath("s3000.txt"));
  EXPECT_EQ(arquivo, pasta.filePath("s3000.xml"));
  const QByteArray gravado = LeArquivoDeTeste(arquivo);
  // Text lines ended by CR LF; a parser reads them back as the signed bytes.
  EXPECT_EQ(gravado, QString(evento->XML()).replace("\n", "\r\n").toUtf8() + "\r\n");
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(arquivo).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // Built again, the document is a new one: it may not go out until signed.
  ASSERT_TRUE(evento->GeraXML());
  EXPECT_EQ(evento->Id, id);
  EXPECT_FALSE(evento->ProntoParaEnvio());

  // A signed text is taken as it is, with its own Id.
  auto carregado = Exclusao();
  carregado->AssinaEValida(QString::fromUtf8(gravado));
  EXPECT_EQ(carregado->Id, id);
  EXPECT_EQ(carregado->XML(), QString::fromUtf8(gravado));
  EXPECT_TRUE(carregado->ProntoParaEnvio());
}

TEST_F(eSocialEvento, FalhasDeConstrucaoAssinaturaEEsquema) {
  const TRelogioFixo relogio(Amanha(6));
  const QString id = IdDeAmanha(6, "00005");
  auto evento = Exclusao();
  evento->Sequencial = 5;
  ASSERT_TRUE(evento->GeraXML());
  const QString anterior = evento->XML();
  evento->falha = true;
  EXPECT_EQ(TextoDoErroDFe([&] { evento->GeraXML(); }), "ID: " + id + "\r\n falha no meio");
  EXPECT_EQ(evento->XML(), anterior);

  // A schema fault: the short text or the full one, by ExibirErroSchema.
  evento->falha = false;
  evento->cpfTrab = QStringLiteral("123");
  ASSERT_TRUE(evento->GeraXML());
  const QString completo = TextoDoErroDFe([&] { evento->AssinaEValida(evento->XML()); });
  EXPECT_TRUE(completo.startsWith("Falha na validação dos dados do evento: evtExclusao-v_S_01_02_00\r\n\r\n"));
  EXPECT_TRUE(completo.contains("cpfTrab")) << completo.toStdString();
  EXPECT_EQ(evento->ErroValidacaoCompleto, completo);
  EXPECT_EQ(
      TextoDoErroDFe([&] { evento->VerificaEnvio(); }),
      "Evento " + id + " (S-3000) não pode ser enviado: não passou na validação do schema evtExclusao-v_S_01_02_00.");
  m_componente.Configuracoes().Geral().ExibirErroSchema = false;
  EXPECT_EQ(TextoDoErroDFe([&] { evento->Valida(TeSocialSchema::schevtExclusao); }),
            "Falha na validação dos dados do evento: evtExclusao-v_S_01_02_00\r\n");

  // The signing gates of the layout: a digest other than SHA-256 is refused
  // in their words; a Windows library they pass is refused by the platform.
  m_componente.Configuracoes().Geral().SetSSLCryptLib(dfe::TSSLCryptLib::cryCapicom);
  EXPECT_EQ(TextoDoErroDFe([&] { evento->Assina(anterior, "evtExclusao"); }),
            "Necessário DigestMethod Algorithm SHA256. use cryOpenSSL ou cryWinCrypt na propriedade SSLCryptLib.");
  m_componente.Configuracoes().Geral().SetSSLCryptLib(dfe::TSSLCryptLib::cryWinCrypt);
  EXPECT_EQ(TextoDoErroDFe([&] { evento->Assina(anterior, "evtExclusao"); }),
            "cryWinCrypt não é suportado neste sistema; use cryOpenSSL.");
  m_componente.Configuracoes().Geral().SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
  m_componente.Configuracoes().Geral().SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsMsXml);
  EXPECT_EQ(TextoDoErroDFe([&] { evento->Assina(anterior, "evtExclusao"); }),
            "Necessário DigestMethod Algorithm SHA256. use xsXmlSec ou xsLibXml2 na propriedade SSLXmlSignLib.");

  // A document that names no event of the layout.
  EXPECT_TRUE(TextoDoErroDFe([&] {
                evento->AssinaEValida("<eSocial><semId/></eSocial>");
              }).startsWith("Evento não identificado"));
}
