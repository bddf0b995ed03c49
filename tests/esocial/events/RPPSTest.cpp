/*
 * Fills the S-1202, S-1207 and S-1220 events, by hand or from an INI text, and checks the XML they
 * give. Events live in the component's periodic container and the layout in its shared
 * configuration, so a test adds an event, fills it, then builds it through the fixture, which sets
 * the layout first. Alerts gather in the event's own generator and are read after the build. Tests
 * that loop empty the container between rounds, so that index 0 is the event just added.
 */
#include <QLocale>

#include "EventosDeTeste.h"
#include "RPPSDeTeste.h"
#include "esocial/events/Periodicos.h"
#include "esocial/framework/Eventos.h"

namespace {

using V = TVersaoeSocial;

// The result is dereferenced unchecked, so the text must be a number that DeTexto accepts.
TNumeroDecimal Valor(const char* texto) { return *TNumeroDecimal::DeTexto(QString::fromLatin1(texto)); }

class RPPS : public ComponenteDeTeste {
 protected:
  // The cast is not checked at run time: it holds as long as the component's periodic container
  // really is a TPeriodicos.
  TPeriodicos& Container() { return static_cast<TPeriodicos&>(m_componente->Eventos().Periodicos()); }
  // The layout is written to the shared configuration and stays there after the call. A template
  // lets the same helper take a concrete event or a plain TeSocialEvento reference.
  template <typename E>
  QString Gera(E& e, V versao) {
    m_componente->Configuracoes().Geral().VersaoDF = versao;
    EXPECT_TRUE(e.GeraXML());
    return e.XML();
  }
  // Both filters must match the same alert. The "(" after the tag keeps ideEstab from matching a
  // longer name that starts with it, and the final "." keeps a limit of 99 from matching 999.
  template <typename E>
  static qsizetype Alertas(const E& e, const QString& tag, const QString& maximo) {
    return e.Gerador.ListaDeAlertas.filter("ID:/" + tag + "(").filter("Máximo " + maximo + ".").size();
  }
};

}  // namespace

// The same event is built three times under rising layouts, so a difference between the first two
// builds comes from the layout alone; before the third the name is filled in too.
TEST_F(RPPS, ServidorPorLeiaute) {
  TEvtRmnRPPS& e = Container().S1202().Novo().evtRmnRPPS();
  e.ideEvento.perApur = "2024-06";
  e.ideTrabalhador.cpfTrab = "12345678909";
  // Without a name the complement stays out, with its succession.
  e.ideTrabalhador.infoComplem().sucessaoVinc().cnpjOrgaoAnt = "12345678000195";
  esS1202::TDMDevCollectionItem& dm = e.dmDev.Novo();
  dm.ideDmDev = "D";
  dm.indRRA = tpSimNaoFacultativo::vS;
  dm.infoRRA().descRRA = "RRA";
  const QString s10 = Gera(e, V::veS01_00_00);
  EXPECT_FALSE(s10.contains("infoComplem"));
  EXPECT_FALSE(s10.contains("indRRA"));
  EXPECT_FALSE(s10.contains("infoRRA"));
  EXPECT_FALSE(s10.contains("indGuia"));
  // Nothing in the event changed since the S-1.0 build: the arrears indicator and its group come
  // out because of the layout.
  EXPECT_TRUE(Gera(e, V::veS01_01_00).contains("<indRRA>S</indRRA><infoRRA>"));
  e.ideTrabalhador.infoComplem().nmTrab = "MARIA";
  // Once the name is there the group is written whole: the dates not filled go out as empty
  // elements instead of being dropped.
  EXPECT_TRUE(Gera(e, V::veS01_02_00).contains(
      "<infoComplem><nmTrab>MARIA</nmTrab><dtNascto/><sucessaoVinc><cnpjOrgaoAnt>12345678000195</cnpjOrgaoAnt>"
      "<dtExercicio/></sucessaoVinc></infoComplem>"));
}

