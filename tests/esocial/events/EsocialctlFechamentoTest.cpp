#include <QRegularExpression>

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
    if (m_produtorRural) conteudo.replace("IdEmpregador=12345678000195", "IdEmpregador=12345678909\nTipoEmpregador=2");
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
  // Settings of an employer that is a person (a rural producer's CPF).
  bool m_produtorRural = false;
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

// A rural producer sells to two buyers, an invoice only for the first; saved
// and loaded again it is the same event.
TEST_F(EsocialctlFechamento, ComercializacaoDeProdutorPessoaFisica) {
  m_produtorRural = true;
  const QByteArray venda = Carrega(
      "venda.ini",
      "[evtComProd]\nId=ID12345678909000002024070112000000001\n[ideEvento]\nperApur=2024-06\nverProc=Brisca 8.0\n"
      "[ideEmpregador]\ntpInsc=2\nnrInsc=12345678909\n[ideEstabel]\nnrInscEstabRural=12345678901234\n"
      "[tpComerc1]\nindComerc=2\nvrTotCom=3000\n"
      "[ideAdquir10001]\ntpInsc=1\nnrInsc=12345678000195\nvrComerc=2000\n"
      "[nfs10001001]\nserie=1\nnrDocto=55\ndtEmisNF=10/06/2024\nvlrBruto=2000\nvrCPDescPR=24\n"
      "[ideAdquir10002]\ntpInsc=1\nnrInsc=11222333000181\nvrComerc=1000\n"
      "[infoProcJud101]\nnrProc=12345678901234567890\ncodSusp=12345678901234\nvrCPSusp=10\n",
      "evtComProd");
  EXPECT_TRUE(venda.contains("<ideEmpregador><tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc></ideEmpregador>"));
  EXPECT_FALSE(venda.contains("indApuracao"));
  EXPECT_EQ(venda.count("<ideAdquir>"), 2);
  EXPECT_EQ(venda.count("<nfs>"), 1);
  EXPECT_TRUE(venda.contains("<vrComerc>2000.00</vrComerc><nfs><serie>1</serie>"));
  EXPECT_TRUE(venda.contains("<codSusp>12345678901234</codSusp>"));

  const TSaidaDoComando r = Roda({"carrega", "--refazer", Grava("venda.xml", venda)});
  ASSERT_EQ(r.status, 0) << r.erros.toStdString();
  const QString refeito = Linhas(r.saida).value(0).section('\t', 2, 2);
  EXPECT_EQ(LeArquivoDeTeste(refeito), venda);
  Confere(refeito, "evtComProd");
}

TEST_F(EsocialctlFechamento, AvulsosEInformacoesComplementares) {
  const QByteArray avulsos = Carrega(
      "avulsos.ini",
      "[evtContratAvNP]\nId=" + IdDeTeste(10) +
          "\n[ideEvento]\nperApur=2024-06\nverProc=Brisca 8.0\n[ideEmpregador]\nnrInsc=12345678\n"
          "[remunAvNP001]\ntpInsc=1\nnrInsc=12345678000195\ncodLotacao=LOT01\nvrBcCp00=4250\nvrBcCp13=708,33\n"
          "[remunAvNP002]\ntpInsc=1\nnrInsc=12345678000276\ncodLotacao=LOT02\nvrBcCp00=100\n",
      "evtContratAvNP");
  EXPECT_EQ(avulsos.count("<remunAvNP>"), 2);
  EXPECT_TRUE(avulsos.contains("<vrBcCp00>4250.00</vrBcCp00><vrBcCp15>0.00</vrBcCp15><vrBcCp20>0.00</vrBcCp20>"
                               "<vrBcCp25>0.00</vrBcCp25><vrBcCp13>708.33</vrBcCp13>"));

  const QByteArray compl_ = "[evtInfoComplPer]\nId=" + IdDeTeste(11) +
                            "\n[ideEvento]\nperApur=2024-06\nverProc=Brisca 8.0\n[ideEmpregador]\nnrInsc=12345678\n"
                            "[infoSubstPatr]\nindSubstPatr=1\n"
                            "[infoSubstPatrOpPort0001]\ncodLotacao=PORTO01\ncnpjOpPortuario=12345678000195\n"
                            "[infoPercTransf11096]\npercTrans=5\n";
  const QByteArray info = Carrega("compl.ini", compl_, "evtInfoComplPer");
  EXPECT_TRUE(info.contains("<infoSubstPatr><indSubstPatr>1</indSubstPatr><percRedContrib>0.00</percRedContrib>"
                            "</infoSubstPatr><infoSubstPatrOpPort><codLotacao>PORTO01</codLotacao>"
                            "</infoSubstPatrOpPort><infoPercTransf11096><percTransf>5</percTransf>"));
  EXPECT_FALSE(info.contains("infoAtivConcom"));
  const TSaidaDoComando s = Roda({"carrega", "--sem-assinatura", Grava("compl2.ini", compl_)});
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  EXPECT_FALSE(QString::fromUtf8(s.saida + s.erros).contains(QRegularExpression("ALERTA:[^\n]*codLotacao")))
      << s.erros.toStdString();
}

