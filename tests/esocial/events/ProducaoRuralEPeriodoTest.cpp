#include <functional>

#include "EventosDeTeste.h"
#include "esocial/events/Periodicos.h"
#include "esocial/framework/Eventos.h"
#include "esocial/framework/eSocialException.h"

namespace {

using V = TVersaoeSocial;

TNumeroDecimal Valor(const char* texto) { return *TNumeroDecimal::DeTexto(QString::fromLatin1(texto)); }

// The events are built only (no signature): the 2.5 shapes have no shipped schema.
class ProducaoRuralEPeriodo : public ComponenteDeTeste {
 protected:
  void SetUp() override {
    ComponenteDeTeste::SetUp();
    m_componente->Eventos().AssinaAoCarregar = false;
  }
  TPeriodicos& Container() { return static_cast<TPeriodicos&>(m_componente->Eventos().Periodicos()); }
  void Versao(V versao) { m_componente->Configuracoes().Geral().VersaoDF = versao; }
  QString Gera(TeSocialEvento& e, V versao) {
    Versao(versao);
    EXPECT_TRUE(e.GeraXML());
    return e.XML();
  }
  static qsizetype Alertas(const TeSocialEvento& e, const QString& tag, const QString& maximo) {
    return e.Gerador.ListaDeAlertas.filter("/" + tag + "(").filter("Máximo " + maximo).size();
  }

  // One acquisition of one producer with an invoice, a lawsuit of the producer
  // and one of the acquisition; the producer's inscription carries a quote and
  // an ampersand.
  TEvtAqProd& Aquisicao() {
    TEvtAqProd& e = Container().S1250().Novo().evtAqProd();
    e.ideEvento.perApur = "2021-05";
    e.ideEmpregador.nrInsc = "12345678";
    e.ideEvento.verProc = "Brisca";
    TIdeEstabAdquir& estab = e.infoAquisProd.ideEstabAdquir;
    estab.nrInscAdq = "12345678000195";
    TTpAquisItem& aquis = estab.tpAquis.Novo();
    aquis.vlrTotAquis = Valor("15000");
    TIdeProdutorItem& p = aquis.ideProdutor.Novo();
    p.tpInscProd = tpTpInsc::v2;
    p.nrInscProd = "1\"2&3";
    p.vlrBruto = Valor("15000");
    p.vrCPDescPR = Valor("180.5");
    p.indOpcCP = tpIndOpcCP::vNaoInformado;
    TNfsItem& nota = p.nfs.Novo();
    nota.serie = "1";
    nota.nrDocto = "77";
    nota.dtEmisNF = QDate(2021, 5, 10);
    TInfoProcJudItem& proc = p.infoProcJud.Novo();
    proc.nrProcJud = "0001234";
    proc.codSusp = 12345678901234;
    TInfoProcJItem& j = aquis.infoProcJ.Novo();
    j.nrProcJud = "0009";
    j.codSusp = 7;
    return e;
  }
};

}  // namespace

// Elements up to 2.4 (no infoProcJ), attribute groups from 2.5, escaped.
TEST_F(ProducaoRuralEPeriodo, AquisicaoNasDuasFormas) {
  TEvtAqProd& e = Aquisicao();
  const QString v24 = Gera(e, V::ve02_04_02);
  EXPECT_TRUE(v24.contains(
      "<infoAquisProd><ideEstabAdquir><tpInscAdq>1</tpInscAdq><nrInscAdq>12345678000195</nrInscAdq><tpAquis>"
      "<indAquis>1</indAquis><vlrTotAquis>15000.00</vlrTotAquis><ideProdutor><tpInscProd>2</tpInscProd>"
      "<nrInscProd>1&quot;2&amp;3</nrInscProd><vlrBruto>15000.00</vlrBruto><vrCPDescPR>180.50</vrCPDescPR>"
      "<vrRatDescPR>0.00</vrRatDescPR><vrSenarDesc>0.00</vrSenarDesc><nfs><serie>1</serie><nrDocto>77</nrDocto>"
      "<dtEmisNF>2021-05-10</dtEmisNF>"))
      << v24.toStdString();
  EXPECT_TRUE(v24.contains("<infoProcJud><nrProcJud>0001234</nrProcJud><codSusp>12345678901234</codSusp>"
                           "<vrCPNRet>0.00</vrCPNRet><vrRatNRet>0.00</vrRatNRet><vrSenarNRet>0.00</vrSenarNRet>"
                           "</infoProcJud></ideProdutor></tpAquis></ideEstabAdquir></infoAquisProd>"))
      << v24.toStdString();
  EXPECT_FALSE(v24.contains("infoProcJ>"));
  EXPECT_FALSE(v24.contains("indOpcCP"));

  const QString v25 = Gera(e, V::ve02_05_00);
  EXPECT_TRUE(v25.contains(
      "<tpAquis indAquis=\"1\" vlrTotAquis=\"15000.00\"><ideProdutor tpInscProd=\"2\" nrInscProd=\"1&quot;2&amp;3\" "
      "vlrBruto=\"15000.00\" vrCPDescPR=\"180.50\" vrRatDescPR=\"0.00\" vrSenarDesc=\"0.00\" indOpcCP=\"\">"
      "<nfs serie=\"1\" nrDocto=\"77\" dtEmisNF=\"2021-05-10\""))
      << v25.toStdString();
  EXPECT_TRUE(v25.contains("<infoProcJud nrProcJud=\"0001234\" codSusp=\"12345678901234\" vrCPNRet=\"0.00\" "
                           "vrRatNRet=\"0.00\" vrSenarNRet=\"0.00\"></infoProcJud></ideProdutor>"
                           "<infoProcJ nrProcJud=\"0009\" codSusp=\"7\" vrCPNRet=\"0.00\" vrRatNRet=\"0.00\" "
                           "vrSenarNRet=\"0.00\"></infoProcJ></tpAquis></ideEstabAdquir>"))
      << v25.toStdString();
  EXPECT_TRUE(e.Gerador.ListaDeAlertas.isEmpty()) << e.Gerador.ListaDeAlertas.join('\n').toStdString();
}