// One alert past each limit; every item written all the same.
TEST_F(RPPS, LimitesDasListas) {
  // quantos is the first count that must give an alert, one more than maximo; enche adds that many
  // items to the event at index 0.
  struct Caso {
    const char* evento;
    const char* tag;
    const char* maximo;
    int quantos;
    std::function<void(TPeriodicos&, int)> enche;
  };
  // The same tag has its own limit in each event: idePeriodo takes 200 in S-1202 and 180 in
  // S-1207, ideEstab 24 and 500.
  const Caso casos[] = {
      {"S-1202", "dmDev", "999", 1000,
       [](TPeriodicos& c, int n) { for (int i = 0; i < n; ++i) c.S1202().Item(0).evtRmnRPPS().dmDev.Novo(); }},
      {"S-1202", "idePeriodo", "200", 201,
       [](TPeriodicos& c, int n) {
         auto& ant = c.S1202().Item(0).evtRmnRPPS().dmDev.Novo().infoPerAnt();
         for (int i = 0; i < n; ++i) ant.idePeriodo.Novo().perRef = "2024-01";
       }},
      {"S-1202", "ideEstab", "24", 25,
       [](TPeriodicos& c, int n) {
         auto& apur = c.S1202().Item(0).evtRmnRPPS().dmDev.Novo().infoPerApur();
         for (int i = 0; i < n; ++i) apur.ideEstab.Novo();
       }},
      {"S-1202", "remunPerApur", "8", 9,
       [](TPeriodicos& c, int n) {
         auto& estab = c.S1202().Item(0).evtRmnRPPS().dmDev.Novo().infoPerApur().ideEstab.Novo();
         for (int i = 0; i < n; ++i) estab.remunPerApur.Novo();
       }},
      {"S-1207", "dmDev", "999", 1000,
       [](TPeriodicos& c, int n) { for (int i = 0; i < n; ++i) c.S1207().Item(0).evtBenPrRP().dmDev.Novo(); }},
      {"S-1207", "idePeriodo", "180", 181,
       [](TPeriodicos& c, int n) {
         auto& ant = c.S1207().Item(0).evtBenPrRP().dmDev.Novo().infoPerAnt();
         for (int i = 0; i < n; ++i) ant.idePeriodo.Novo();
       }},
      {"S-1207", "ideEstab", "500", 501,
       [](TPeriodicos& c, int n) {
         auto& apur = c.S1207().Item(0).evtBenPrRP().dmDev.Novo().infoPerApur();
         for (int i = 0; i < n; ++i) apur.ideEstab.Novo();
       }},
  };
  for (const Caso& caso : casos) {
    // Each limit is tried from both sides: 999 dmDev must give no alert, 1000 must give one.
    for (const int total : {caso.quantos - 1, caso.quantos}) {
      m_componente->Eventos().Limpa();
      const bool s1202 = caso.evento == QLatin1String("S-1202");
      if (s1202)
        Container().S1202().Novo();
      else
        Container().S1207().Novo();
      // The event has to be in the container by now, as the fillers reach it through Item(0).
      caso.enche(Container(), total);
      // The two events have different types; the cast on one side gives the conditional a common
      // base type to refer to.
      TeSocialEvento& e = s1202 ? static_cast<TeSocialEvento&>(Container().S1202().Item(0).evtRmnRPPS())
                                : Container().S1207().Item(0).evtBenPrRP();
      const QString xml = Gera(e, V::veS01_02_00);
      EXPECT_EQ(Alertas(e, caso.tag, caso.maximo), total == caso.quantos ? 1 : 0)
          << caso.evento << " " << caso.tag << " " << total;
      // At least, not exactly: the same tag may also stand under another parent. An item dropped
      // for being over the limit would fail here.
      EXPECT_GE(xml.count(QStringLiteral("<") + caso.tag + ">"), total) << caso.evento << " " << caso.tag;
    }
  }
}

