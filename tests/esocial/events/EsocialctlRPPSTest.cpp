#include "EventosDeTeste.h"
#include "RPPSDeTeste.h"

namespace {


class EsocialctlRPPS : public ComponenteDeTeste {
};

}  // namespace

TEST_F(EsocialctlRPPS, ServidorEBeneficioCarregados) {
  const TSaidaDoComando s = Carrega({Grava("rpps.ini", RemuneracaoRPPSINI(IdDeTeste(1))),
                                     Grava("beneficio.ini", BeneficioRPPSINI(IdDeTeste(2)))});
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  EXPECT_EQ(QString::fromUtf8(s.erros), QString()) << "nenhum alerta";
  const QStringList linhas = Linhas(s.saida);
  ASSERT_EQ(linhas.size(), 2);
  EXPECT_TRUE(linhas[0].endsWith("00001-S-1202-0.xml")) << linhas[0].toStdString();
  EXPECT_TRUE(linhas[1].endsWith("00002-S-1207-0.xml")) << linhas[1].toStdString();
  const QString servidor = linhas[0].section('\t', 2, 2);
  const QString beneficio = linhas[1].section('\t', 2, 2);
  ValidoEAssinado(servidor, "evtRmnRPPS");
  ValidoEAssinado(beneficio, "evtBenPrRP");

  const QByteArray r = LeArquivoDeTeste(servidor);
  const qsizetype segundo = r.indexOf("<ideDmDev>DIF202405</ideDmDev>");
  struct Caso {
    const char* trecho;
    bool presente;
  };
  const Caso casos[] = {
      {"<ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2024-06</perApur><tpAmb>2</tpAmb>"
       "<procEmi>1</procEmi><verProc>Brisca 8.0</verProc></ideEvento>",
       true},
      {"<infoComplem><nmTrab>MARIA DA SILVA</nmTrab><dtNascto>1980-05-10</dtNascto></infoComplem>", true},
      {"<remunPerApur><matricula>SERV001</matricula><itensRemun><codRubr>1000</codRubr><ideTabRubr>RUBR</ideTabRubr>"
       "<vrRubr>5432.10</vrRubr><indApurIR>0</indApurIR></itensRemun>",
       true},
      {"<qtdRubr>1.50</qtdRubr><fatorRubr>1.50</fatorRubr><vrRubr>321.45</vrRubr>", true},
      {"<infoPerAnt><remunOrgSuc>N</remunOrgSuc><idePeriodo><perRef>2024-05</perRef><ideEstab><tpInsc>1</tpInsc>"
       "<nrInsc>12345678000195</nrInsc><remunPerAnt><matricula>SERV001</matricula><itensRemun><codRubr>1000"
       "</codRubr><ideTabRubr>RUBR</ideTabRubr><vrRubr>250.00</vrRubr>",
       true},
      {"<sucessaoVinc>", false},
      {"<indGuia>", false},
  };
  for (const Caso& caso : casos) EXPECT_EQ(r.contains(caso.trecho), caso.presente) << caso.trecho;
  EXPECT_FALSE(r.left(segundo).contains("<infoPerAnt>")) << "o mês sozinho não tem período anterior";

  const QByteArray b = LeArquivoDeTeste(beneficio);
  EXPECT_TRUE(b.contains("<nrBeneficio>BEN0001</nrBeneficio><indRRA>S</indRRA><infoRRA><tpProcRRA>1</tpProcRRA>"));
  EXPECT_TRUE(b.contains("<qtdMesesRRA>12.5</qtdMesesRRA><ideAdv><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc>"
                         "<vlrAdv>1500.00</vlrAdv></ideAdv></infoRRA>"));
  EXPECT_FALSE(b.contains("despProcJud"));
  EXPECT_TRUE(b.contains("<ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc><itensRemun><codRubr>2000"));
  EXPECT_EQ(b.count("<itensRemun>"), 3);
  EXPECT_TRUE(b.contains("<infoPerAnt><idePeriodo><perRef>2024-04</perRef>"));

  // Read again with --refazer: kept as they went.
  const std::pair<QString, QByteArray> salvos[] = {{QFileInfo(servidor).fileName(), LeArquivoDeTeste(servidor)},
                                                   {QFileInfo(beneficio).fileName(), LeArquivoDeTeste(beneficio)}};
  const QByteArray canonicos[] = {Canonico(servidor), Canonico(beneficio)};
  for (int i = 0; i < 2; ++i) {
    const TSaidaDoComando refeito = Carrega({"--refazer", Grava("copia.xml", salvos[i].second)});
    ASSERT_EQ(refeito.status, 0) << refeito.erros.toStdString();
    const QString novo = Linhas(refeito.saida).value(0).section('\t', 2, 2);
    EXPECT_EQ(QFileInfo(novo).fileName(), salvos[i].first);
    EXPECT_EQ(Canonico(novo), canonicos[i]);
  }
}

TEST_F(EsocialctlRPPS, RecusasNadaSalvo) {
  struct Caso {
    QByteArray ini;
    QString erro;
  };
  const Caso casos[] = {
      {RemuneracaoRPPSINI(IdDeTeste(3)).replace("vrRubr=250,00", "vrRubr=12x"),
       "esocialctl: INI: valor inválido em [itensRemun0020010011001] vrRubr=12x\n"},
      {RemuneracaoRPPSINI(IdDeTeste(4)).replace("dtNascto=10/05/1980", "dtNascto=31/02/1980"),
       "esocialctl: INI: data inválida em [ideTrabalhador] dtNascto=31/02/1980\n"},
      {BeneficioRPPSINI(IdDeTeste(5)).replace("vrRubr=150,00", "vrRubr=12x"),
       "esocialctl: INI: valor inválido em [itensRemun001001002] vrRubr=12x\n"},
      // S-1.2 has no S-1220 of its own.
      {"[evtInfoIR]\n[ideEvento]\nperApur=2024-06\n[ideBenef]\ncpfBenef=12345678909\n", "NENHUM"},
  };
  for (const Caso& caso : casos) {
    const QString arquivo = Grava("ruim.ini", caso.ini);
    const TSaidaDoComando s = Carrega({arquivo});
    EXPECT_EQ(s.status, 1);
    const QString esperado = caso.erro == QLatin1String("NENHUM")
                                 ? "esocialctl: Nenhum evento reconhecido no arquivo " + arquivo + ".\n"
                                 : caso.erro;
    EXPECT_EQ(QString::fromUtf8(s.erros), esperado);
    EXPECT_TRUE(Salvos().isEmpty());
  }
}

// Under S-1.0 an INI whose first section names S-1220 is recognised, and refused.
TEST_F(EsocialctlRPPS, InformacaoDeIRNaoLidaDeINI) {
  const QString configuracao = Configuracao();
  QByteArray conteudo = LeArquivoDeTeste(configuracao);
  conteudo.replace("VersaoDF=5", "VersaoDF=3");
  GravaArquivoDeTeste(configuracao, conteudo);
  const QString arquivo = Grava("s1220.ini", "[S-1220]\n[ideBenef]\ncpfBenef=12345678909\n");
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert("LC_ALL", "C.UTF-8");
  const TSaidaDoComando s =
      RodaComando(QStringLiteral(ESOCIALCTL), {"carrega", arquivo, "--config", configuracao}, {}, ambiente);
  EXPECT_EQ(s.status, 1);
  EXPECT_EQ(QString::fromUtf8(s.erros), "esocialctl: O S-1220 não é lido de arquivos INI.\n");
  EXPECT_TRUE(Salvos().isEmpty());
}
