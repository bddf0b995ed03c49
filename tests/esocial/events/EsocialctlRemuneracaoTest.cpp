#include "EventosDeTeste.h"
#include "RemuneracaoDeTeste.h"

namespace {


// The month's closing, signed elsewhere or not: its class is still to come.
QByteArray FechamentoXML(const QByteArray& id) {
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtFechaEvPer/v_S_01_02_00\"><evtFechaEvPer Id=\"" +
         id +
         "\"><ideEvento><indApuracao>1</indApuracao><perApur>2024-06</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
         "<verProc>Brisca 8.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc>"
         "</ideEmpregador><infoFech><evtRemun>S</evtRemun><evtPgtos>S</evtPgtos><evtComProd>N</evtComProd>"
         "<evtContratAvNP>N</evtContratAvNP><evtInfoComplPer>N</evtInfoComplPer></infoFech></evtFechaEvPer>"
         "</eSocial>";
}

class EsocialctlRemuneracao : public ComponenteDeTeste {
};

}  // namespace

// A monthly and an annual pay from INI and a closing as it came, in one call:
// each list numbers its own files from 0.
TEST_F(EsocialctlRemuneracao, MensalAnualEFechamentoCarregados) {
  const TSaidaDoComando s =
      Carrega({Grava("mensal.ini", RemuneracaoINI(IdDeTeste(1))), Grava("anual.ini", RemuneracaoAnualINI(IdDeTeste(2))),
               Grava("fechamento.xml", FechamentoXML(IdDeTeste(3)))});
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  EXPECT_EQ(QString::fromUtf8(s.erros), QString()) << "nenhum alerta";
  const QStringList linhas = Linhas(s.saida);
  ASSERT_EQ(linhas.size(), 3);
  const QString digitos = QString::fromLatin1(IdDeTeste(0)).mid(2, 29);
  const char* esperados[][2] = {{"S-1200", "00001-S-1200-0.xml"},
                                {"S-1200", "00002-S-1200-1.xml"},
                                {"S-1299", "00003-S-1299-0.xml"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(linhas[i].section('\t', 0, 0), esperados[i][0]);
    EXPECT_TRUE(linhas[i].section('\t', 2, 2).endsWith(digitos + esperados[i][1])) << linhas[i].toStdString();
  }
  const QString mensal = linhas[0].section('\t', 2, 2);
  const QString anual = linhas[1].section('\t', 2, 2);
  const QString fechamento = linhas[2].section('\t', 2, 2);
  ValidoEAssinado(mensal, "evtRemun");
  ValidoEAssinado(anual, "evtRemun");
  ValidoEAssinado(fechamento, "evtFechaEvPer");

  const QByteArray m = LeArquivoDeTeste(mensal);
  EXPECT_TRUE(m.contains("<ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2024-06</perApur>"
                         "<tpAmb>"));
  EXPECT_EQ(m.count("<dmDev>"), 2);
  const qsizetype segundo = m.indexOf("<ideDmDev>ADIANT202406</ideDmDev>");
  EXPECT_EQ(m.left(segundo).count("<itensRemun>"), 3);
  EXPECT_EQ(m.mid(segundo).count("<itensRemun>"), 2);
  struct Caso {
    const char* trecho;
    bool presente;
  };
  const Caso casos[] = {
      {"<codRubr>1000</codRubr><ideTabRubr>RUBR</ideTabRubr><qtdRubr>10.50</qtdRubr><vrRubr>2500.00</vrRubr>", true},
      {"<fatorRubr>1.50</fatorRubr><vrRubr>350.75</vrRubr>", true},
      {"<vrRubr>1234.56</vrRubr>", true},
      {"<infoAgNocivo><grauExp>1</grauExp></infoAgNocivo>", true},
      {"<matricula>001.00012-3</matricula><itensRemun>", true},
      {"<indSimples>", false},
      {"<vrRubr>1234.56</vrRubr><indApurIR>0</indApurIR></itensRemun>", true},
      {"<nisTrab>", false},
      {"<infoRRA>", false},
      {"<infoPerAnt>", false},
  };
  for (const Caso& caso : casos) EXPECT_EQ(m.contains(caso.trecho), caso.presente) << caso.trecho;

  const QByteArray a = LeArquivoDeTeste(anual);
  EXPECT_TRUE(a.contains("<indApuracao>2</indApuracao><perApur>2024</perApur>"));
  EXPECT_EQ(LeArquivoDeTeste(fechamento).trimmed().left(40), QByteArray(FechamentoXML(IdDeTeste(3))).left(40));

  // Read again with --refazer: an S-1200 has no reader of its XML, so each
  // file comes back as it went, with its Id and its signature.
  struct Salvo {
    QString nome;
    QByteArray conteudo;
    QByteArray canonico;
    const char* esquema;
  };
  const Salvo salvos[] = {
      {QFileInfo(mensal).fileName(), LeArquivoDeTeste(mensal), Canonico(mensal), "evtRemun"},
      {QFileInfo(anual).fileName(), LeArquivoDeTeste(anual), Canonico(anual), "evtRemun"},
      {QFileInfo(fechamento).fileName(), LeArquivoDeTeste(fechamento), Canonico(fechamento), "evtFechaEvPer"},
  };
  for (const Salvo& salvo : salvos) {
    const TSaidaDoComando r = Carrega({"--refazer", Grava("copia.xml", salvo.conteudo)});
    ASSERT_EQ(r.status, 0) << r.erros.toStdString();
    const QString refeito = Linhas(r.saida).value(0).section('\t', 2, 2);
    EXPECT_EQ(QFileInfo(refeito).fileName(), QString(salvo.nome).replace("-1.xml", "-0.xml"));
    EXPECT_EQ(Canonico(refeito), salvo.canonico);
    ValidoEAssinado(refeito, salvo.esquema);
  }
}

TEST_F(EsocialctlRemuneracao, ValoresRecusadosNadaSalvo) {
  struct Caso {
    QByteArray ini;
    const char* erro;
  };
  const Caso casos[] = {
      {RemuneracaoINI(IdDeTeste(4)).replace("vrRubr=350.75", "vrRubr=12x"),
       "esocialctl: INI: valor inválido em [itensRemun0010011002] vrRubr=12x\n"},
      {RemuneracaoINI(IdDeTeste(5)) + "[infoComplem]\nnmTrab=MARIA DA SILVA\ndtNascto=31/02/1990\n",
       "esocialctl: INI: data inválida em [infoComplem] dtNascto=31/02/1990\n"},
  };
  for (const Caso& caso : casos) {
    // A good file beside the bad one: a failed load saves nothing at all.
    const TSaidaDoComando s =
        Carrega({Grava("bom.ini", RemuneracaoAnualINI(IdDeTeste(6))), Grava("ruim.ini", caso.ini)});
    EXPECT_EQ(s.status, 1);
    EXPECT_EQ(QString::fromUtf8(s.erros), QString::fromUtf8(caso.erro));
    EXPECT_EQ(s.saida, QByteArray());
    EXPECT_TRUE(Salvos().isEmpty());
  }
}
