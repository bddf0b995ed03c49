#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "PKIDeTeste.h"
#include "dfe/EventoDeTeste.h"
#include "esocial/dfe/ValidadorDeEsquema.h"
#include "esocial/framework/MatrizEventoseSocial.h"

namespace {

TSaidaDoComando Esocialctl(const QStringList& argumentos, const QByteArray& entrada = {}) {
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert("LC_ALL", "C.UTF-8");
  return RodaComando(QStringLiteral(ESOCIALCTL), argumentos, entrada, ambiente);
}

QByteArray Evento(const char* nome, const QByteArray& grupos) {
  return QByteArray("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/") + nome + "/v_S_01_02_00\"><" + nome +
         " Id=\"ID1123456780000002026121412000000001\">" + grupos + "</" + nome + "></eSocial>";
}

const QByteArray kEmpregador = "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>";

// S-1298: the schema file is evtReabreEvPer, the schema name evtReabreEvper.
QByteArray Reabertura() {
  return Evento("evtReabreEvPer",
                "<ideEvento><indApuracao>1</indApuracao><perApur>2026-11</perApur><tpAmb>2</tpAmb>"
                "<procEmi>1</procEmi><verProc>Brisca 8.0</verProc></ideEvento>" +
                    kEmpregador);
}

// S-2221, which the S-1.2 matrix used to lack.
QByteArray Toxicologico() {
  return Evento("evtToxic",
                "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Brisca 8.0</verProc>"
                "</ideEvento>" +
                    kEmpregador +
                    "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>A1</matricula></ideVinculo>"
                    "<toxicologico><dtExame>2026-11-30</dtExame><cnpjLab>12345678000195</cnpjLab>"
                    "<codSeqExame>AB123456789</codSeqExame><nmMed>Ana Souza</nmMed></toxicologico>");
}

class EsocialctlValidacao : public ::testing::Test {
 protected:
  QString Grava(const QString& nome, const QByteArray& conteudo) {
    const QString caminho = m_pasta.filePath(nome);
    GravaArquivoDeTeste(caminho, conteudo);
    return caminho;
  }
  QString Assinado(const QString& nome, const QByteArray& evento) {
    const TSaidaDoComando s = Esocialctl(
        {"sign", "--pfx", ArquivoDaPKI("cliente.pfx"), "--senha-arquivo", ArquivoDaPKI("senha.txt")}, evento);
    EXPECT_EQ(s.status, 0) << s.erros.toStdString();
    return Grava(nome, s.saida);
  }
  TSaidaDoComando Valida(const QString& arquivo, const char* versao = "veS01_02_00") {
    return Esocialctl({"validate", "--schemas", PastaDosEsquemas(), "--versao", versao, arquivo});
  }

  QTemporaryDir m_pasta;
};

}  // namespace

TEST_F(EsocialctlValidacao, ValidaCadaEventoPeloSchemaDoSeuTipo) {
  for (const auto& [nome, evento] : {std::pair{"s1298.xml", Reabertura()}, std::pair{"s2221.xml", Toxicologico()},
                                     std::pair{"s3000.xml", ExclusaoDeTeste()}}) {
    const TSaidaDoComando assinado = Valida(Assinado(nome, evento));
    EXPECT_EQ(assinado.status, 0) << nome << assinado.saida.toStdString() << assinado.erros.toStdString();
    EXPECT_EQ(assinado.saida, "OK\n") << nome;

    const TSaidaDoComando semAssinatura = Valida(Grava(QStringLiteral("sem-") + nome, evento));
    EXPECT_EQ(semAssinatura.status, 1) << nome;
    EXPECT_TRUE(semAssinatura.saida.contains("Signature")) << nome << semAssinatura.saida.toStdString();
  }
  // From stdin, as validate --xsd.
  const TSaidaDoComando entrada =
      Esocialctl({"validate", "--schemas", PastaDosEsquemas(), "--versao", "veS01_02_00"},
                 LeArquivoDeTeste(Assinado("s3000-entrada.xml", ExclusaoDeTeste())));
  EXPECT_EQ(entrada.saida, "OK\n") << entrada.erros.toStdString();
}

TEST_F(EsocialctlValidacao, RecusaOEventoSemTipoOuSemSchema) {
  QByteArray basesTrab = ExclusaoDeTeste();
  basesTrab.replace("evtExclusao", "evtBasesTrab");
  QByteArray semId = ExclusaoDeTeste();
  semId.replace(" Id=\"", " id=\"");
  struct Caso {
    QString arquivo;
    const char* versao;
    int status;
    QString erro;
  };
  const Caso casos[] = {
      {Grava("s2221.xml", Toxicologico()), "veS01_01_00", 1, "Tipo de evento não identificado: teErro"},
      {Grava("s5001.xml", basesTrab), "veS01_02_00", 1, "Tipo de evento não identificado: teS5001"},
      {Grava("semid.xml", semId), "veS01_02_00", 1, "Tipo de evento não identificado: teNaoIdentificado"},
      {m_pasta.filePath("falta.xml"), "veS01_02_00", 1, "Arquivo: " + m_pasta.filePath("falta.xml") + " não encontrado."},
      {Grava("s3000.xml", ExclusaoDeTeste()), "S-1.2", 2, "versão desconhecida: S-1.2"},
  };
  for (const Caso& c : casos) {
    const TSaidaDoComando s = Valida(c.arquivo, c.versao);
    EXPECT_EQ(s.status, c.status) << c.erro.toStdString();
    EXPECT_TRUE(s.saida.isEmpty()) << s.saida.toStdString();
    EXPECT_EQ(QString::fromUtf8(s.erros), "esocialctl: " + c.erro + "\n");
  }
  // The schema of another layout is not there: the validator says which file.
  const TSaidaDoComando outraPasta =
      Esocialctl({"validate", "--schemas", m_pasta.path(), "--versao", "veS01_02_00", Grava("x.xml", ExclusaoDeTeste())});
  EXPECT_EQ(outraPasta.status, 1);
  EXPECT_TRUE(outraPasta.erros.contains("Arquivo de schema não encontrado: ")) << outraPasta.erros.toStdString();
}

// Every event row of the S-1.x layouts that names a schema of its own must
// find the government's file of that layout, or its events could never be
// validated.
TEST(MatrizEventoseSocial, SchemasDasLinhasExistemNoPacoteDoGoverno) {
  int vistos = 0;
  for (const TRecMatrixEventoInfo& linha : MatrizEventoseSocial()) {
    if (linha.Versao < TVersaoeSocial::veS01_00_00 || linha.RotuloVersao == QLatin1String("NI")) continue;
    if (linha.Schema == TeSocialSchema::schErro || linha.Schema == TeSocialSchema::schNaoIdentificado) continue;
    const QString versao = VersaoeSocialToStr(linha.Versao);
    const QString xsd = PastaDosEsquemas(versao) + SchemaeSocialToStr(linha.Schema) + "-" + versao + ".xsd";
    EXPECT_FALSE(dfe::TValidadorDeEsquema::LocalizaEsquema(xsd).isEmpty()) << xsd.toStdString();
    ++vistos;
  }
  EXPECT_GT(vistos, 100);
}