// The producer's option: absent is the first code, empty is not informed, a
// code outside the list stops the reading; serie ends the invoices.
TEST_F(ProducaoRuralEPeriodo, AquisicaoLidaDoINI) {
  Versao(V::ve02_05_00);
  const QByteArray base =
      "[evtAqProd]\nId=" + IdDeTeste(1) +
      "\n[ideEvento]\nperApur=2021-05\nindGuia=1\nverProc=Brisca\n[ideEmpregador]\nnrInsc=12345678\n"
      "[ideEstabAdquir]\ntpInscAdq=1\nnrInscAdq=12345678000195\n"
      "[tpAquis1]\nindAquis=3\nvlrTotAquis=1.500,25\n"
      "[ideProdutor100001]\ntpInscProd=2\nnrInscProd=12345678909\nvlrBruto=1500,25\n";
  struct Caso {
    const char* opcao;
    tpIndOpcCP esperado;
  };
  for (const Caso& caso : {Caso{"", tpIndOpcCP::v1}, Caso{"indOpcCP=\n", tpIndOpcCP::vNaoInformado},
                           Caso{"indOpcCP=2\n", tpIndOpcCP::v2}}) {
    m_componente->Eventos().Limpa();
    TEvtAqProd& e = Container().S1250().Novo().evtAqProd();
    ASSERT_TRUE(e.LeINI(QString::fromLatin1(base + caso.opcao +
                                            "[nfs1000010001]\nserie=A\nnrDocto=1\ndtEmisNF=10/05/2021\n"
                                            "[nfs1000010002]\nnrDocto=2\n"
                                            "[infoProcJud10000101]\nnrProcJud=9\ncodSusp=12345678901234\n")));
    const TTpAquisItem& aquis = e.infoAquisProd.ideEstabAdquir.tpAquis.Item(0);
    EXPECT_EQ(aquis.indAquis, tpIndAquis::v3);
    EXPECT_EQ(aquis.vlrTotAquis, Valor("1500.25"));
    const TIdeProdutorItem& p = aquis.ideProdutor.Item(0);
    EXPECT_EQ(p.indOpcCP, caso.esperado) << caso.opcao;
    EXPECT_EQ(p.nfs.Count(), 1);
    EXPECT_EQ(p.infoProcJud.Item(0).codSusp, 12345678901234);
    EXPECT_TRUE(e.ideEvento.indGuia.isEmpty());
  }
  m_componente->Eventos().Limpa();
  try {
    Container().S1250().Novo().evtAqProd().LeINI(QString::fromLatin1(base + "indOpcCP=0\n"));
    ADD_FAILURE() << "indOpcCP=0 aceito";
  } catch (const EeSocialException& erro) {
    EXPECT_EQ(erro.Texto(), "INI: valor inválido em [ideProdutor100001] indOpcCP=0");
  }
}

