#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "EventoDeTeste.h"
#include "PKIDeTeste.h"

namespace {

QProcessEnvironment Ambiente(const QString& localidade = QStringLiteral("C.UTF-8"), const QString& locpath = {}) {
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert("LC_ALL", localidade);
  if (!locpath.isEmpty()) ambiente.insert("LOCPATH", locpath);
  return ambiente;
}

TSaidaDoComando Esocialctl(const QStringList& argumentos, const QByteArray& entrada = {},
                           const QProcessEnvironment& ambiente = Ambiente()) {
  return RodaComando(QStringLiteral(ESOCIALCTL), argumentos, entrada, ambiente);
}

QStringList Assinar(const QString& pfx, const QString& senhaArquivo) {
  return {"sign", "--pfx", ArquivoDaPKI(pfx), "--senha-arquivo", senhaArquivo};
}

class EsocialctlSeguranca : public ::testing::Test {
 protected:
  void SetUp() override {
    m_evento = m_pasta.filePath("s3000.xml");
    GravaArquivoDeTeste(m_evento, ExclusaoDeTeste());
  }
  QString Arquivo(const QString& nome) const { return m_pasta.filePath(nome); }

  QTemporaryDir m_pasta;
  QString m_evento;
  const QString m_senha = ArquivoDaPKI("senha.txt");
  const QString m_xsd = PastaDosEsquemas() + "evtExclusao-v_S_01_02_00.xsd";
};

}  // namespace

TEST_F(EsocialctlSeguranca, AssinaValidaEVerificaUmS3000) {
  const TSaidaDoComando assinado = Esocialctl(Assinar("cliente.pfx", m_senha) << m_evento);
  ASSERT_EQ(assinado.status, 0) << assinado.erros.toStdString();
  EXPECT_TRUE(assinado.erros.isEmpty());
  EXPECT_TRUE(assinado.saida.contains("Brisca S\xC3\xA3o 8.0"));
  const QString arquivo = Arquivo("assinado.xml");
  GravaArquivoDeTeste(arquivo, assinado.saida);

  const TSaidaDoComando xmlsec = RodaComando("xmlsec1", {"--verify", "--trusted-pem", ArquivoDaPKI("ca.pem"), arquivo});
  EXPECT_EQ(xmlsec.status, 0) << xmlsec.erros.toStdString();
  const TSaidaDoComando xmllint = RodaComando("xmllint", {"--noout", "--nonet", "--schema", m_xsd, arquivo});
  EXPECT_EQ(xmllint.status, 0) << xmllint.erros.toStdString();

  const TSaidaDoComando valida = Esocialctl({"validate", "--xsd", m_xsd, arquivo});
  EXPECT_EQ(valida.status, 0);
  EXPECT_EQ(valida.saida, "OK\n");
  const TSaidaDoComando verifica = Esocialctl({"verify", "--ca", ArquivoDaPKI("ca.pem")}, assinado.saida);
  EXPECT_EQ(verifica.status, 0) << verifica.erros.toStdString();
  EXPECT_EQ(verifica.saida, "OK\n");

  // From stdin the same document gives the same bytes: RSA PKCS#1 v1.5 is
  // deterministic, so any difference would be ours.
  EXPECT_EQ(Esocialctl(Assinar("cliente.pfx", m_senha), ExclusaoDeTeste()).saida, assinado.saida);

  const TSaidaDoComando semAssinatura = Esocialctl({"validate", "--xsd", m_xsd, m_evento});
  EXPECT_EQ(semAssinatura.status, 1);
  EXPECT_TRUE(semAssinatura.saida.contains("Signature")) << semAssinatura.saida.toStdString();

  QByteArray alterado = assinado.saida;
  alterado.replace("<cpfTrab>12345678909</cpfTrab>", "<cpfTrab>12345678919</cpfTrab>");
  const TSaidaDoComando naoConfere = Esocialctl({"verify", "--ca", ArquivoDaPKI("ca.pem")}, alterado);
  EXPECT_EQ(naoConfere.status, 1);
  EXPECT_TRUE(naoConfere.saida.isEmpty());
  EXPECT_TRUE(naoConfere.erros.startsWith("esocialctl: Assinatura inválida: ")) << naoConfere.erros.toStdString();
}