// Amounts take "," or "." whatever the locale of the process.
TEST_F(RPPS, QuantiasSemLocalidade) {
  m_componente->Eventos().AssinaAoCarregar = false;
  // The INI has both "1,5" and "321.45". Brazilian Portuguese takes the comma as decimal sign and
  // English the point, so a reading that followed the locale would get one of the two wrong in
  // either round.
  for (const QLocale& local : {QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::English)}) {
    QLocale::setDefault(local);
    m_componente->Eventos().Limpa();
    TEvtRmnRPPS& e = Container().S1202().Novo().evtRmnRPPS();
    ASSERT_TRUE(e.LeINI(QString::fromLatin1(RemuneracaoRPPSINI(IdDeTeste(1)))));
    // The second rubric of the first statement, the one that mixes comma and point.
    const TRubricaCollectionItem& r =
        e.dmDev.Item(0).infoPerApurCriado()->ideEstab.Item(0).remunPerApur.Item(0).itensRemun.Item(1);
    EXPECT_EQ(r.qtdRubr, Valor("1.5")) << local.name().toStdString();
    EXPECT_EQ(r.vrRubr, Valor("321.45"));
    // No [sucessaoVinc]: none made; no [infoPerAnt001]: the month alone.
    EXPECT_FALSE(e.ideTrabalhador.infoComplemCriado()->TemSucessaoVinc());
    // The groups follow the sections: only the second statement has an [idePeriodo002001], so only
    // there is infoPerAnt made. The INI gives no remunOrgSuc, which then reads as vN.
    EXPECT_FALSE(e.dmDev.Item(0).TemInfoPerAnt());
    EXPECT_EQ(e.dmDev.Item(1).infoPerAntCriado()->remunOrgSuc, tpSimNao::vN);
  }
  // The default locale belongs to the whole process, so the last one of the loop would otherwise
  // reach the tests that run later.
  QLocale::setDefault(QLocale::c());
}