// Buyers without invoices write none; invoices are elements even in 2.5; the
// lawsuit keeps its kind.
TEST_F(ProducaoRuralEPeriodo, ComercializacaoLidaDoINI) {
  TEvtComProd& e = Container().S1260().Novo().evtComProd();
  ASSERT_TRUE(e.LeINI(QString::fromLatin1(
      "[evtComProd]\nId=" + IdDeTeste(2) +
      "\n[ideEvento]\nperApur=2021-05\nverProc=Brisca\n[ideEmpregador]\ntpInsc=2\nnrInsc=12345678909\n"
      "[ideEstabel]\nnrInscEstabRural=12345678901234\n[tpComerc1]\nindComerc=2\nvrTotCom=300\n"
      "[ideAdquir10001]\ntpInsc=1\nnrInsc=12345678000195\nvrComerc=200\n"
      "[nfs10001001]\nserie=1\nnrDocto=5\ndtEmisNF=10/05/2021\nvlrBruto=200\n"
      "[ideAdquir10002]\ntpInsc=2\nnrInsc=12345678909\nvrComerc=100\n"
      "[infoProcJud101]\nnrProc=123\ntpProc=2\ncodSusp=12345678901234\nvrCPSusp=1\n")));
  const TTpComercItem& comerc = e.infoComProd.ideEstabel.tpComerc.Item(0);
  EXPECT_TRUE(comerc.ideAdquir.Item(0).TemNfs());
  EXPECT_FALSE(comerc.ideAdquir.Item(1).TemNfs());
  const QString xml = Gera(e, V::ve02_05_00);
  EXPECT_TRUE(xml.contains("<ideAdquir><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc><vrComerc>200.00</vrComerc>"
                           "<nfs><serie>1</serie><nrDocto>5</nrDocto><dtEmisNF>2021-05-10</dtEmisNF>"))
      << xml.toStdString();
  EXPECT_TRUE(xml.contains("<ideAdquir><tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc><vrComerc>100.00</vrComerc>"
                           "</ideAdquir>"));
  EXPECT_TRUE(xml.contains("<infoProcJud><tpProc>2</tpProc><nrProc>123</nrProc><codSusp>12345678901234</codSusp>"
                           "<vrCPSusp>1.00</vrCPSusp></infoProcJud></tpComerc>"))
      << xml.toStdString();
  // indApuracao up to 2.5, indGuia (when filled) from S-1.0.
  EXPECT_TRUE(xml.contains("<indApuracao>1</indApuracao>"));
  EXPECT_FALSE(Gera(e, V::veS01_02_00).contains("<indApuracao>"));
}