TEST_F(EsocialctlSeguranca, CertificadoRecusadoSemDocumentoESemSenha) {
  const QString senhaErrada = Arquivo("senha_errada.txt");
  GravaArquivoDeTeste(senhaErrada, "Senha-Errada-987\n");
  const QString pfx = ArquivoDaPKI("cliente.pfx");
  const QString comDoctype = Arquivo("doctype.xml");
  GravaArquivoDeTeste(comDoctype, "<!DOCTYPE eSocial [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>" + ExclusaoDeTeste());
  const QString semSchema = Arquivo("evtInexistente-v_S_01_02_00.xsd");
  const QString jaAssinado = Arquivo("ja_assinado.xml");
  GravaArquivoDeTeste(jaAssinado, Esocialctl(Assinar("cliente.pfx", m_senha) << m_evento).saida);
  struct Caso {
    QStringList argumentos;
    QString mensagem;
  };
  const std::vector<Caso> casos = {
      {Assinar("cliente.pfx", senhaErrada) << m_evento,
       "Não foi possível abrir o certificado " + pfx + ": senha incorreta ou arquivo inválido."},
      {Assinar("vencido.pfx", m_senha) << m_evento,
       "Certificado fora do prazo de validade (de 01/01/2020 a 01/01/2021)."},
      {Assinar("futuro.pfx", m_senha) << m_evento,
       "Certificado fora do prazo de validade (de 01/01/2090 a 01/01/2091)."},
      {{"cert", "--pfx", pfx, "--senha-arquivo", senhaErrada},
       "Não foi possível abrir o certificado " + pfx + ": senha incorreta ou arquivo inválido."},
      {Assinar("cliente.pfx", m_senha) << "--elemento" << "evtAdmissao" << m_evento,
       "Elemento evtAdmissao não encontrado no documento a assinar."},
      {Assinar("cliente.pfx", m_senha) << comDoctype, "Documento com DOCTYPE não é aceito."},
      {Assinar("cliente.pfx", m_senha) << jaAssinado, "Documento já assinado."},
      {{"validate", "--xsd", semSchema, m_evento}, "Arquivo de schema não encontrado: " + semSchema},
  };
  for (const Caso& caso : casos) {
    const TSaidaDoComando s = Esocialctl(caso.argumentos);
    EXPECT_EQ(s.status, 1) << caso.mensagem.toStdString();
    EXPECT_TRUE(s.saida.isEmpty()) << s.saida.toStdString();
    EXPECT_EQ(QString::fromUtf8(s.erros), "esocialctl: " + caso.mensagem + "\n");
    for (const QByteArray& senha : {QByteArray("Senha-Errada-987"), SenhaDaPKI().toUtf8()})
      EXPECT_FALSE(s.saida.contains(senha) || s.erros.contains(senha));
  }
  // The password never goes on the command line.
  EXPECT_EQ(Esocialctl({"sign", "--pfx", pfx, "--senha", SenhaDaPKI(), m_evento}).status, 2);
  EXPECT_EQ(Esocialctl({"cert", "--pfx", pfx}).status, 2);
}

// The employer's certificate comes from an intermediate authority: its
// signature verifies with the root and the intermediate, given in two files or
// in one, and not with the root alone.
TEST_F(EsocialctlSeguranca, VerifyConfiaNaCadeiaDasAutoridades) {
  const TSaidaDoComando assinado = Esocialctl(Assinar("cliente_intermediaria.pfx", m_senha) << m_evento);
  ASSERT_EQ(assinado.status, 0) << assinado.erros.toStdString();
  const QString arquivo = Arquivo("intermediado.xml");
  GravaArquivoDeTeste(arquivo, assinado.saida);
  const std::pair<QStringList, int> casos[] = {
      {{"--ca", ArquivoDaPKI("ca.pem"), "--ca", ArquivoDaPKI("intermediaria.pem")}, 0},
      {{"--ca", ArquivoDaPKI("cadeia.pem")}, 0},
      {{"--ca", ArquivoDaPKI("ca.pem")}, 1},
  };
  for (const auto& [autoridades, status] : casos) {
    const TSaidaDoComando s = Esocialctl(QStringList{"verify"} + autoridades << arquivo);
    EXPECT_EQ(s.status, status) << autoridades.join(' ').toStdString() << s.erros.toStdString();
    EXPECT_EQ(s.saida, status == 0 ? QByteArray("OK\n") : QByteArray());
  }
  EXPECT_EQ(Esocialctl({"verify", "--ca", ArquivoDaPKI("ca.pem"), "--ca"}, assinado.saida).status, 2);
}