// The same event is built almost empty and then with its groups filled.
TEST_F(RPPS, InformacaoDeIRVaziaEPreenchida) {
  TEvtInfoIR& e = Container().S1220().Novo().evtInfoIR();
  e.ideEmpregador.nrInsc = "12345678";
  e.ideEvento.perApur = "2024-06";
  e.ideEvento.verProc = "Brisca 8.0";
  const QString vazio = Gera(e, V::veS01_00_00);
  // With no beneficiary data both elements still go out: cpfBenef as an empty element, infoIR as
  // an opening and closing pair.
  EXPECT_TRUE(vazio.contains("<ideBenef><cpfBenef/><infoIR></infoIR></ideBenef>")) << vazio.toStdString();
  EXPECT_FALSE(vazio.contains("<indApuracao>"));

  using namespace esS1220;
  e.ideBenef.cpfBenef = "12345678909";
  TIdeDepCollectionItem& dep = e.ideBenef.ideDep().Novo();
  dep.cpfDep = "11144477735";
  dep.relDep = tpRelDep::v03;
  TInfoIR& ir = e.ideBenef.infoIR;
  ir.vlrDedPC = Valor("100");
  TDedDepenCollectionItem& ded = ir.dedDepen().Novo();
  ded.cpfDep = "11144477735";
  ded.vlrDeducao = Valor("189.59");
  // The suspended amounts outside infoProcRet (1, 2 and 3) must not reach the XML. They differ
  // from the 7, 8 and 9 used inside it, so a value written in the wrong place shows.
  ded.vlrDedSusp = Valor("1");
  TInfoComplemDedCollectionItem& complemento = ir.infoComplemDed().Novo();
  complemento.penAlim().Novo() = {"11144477735", Valor("300"), Valor("2")};
  complemento.previdCompl().Novo() = {"11222333000181", Valor("50"), Valor("3")};
  TPlanSaudeCollectionItem& plano = ir.planSaude().Novo();
  plano.cnpjOper = "11222333000181";
  plano.vlrSaude = Valor("200");
  plano.infoDep().Novo() = {"11144477735", Valor("80")};
  TInfoReembMedCollectionItem& reembolso = ir.infoReembMed().Novo();
  reembolso.indOrgReemb = "1";
  reembolso.cnpjOper = "11222333000181";
  // The last amount is left unset and its vlrReembAnt is not written; the dependant's refund below
  // sets it to 1 and gets 1.00.
  reembolso.detReembTit().Novo() = {tpTpInsc::v1, "12345678000195", Valor("10"), {}};
  TInfoReembDepCollectionItem& reembolsoDep = reembolso.infoReembDep().Novo();
  reembolsoDep.cpfBenef = "11144477735";
  reembolsoDep.detReembDep().Novo() = {tpTpInsc::v1, "12345678000195", Valor("5"), Valor("1")};
  TInfoProcRetCollectionItem& processo = ir.infoProcRet().Novo();
  // tpProcRet is not set here, yet the expected XML has it as 1.
  processo.nrProcRet = "123456789012345678901";
  processo.codSusp = 12345678901234;
  // Inside a lawsuit the choice is reversed: of 300 and 7 only the suspended 7.00 is written, and
  // likewise 8.00 and 9.00 in the two groups that follow.
  processo.penAlim().Novo() = {"11144477735", Valor("300"), Valor("7")};
  processo.previdCompl().Novo() = {"11222333000181", Valor("50"), Valor("8")};
  processo.dedDepen().Novo() = {"11144477735", Valor("189.59"), Valor("9")};
  const QString xml = Gera(e, V::veS01_00_00);
  // One unbroken text from ideBenef to its end, so it fixes the order of the elements and also
  // that nothing else comes between them. Amounts have two decimals: 80 becomes 80.00.
  const QString esperado =
      "<ideBenef><cpfBenef>12345678909</cpfBenef><ideDep><cpfDep>11144477735</cpfDep><relDep>03</relDep></ideDep>"
      "<infoIR><vlrDedPC>100.00</vlrDedPC><dedDepen><cpfDep>11144477735</cpfDep><vlrDeducao>189.59</vlrDeducao>"
      "</dedDepen><infoComplemDed><penAlim><cpfDep>11144477735</cpfDep><vlrPensao>300.00</vlrPensao></penAlim>"
      "<previdCompl><cnpjEntidPC>11222333000181</cnpjEntidPC><vlrDedPC>50.00</vlrDedPC></previdCompl>"
      "</infoComplemDed><planSaude><cnpjOper>11222333000181</cnpjOper><vlrSaude>200.00</vlrSaude><infoDep><cpfDep>"
      "11144477735</cpfDep><vlrSaude>80.00</vlrSaude></infoDep></planSaude><infoReembMed><indOrgReemb>1"
      "</indOrgReemb><cnpjOper>11222333000181</cnpjOper><detReembTit><tpInsc>1</tpInsc><nrInsc>12345678000195"
      "</nrInsc><vlrReemb>10.00</vlrReemb></detReembTit><infoReembDep><cpfBenef>11144477735</cpfBenef>"
      "<detReembDep><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc><vlrReemb>5.00</vlrReemb><vlrReembAnt>1.00"
      "</vlrReembAnt></detReembDep></infoReembDep></infoReembMed><infoProcRet><tpProcRet>1</tpProcRet><nrProcRet>"
      "123456789012345678901</nrProcRet><codSusp>12345678901234</codSusp><penAlim><cpfDep>11144477735</cpfDep>"
      "<vlrPensaoSusp>7.00</vlrPensaoSusp></penAlim><previdCompl><cnpjEntidPC>11222333000181</cnpjEntidPC>"
      "<vlrDedPCSusp>8.00</vlrDedPCSusp></previdCompl><dedDepen><cpfDep>11144477735</cpfDep><vlrDedSusp>9.00"
      "</vlrDedSusp></dedDepen></infoProcRet></infoIR></ideBenef>";
  EXPECT_TRUE(xml.contains(esperado)) << xml.toStdString();
  EXPECT_TRUE(e.Gerador.ListaDeAlertas.isEmpty()) << e.Gerador.ListaDeAlertas.join('\n').toStdString();
}