// One alert past each limit of the rural production lists; every item written.
TEST_F(ProducaoRuralEPeriodo, LimitesDasListas) {
  struct Caso {
    const char* tag;
    const char* maximo;
    int quantos;
    std::function<TeSocialEvento&(TPeriodicos&, int)> enche;
  };
  const Caso casos[] = {
      {"tpAquis", "3", 4,
       [](TPeriodicos& c, int n) -> TeSocialEvento& {
         TEvtAqProd& e = c.S1250().Novo().evtAqProd();
         for (int i = 0; i < n; ++i) e.infoAquisProd.ideEstabAdquir.tpAquis.Novo();
         return e;
       }},
      {"ideProdutor", "14999", 15000,
       [](TPeriodicos& c, int n) -> TeSocialEvento& {
         TEvtAqProd& e = c.S1250().Novo().evtAqProd();
         TTpAquisItem& a = e.infoAquisProd.ideEstabAdquir.tpAquis.Novo();
         for (int i = 0; i < n; ++i) a.ideProdutor.Novo();
         return e;
       }},
      {"infoProcJud", "10", 11,
       [](TPeriodicos& c, int n) -> TeSocialEvento& {
         TEvtAqProd& e = c.S1250().Novo().evtAqProd();
         TIdeProdutorItem& p = e.infoAquisProd.ideEstabAdquir.tpAquis.Novo().ideProdutor.Novo();
         for (int i = 0; i < n; ++i) p.infoProcJud.Novo();
         return e;
       }},
      {"infoProcJ", "10", 11,
       [](TPeriodicos& c, int n) -> TeSocialEvento& {
         TEvtAqProd& e = c.S1250().Novo().evtAqProd();
         TTpAquisItem& a = e.infoAquisProd.ideEstabAdquir.tpAquis.Novo();
         for (int i = 0; i < n; ++i) a.infoProcJ.Novo();
         return e;
       }},
      {"tpComerc", "5", 6,
       [](TPeriodicos& c, int n) -> TeSocialEvento& {
         TEvtComProd& e = c.S1260().Novo().evtComProd();
         for (int i = 0; i < n; ++i) e.infoComProd.ideEstabel.tpComerc.Novo();
         return e;
       }},
      {"ideAdquir", "9999", 10000,
       [](TPeriodicos& c, int n) -> TeSocialEvento& {
         TEvtComProd& e = c.S1260().Novo().evtComProd();
         TTpComercItem& t = e.infoComProd.ideEstabel.tpComerc.Novo();
         for (int i = 0; i < n; ++i) t.ideAdquir.Novo();
         return e;
       }},
      {"nfs", "9999", 10000,
       [](TPeriodicos& c, int n) -> TeSocialEvento& {
         TEvtComProd& e = c.S1260().Novo().evtComProd();
         TIdeAdquirItem& a = e.infoComProd.ideEstabel.tpComerc.Novo().ideAdquir.Novo();
         for (int i = 0; i < n; ++i) a.nfs().Novo();
         return e;
       }},
      {"infoProcJud", "10", 11,
       [](TPeriodicos& c, int n) -> TeSocialEvento& {
         TEvtComProd& e = c.S1260().Novo().evtComProd();
         TTpComercItem& t = e.infoComProd.ideEstabel.tpComerc.Novo();
         for (int i = 0; i < n; ++i) t.infoProcJud.Novo();
         return e;
       }},
      {"remunAvNP", "999", 1000,
       [](TPeriodicos& c, int n) -> TeSocialEvento& {
         TEvtContratAvNP& e = c.S1270().Novo().evtContratAvNP();
         for (int i = 0; i < n; ++i) e.remunAvNP.Novo();
         return e;
       }},
      {"infoSubstPatrOpPort", "9999", 10000,
       [](TPeriodicos& c, int n) -> TeSocialEvento& {
         TEvtInfoComplPer& e = c.S1280().Novo().evtInfoComplPer();
         for (int i = 0; i < n; ++i) e.infoSubstPatrOpPort().Novo();
         return e;
       }},
      {"contribSind", "999", 1000,
       [](TPeriodicos& c, int n) -> TeSocialEvento& {
         TEvtContrSindPatr& e = c.S1300().Novo().evtContrSindPatr();
         for (int i = 0; i < n; ++i) e.contribSind.Novo();
         return e;
       }},
  };
  for (const Caso& caso : casos) {
    for (const int total : {caso.quantos - 1, caso.quantos}) {
      m_componente->Eventos().Limpa();
      TeSocialEvento& e = caso.enche(Container(), total);
      // infoProcJ exists from 2.5 on, as attributes.
      const bool so25 = caso.tag == QLatin1String("infoProcJ");
      const QString xml = Gera(e, so25 ? V::ve02_05_00 : V::ve02_04_02);
      EXPECT_EQ(Alertas(e, caso.tag, caso.maximo), total == caso.quantos ? 1 : 0) << caso.tag << " " << total;
      EXPECT_GE(xml.count(QStringLiteral("<") + caso.tag + (so25 ? " " : ">")), total) << caso.tag;
    }
  }
}

