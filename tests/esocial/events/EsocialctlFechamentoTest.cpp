#include "EventosDeTeste.h"
#include "PagamentosDeTeste.h"
#include "RemuneracaoDeTeste.h"

namespace {


QByteArray FechamentoINI(const QByteArray& id, const QByteArray& perApur, const QByteArray& resto) {
  return "[evtFechaEvPer]\nId=" + id + "\n[ideEvento]\nperApur=" + perApur +
         "\nverProc=Brisca 8.0\n[ideEmpregador]\nnrInsc=12345678\n" + resto;
}

class EsocialctlFechamento : public ComponenteDeTeste {
 protected:
  TSaidaDoComando Roda(const QStringList& argumentos, const QByteArray& versao = "5") {
    const QString configuracao = Configuracao();
    QByteArray conteudo = LeArquivoDeTeste(configuracao);
    conteudo.replace("VersaoDF=5", "VersaoDF=" + versao);
    GravaArquivoDeTeste(configuracao, conteudo);
    QDir(Arquivo("salvos")).removeRecursively();
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("LC_ALL", "C.UTF-8");
    return RodaComando(QStringLiteral(ESOCIALCTL), argumentos + QStringList{"--config", configuracao}, {},
                       ambiente);
  }
  // The one file a load saved, valid against `esquema` and verified.
  QByteArray Carrega(const QString& nome, const QByteArray& ini, const char* esquema) {
    const TSaidaDoComando s = Roda({"carrega", Grava(nome, ini)});
    EXPECT_EQ(s.status, 0) << nome.toStdString() << s.erros.toStdString();
    m_ultimo = Linhas(s.saida).value(0).section('\t', 2, 2);
    Confere(m_ultimo, esquema);
    return LeArquivoDeTeste(m_ultimo);
  }
  void Confere(const QString& arquivo, const char* esquema) {
    const TSaidaDoComando xmllint = RodaComando(
        "xmllint", {"--noout", "--nonet", "--schema",
                    PastaDosEsquemas() + QString::fromLatin1(esquema) + "-v_S_01_02_00.xsd", arquivo});
    EXPECT_EQ(xmllint.status, 0) << arquivo.toStdString() << xmllint.erros.toStdString();
    const TSaidaDoComando xmlsec =
        RodaComando("xmlsec1", {"--verify", "--trusted-pem", ArquivoDaPKI("ca.pem"), arquivo});
    EXPECT_EQ(xmlsec.status, 0) << arquivo.toStdString() << xmlsec.erros.toStdString();
  }
  QString m_ultimo;
};

}  // namespace

TEST_F(EsocialctlFechamento, FechamentoDoMesELote) {
  const QByteArray junho = FechamentoINI(
      IdDeTeste(1), "2024-06",
      "[ideRespInf]\nnmResp=JOSE DA SILVA\ncpfResp=12345678909\ntelefone=1133334444\n"
      "[infoFech]\nevtRemun=S\nevtPgtos=S\nevtComProd=N\nevtContratAvNP=N\nevtInfoComplPer=N\ntransDCTFWeb=S\n");
  const QByteArray f = Carrega("junho.ini", junho, "evtFechaEvPer");
  EXPECT_TRUE(f.contains("<ideEvento><indApuracao>1</indApuracao><perApur>2024-06</perApur><tpAmb>2</tpAmb>"
                         "<procEmi>1</procEmi><verProc>Brisca 8.0</verProc></ideEvento>"));
  EXPECT_FALSE(f.contains("ideRespInf"));
  EXPECT_TRUE(f.contains("<infoFech><evtRemun>S</evtRemun><evtPgtos>S</evtPgtos><evtComProd>N</evtComProd>"
                         "<evtContratAvNP>N</evtContratAvNP><evtInfoComplPer>N</evtInfoComplPer><transDCTFWeb>S"
                         "</transDCTFWeb></infoFech>"));

  // The closing goes last in the batch of the period's events.
  const QString lote = Arquivo("lote.xml");
  const TSaidaDoComando s =
      Roda({"lote", "--grupo", "3", "--saida", lote, Grava("fecha.ini", junho),
            Grava("pgtos.ini", PagamentosINI(IdDeTeste(2))), Grava("remun.ini", RemuneracaoINI(IdDeTeste(3)))});
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  const QStringList linhas = Linhas(s.saida);
  ASSERT_EQ(linhas.size(), 4);
  EXPECT_TRUE(linhas[0].startsWith("S-1200\t"));
  EXPECT_TRUE(linhas[1].startsWith("S-1210\t"));
  EXPECT_TRUE(linhas[2].startsWith("S-1299\t"));
  const TSaidaDoComando xmllint =
      RodaComando("xmllint", {"--noout", "--nonet", "--schema",
                              PastaDosEsquemas() + "EnvioLoteEventos-v1_1_1.xsd", lote});
  EXPECT_EQ(xmllint.status, 0) << xmllint.erros.toStdString();

  // --refazer keeps the closing as it went.
  const QByteArray salvo = f;
  const TSaidaDoComando r = Roda({"carrega", "--refazer", Grava("copia.xml", salvo)});
  ASSERT_EQ(r.status, 0) << r.erros.toStdString();
  EXPECT_EQ(LeArquivoDeTeste(Linhas(r.saida).value(0).section('\t', 2, 2)), salvo);
}