TEST_F(EsocialctlSeguranca, CertMostraOQueOOpensslLe) {
  const TSaidaDoComando s = Esocialctl({"cert", "--pfx", ArquivoDaPKI("cliente.pfx"), "--senha-arquivo", m_senha});
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  const QStringList linhas = QString::fromUtf8(s.saida).split('\n', Qt::SkipEmptyParts);
  QStringList nomes;
  for (const QString& linha : linhas) nomes << linha.section('=', 0, 0);
  EXPECT_EQ(nomes.join(','), "serie,titular,razao_social,cnpj,emissor,certificadora,valido_de,valido_ate");

  const auto openssl = [](const QStringList& argumentos) {
    return QString::fromUtf8(RodaComando("openssl", argumentos).saida).trimmed();
  };
  const QString pem = ArquivoDaPKI("cliente.pem");
  const QString serie = openssl({"x509", "-in", pem, "-noout", "-serial"}).section('=', 1);
  const auto emUTC = [&](const QString& opcao) {
    const QString texto = openssl({"x509", "-in", pem, "-noout", opcao}).section('=', 1).simplified().chopped(4);
    return QDateTime::fromString(texto, "MMM d HH:mm:ss yyyy").toString("yyyy-MM-ddTHH:mm:ss") + "Z";
  };
  EXPECT_EQ(linhas.at(0), "serie=" + serie);
  EXPECT_EQ(linhas.at(1), "titular=CN=EMPRESA TESTE LTDA:12345678000195, OU=RFB e-CNPJ A1, O=ICP-Brasil Teste, C=BR");
  EXPECT_EQ(linhas.at(2), "razao_social=EMPRESA TESTE LTDA");
  EXPECT_EQ(linhas.at(3), "cnpj=12345678000195");
  EXPECT_EQ(linhas.at(4), "emissor=CN=AC TESTE BRISCA, O=ICP-Brasil Teste, C=BR");
  EXPECT_EQ(linhas.at(5), "certificadora=AC TESTE BRISCA");
  EXPECT_EQ(linhas.at(6), "valido_de=" + emUTC("-startdate"));
  EXPECT_EQ(linhas.at(7), "valido_ate=" + emUTC("-enddate"));
}

// pt_BR made for this run, in a folder of its own: the machine need not have it.
TEST_F(EsocialctlSeguranca, AssinaturaSobLocalidadeBrasileira) {
  const QString locpath = Arquivo("localidades");
  QDir().mkpath(locpath);
  const TSaidaDoComando feita =
      RodaComando("localedef", {"-i", "pt_BR", "-f", "UTF-8", locpath + "/pt_BR.UTF-8"});
  ASSERT_TRUE(QDir(locpath + "/pt_BR.UTF-8").exists("LC_NUMERIC")) << feita.erros.toStdString();

  const TSaidaDoComando emC = Esocialctl(Assinar("cliente.pfx", m_senha) << m_evento);
  const TSaidaDoComando emPtBR =
      Esocialctl(Assinar("cliente.pfx", m_senha) << m_evento, {}, Ambiente("pt_BR.UTF-8", locpath));
  ASSERT_EQ(emPtBR.status, 0) << emPtBR.erros.toStdString();
  EXPECT_EQ(emPtBR.saida, emC.saida);
  const QString arquivo = Arquivo("pt_br.xml");
  GravaArquivoDeTeste(arquivo, emPtBR.saida);
  const TSaidaDoComando xmlsec = RodaComando("xmlsec1", {"--verify", "--trusted-pem", ArquivoDaPKI("ca.pem"), arquivo});
  EXPECT_EQ(xmlsec.status, 0) << xmlsec.erros.toStdString();
  const TSaidaDoComando cert = Esocialctl({"cert", "--pfx", ArquivoDaPKI("cliente.pfx"), "--senha-arquivo", m_senha},
                                          {}, Ambiente("pt_BR.UTF-8", locpath));
  EXPECT_EQ(cert.saida, Esocialctl({"cert", "--pfx", ArquivoDaPKI("cliente.pfx"), "--senha-arquivo", m_senha}).saida);
}