// The complementary information's four parts and their gates by layout.
TEST_F(ProducaoRuralEPeriodo, InformacoesComplementaresPorLeiaute) {
  const QByteArray base = "[evtInfoComplPer]\nId=" + IdDeTeste(3) +
                          "\n[ideEvento]\nperApur=2024-06\nverProc=Brisca\n[ideEmpregador]\nnrInsc=12345678\n";
  struct Caso {
    const char* resto;
    V versao;
    const char* tem;
    const char* naoTem;
  };
  const Caso casos[] = {
      // infoAtivConcom is always made, written only with a factor.
      {"[infoAtivConcom]\nfatorMes=0\nfator13=5\n", V::veS01_02_00, "</ideEmpregador></evtInfoComplPer>",
       "infoAtivConcom"},
      {"[infoAtivConcom]\nfatorMes=1,5\nfator13=5\n", V::veS01_02_00,
       "<infoAtivConcom><fatorMes>1.50</fatorMes><fator13>5.00</fator13></infoAtivConcom>", "infoSubstPatr"},
      // indSubstPatr 0 makes the group and writes nothing.
      {"[infoSubstPatr]\nindSubstPatr=0\n", V::veS01_02_00, "</ideEmpregador></evtInfoComplPer>", "infoSubstPatr"},
      {"[infoSubstPatr]\nindSubstPatr=2\npercRedContrib=10\n", V::veS01_02_00,
       "<infoSubstPatr><indSubstPatr>2</indSubstPatr><percRedContrib>10.00</percRedContrib></infoSubstPatr>",
       "infoPercTransf11096"},
      // Port operators: the CNPJ up to 2.5, the lotação from S-1.0, never both.
      {"[infoSubstPatrOpPort0001]\ncodLotacao=LOT1\ncnpjOpPortuario=12345678000195\n", V::ve02_05_00,
       "<infoSubstPatrOpPort><cnpjOpPortuario>12345678000195</cnpjOpPortuario></infoSubstPatrOpPort>", "codLotacao"},
      {"[infoSubstPatrOpPort0001]\ncodLotacao=LOT1\ncnpjOpPortuario=12345678000195\n", V::veS01_02_00,
       "<infoSubstPatrOpPort><codLotacao>LOT1</codLotacao></infoSubstPatrOpPort>", "cnpjOpPortuario"},
      // The transfer percentage: key percTrans, only from S-1.1 and above 0.
      {"[infoPercTransf11096]\npercTrans=5\n", V::veS01_02_00,
       "<infoPercTransf11096><percTransf>5</percTransf></infoPercTransf11096>", "infoAtivConcom"},
      {"[infoPercTransf11096]\npercTrans=5\n", V::veS01_00_00, "</ideEmpregador></evtInfoComplPer>",
       "infoPercTransf11096"},
      {"[infoPercTransf11096]\npercTrans=0\n", V::veS01_02_00, "</ideEmpregador></evtInfoComplPer>",
       "infoPercTransf11096"},
  };
  for (const Caso& caso : casos) {
    Versao(caso.versao);
    m_componente->Eventos().Limpa();
    TEvtInfoComplPer& e = Container().S1280().Novo().evtInfoComplPer();
    ASSERT_TRUE(e.LeINI(QString::fromLatin1(base + caso.resto)));
    EXPECT_TRUE(e.TemInfoAtivConcom());
    EXPECT_TRUE(e.XML().contains(QString::fromLatin1(caso.tem))) << caso.resto << e.XML().toStdString();
    EXPECT_FALSE(e.XML().contains(QString::fromLatin1(caso.naoTem))) << caso.resto << e.XML().toStdString();
    // A real lotação code is never below a size the layout does not ask.
    EXPECT_TRUE(e.Gerador.ListaDeAlertas.filter("codLotacao").isEmpty()) << caso.resto;
  }
  // No remunAvNP item: the identification alone.
  TEvtContratAvNP& avulsos = Container().S1270().Novo().evtContratAvNP();
  EXPECT_TRUE(Gera(avulsos, V::veS01_02_00).contains("</ideEmpregador></evtContratAvNP>"));
}

// The closing's conditional elements by layout and period.
TEST_F(ProducaoRuralEPeriodo, FechamentoPorLeiauteEPeriodo) {
  TEvtFechaEvPer& e = Container().S1299().Novo().evtFechaEvPer();
  e.ideEvento.perApur = "2021-06";
  e.ideRespInf.nmResp = "JOSE";
  e.infoFech.indExcApur1250 = tpSimNaoFacultativo::vS;
  e.infoFech.naoValid = tpSimNaoFacultativo::vS;
  for (tpSimNao* kind : {&e.infoFech.evtRemun, &e.infoFech.evtPgtos, &e.infoFech.evtAqProd, &e.infoFech.evtComProd,
                         &e.infoFech.evtContratAvNP, &e.infoFech.evtInfoComplPer})
    *kind = tpSimNao::vN;
  e.infoFech.compSemMovto = "2021-06";
  struct Caso {
    V versao;
    const char* perApur;
    bool respInf;
    bool semMovto;
    bool exclui1250;
    bool naoValid;
  };
  const Caso casos[] = {
      {V::ve02_04_02, "2021-06", true, true, false, false},
      {V::ve02_05_00, "2021-06", true, true, true, false},
      {V::ve02_05_00, "2021-07", true, true, false, false},
      {V::veS01_00_00, "2021-06", false, false, true, false},
      {V::veS01_01_00, "2021-06", false, false, true, true},
  };
  for (const Caso& caso : casos) {
    e.ideEvento.perApur = caso.perApur;
    const QString xml = Gera(e, caso.versao);
    const std::string onde = std::to_string(static_cast<int>(caso.versao)) + " " + caso.perApur;
    EXPECT_EQ(xml.contains("<ideRespInf>"), caso.respInf) << onde;
    EXPECT_EQ(xml.contains("<compSemMovto>2021-06</compSemMovto>"), caso.semMovto) << onde;
    EXPECT_EQ(xml.contains("<indExcApur1250>S</indExcApur1250>"), caso.exclui1250) << onde;
    EXPECT_EQ(xml.contains("<naoValid>S</naoValid>"), caso.naoValid) << onde;
  }
  // One kind "S" is movement: no compSemMovto.
  e.infoFech.evtPgtos = tpSimNao::vS;
  EXPECT_FALSE(Gera(e, V::ve02_04_02).contains("compSemMovto"));
}