TEST_F(EsocialctlFechamento, PadroesEReabertura) {
  // Without infoFech every kind is "S"; June 2021 may leave out S-1250.
  const QByteArray antigo = Carrega("2021.ini", FechamentoINI(IdDeTeste(4), "2021-06", ""), "evtFechaEvPer");
  EXPECT_TRUE(antigo.contains("<infoFech><evtRemun>S</evtRemun><evtPgtos>S</evtPgtos><evtComProd>S</evtComProd>"
                              "<evtContratAvNP>S</evtContratAvNP><evtInfoComplPer>S</evtInfoComplPer>"
                              "<indExcApur1250>S</indExcApur1250></infoFech>"));
  EXPECT_FALSE(antigo.contains("naoValid"));
  const QByteArray anual = Carrega(
      "anual.ini",
      FechamentoINI(IdDeTeste(5), "2024", "[infoFech]\nevtRemun=S\nevtPgtos=N\nevtComProd=N\nevtContratAvNP=N\n"
                                          "evtInfoComplPer=N\n")
          .replace("perApur=2024", "indApuracao=2\nperApur=2024"),
      "evtFechaEvPer");
  EXPECT_FALSE(anual.contains("indExcApur1250"));
  const QByteArray reabre = Carrega("reabre.ini",
                                    "[evtReabreEvPer]\nId=" + IdDeTeste(6) +
                                        "\n[ideEvento]\nperApur=2024-06\nverProc=Brisca 8.0\n"
                                        "[ideEmpregador]\nnrInsc=12345678\n",
                                    "evtReabreEvPer");
  EXPECT_TRUE(reabre.contains("</ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc>"
                              "</ideEmpregador></evtReabreEvPer>"));

  const TSaidaDoComando s =
      Roda({"carrega", Grava("ruim.ini", FechamentoINI(IdDeTeste(7), "2024-06", "[infoFech]\nevtRemun=X\n"))});
  EXPECT_EQ(s.status, 1);
  EXPECT_EQ(QString::fromUtf8(s.erros), "esocialctl: INI: valor inválido em [infoFech] evtRemun=X\n");
  EXPECT_TRUE(Salvos().isEmpty());
}

// Layout 2.5, whose schemas do not ship: built and kept unsigned.
TEST_F(EsocialctlFechamento, TotalizacaoEContribuicaoSindicalEm25) {
  const TSaidaDoComando s = Roda(
      {"carrega", "--sem-assinatura",
       Grava("conting.ini", "[evtTotConting]\nId=" + IdDeTeste(8) +
                                "\n[ideEvento]\nperApur=2021-06\nindGuia=1\nverProc=Brisca 8.0\n"
                                "[ideEmpregador]\nnrInsc=12345678\n[ideRespInf]\nnmResp=JOSE\ncpfResp=12345678909\n"
                                "telefone=1133334444\n"),
       Grava("sind.ini", "[evtContrSindPatr]\nId=" + IdDeTeste(9) +
                             "\n[ideEvento]\nperApur=2021-06\nverProc=Brisca 8.0\n[ideEmpregador]\nnrInsc=12345678\n"
                             "[contribSind001]\ncnpjSindic=11222333000181\nvlrContribSind=1.234,56\n"
                             "[contribSind002]\ncnpjSindic=11222333000181\nvlrContribSind=89.9\n")},
      "2");
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  const QStringList linhas = Linhas(s.saida);
  ASSERT_EQ(linhas.size(), 2);
  const QByteArray conting = LeArquivoDeTeste(linhas[0].section('\t', 2, 2));
  EXPECT_TRUE(conting.contains("xmlns=\"http://www.esocial.gov.br/schema/evt/evtTotConting/v02_05_00\""));
  EXPECT_TRUE(conting.contains("<ideEvento><indApuracao>1</indApuracao><perApur>2021-06</perApur><tpAmb>"));
  EXPECT_TRUE(conting.contains("<ideRespInf><nmResp>JOSE</nmResp>"));
  EXPECT_FALSE(conting.contains("Signature"));
  const QByteArray sind = LeArquivoDeTeste(linhas[1].section('\t', 2, 2));
  EXPECT_TRUE(sind.contains("<vlrContribSind>1234.56</vlrContribSind>"));
  EXPECT_TRUE(sind.contains("<vlrContribSind>89.90</vlrContribSind>"));
}