TEST_F(EsocialctlFechamento, AquisicaoEm25) {
  const TSaidaDoComando s = Roda(
      {"carrega", "--sem-assinatura",
       Grava("aquis.ini", "[evtAqProd]\nId=" + IdDeTeste(12) +
                              "\n[ideEvento]\nperApur=2021-05\nverProc=Brisca 8.0\n[ideEmpregador]\nnrInsc=12345678\n"
                              "[ideEstabAdquir]\ntpInscAdq=1\nnrInscAdq=12345678000195\n"
                              "[tpAquis1]\nindAquis=1\nvlrTotAquis=15000\n"
                              "[ideProdutor100001]\ntpInscProd=2\nnrInscProd=12345678909\nvlrBruto=15000\n"
                              "[nfs1000010001]\nserie=1\nnrDocto=10\ndtEmisNF=10/05/2021\nvlrBruto=15000\n"
                              "[infoProcJud10000101]\nnrProcJud=123\ncodSusp=12345678901234\n")},
      "2");
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  const QByteArray aquis = LeArquivoDeTeste(Linhas(s.saida).value(0).section('\t', 2, 2));
  EXPECT_TRUE(aquis.contains("xmlns=\"http://www.esocial.gov.br/schema/evt/evtAqProd/v02_05_00\""));
  EXPECT_TRUE(aquis.contains("<tpAquis indAquis=\"1\" vlrTotAquis=\"15000.00\">"));
  EXPECT_TRUE(aquis.contains("dtEmisNF=\"2021-05-10\"")) << aquis.toStdString();
  EXPECT_TRUE(aquis.contains("<infoProcJud nrProcJud=\"123\" codSusp=\"12345678901234\""));
  EXPECT_FALSE(aquis.contains("Signature"));
}

// Bad values stop the load with the reader's words; events of layout 2.5 are
// not recognised under S-1.2; nothing is saved.
TEST_F(EsocialctlFechamento, EntradasRecusadas) {
  struct Caso {
    const char* nome;
    QByteArray ini;
    QString erro;
  };
  const QByteArray cabecalho = "\n[ideEvento]\nperApur=2024-06\nverProc=Brisca 8.0\n[ideEmpregador]\nnrInsc=12345678\n";
  const Caso casos[] = {
      {"avulsos.ini",
       "[evtContratAvNP]\nId=" + IdDeTeste(13) + cabecalho +
           "[remunAvNP001]\ntpInsc=1\nnrInsc=12345678000195\ncodLotacao=L\nvrBcCp00=12x\n",
       "esocialctl: INI: valor inválido em [remunAvNP001] vrBcCp00=12x\n"},
      {"venda.ini",
       "[evtComProd]\nId=" + IdDeTeste(14) + cabecalho +
           "[ideEstabel]\nnrInscEstabRural=1\n[tpComerc1]\nindComerc=2\n[ideAdquir10001]\ntpInsc=1\nnrInsc=1\n"
           "[nfs10001001]\nserie=1\ndtEmisNF=31/06/2024\n",
       "esocialctl: INI: data inválida em [nfs10001001] dtEmisNF=31/06/2024\n"},
      {"aquis.ini", "[evtAqProd]\nId=" + IdDeTeste(15) + cabecalho,
       "esocialctl: Nenhum evento reconhecido no arquivo " + Arquivo("aquis.ini") + ".\n"},
      {"sind.ini", "[evtContrSindPatr]\nId=" + IdDeTeste(16) + cabecalho,
       "esocialctl: Nenhum evento reconhecido no arquivo " + Arquivo("sind.ini") + ".\n"},
  };
  for (const Caso& caso : casos) {
    const TSaidaDoComando s = Roda({"carrega", Grava(caso.nome, caso.ini)});
    EXPECT_EQ(s.status, 1) << caso.nome;
    EXPECT_EQ(QString::fromUtf8(s.erros), caso.erro) << caso.nome;
    EXPECT_TRUE(Salvos().isEmpty()) << caso.nome;
  }
}
