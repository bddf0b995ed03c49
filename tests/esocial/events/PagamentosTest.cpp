#include "EventosDeTeste.h"
#include "PagamentosDeTeste.h"
#include "esocial/events/Periodicos.h"
#include "esocial/framework/Eventos.h"

using namespace esS1210;

namespace {

using V = TVersaoeSocial;

TNumeroDecimal Valor(const char* texto) { return *TNumeroDecimal::DeTexto(QString::fromLatin1(texto)); }

class Pagamentos : public ComponenteDeTeste {
 protected:
  TPeriodicos& Container() { return static_cast<TPeriodicos&>(m_componente->Eventos().Periodicos()); }

  TEvtPgtos& Novo(const char* perApur = "2024-06") {
    TEvtPgtos& e = Container().S1210().Novo().evtPgtos();
    e.ideEvento.perApur = QString::fromLatin1(perApur);
    e.ideEvento.verProc = "Brisca 8.0";
    e.ideEmpregador.nrInsc = "12345678";
    e.ideBenef.cpfBenef = "12345678909";
    return e;
  }
  static TInfoPgtoItem& Pagamento(TEvtPgtos& e) {
    TInfoPgtoItem& p = e.ideBenef.infoPgto.Novo();
    p.dtPgto = QDate(2024, 7, 5);
    p.ideDmDev = "FOLHA";
    p.vrLiq = Valor("100");
    return p;
  }
  QString Gera(TEvtPgtos& e, V versao) {
    m_componente->Configuracoes().Geral().VersaoDF = versao;
    EXPECT_TRUE(e.GeraXML());
    return e.XML();
  }
  static qsizetype Alertas(const TEvtPgtos& e, const char* tag, const char* maximo) {
    return e.Gerador.ListaDeAlertas.filter(QStringLiteral("ID:/") + tag + "(")
        .filter(QStringLiteral("Máximo ") + maximo + ".")
        .size();
  }
};

}  // namespace

// A country abroad goes out when it is filled and is not Brazil, from S-1.1
// and for periods from March 2023.
TEST_F(Pagamentos, PaisDeResidenciaNoExterior) {
  struct Caso {
    const char* pais;
    const char* perApur;
    V versao;
    bool escrito;
  };
  const Caso casos[] = {
      {"105", "2024-06", V::veS01_02_00, false}, {"063", "2024-06", V::veS01_02_00, true},
      {"023", "2024-06", V::veS01_01_00, true},  {"249", "2023-03", V::veS01_02_00, true},
      {"249", "2023-02", V::veS01_02_00, false}, {"249", "2024-06", V::veS01_00_00, false},
      {"", "2024-06", V::veS01_02_00, false},
  };
  for (const Caso& caso : casos) {
    m_componente->Eventos().Limpa();
    TEvtPgtos& e = Novo(caso.perApur);
    TInfoPgtoItem& p = Pagamento(e);
    p.paisResidExt = caso.pais;
    p.infoPgtoExt().frmTribut = 10;
    const QString xml = Gera(e, caso.versao);
    EXPECT_EQ(xml.contains("<paisResidExt>"), caso.escrito) << caso.pais << " " << caso.perApur;
    EXPECT_EQ(xml.contains("<infoPgtoExt><indNIF>1</indNIF><frmTribut>10</frmTribut></infoPgtoExt>"), caso.escrito)
        << caso.pais << " " << caso.perApur;
  }
}

// What the layouts up to 2.5 write, and what S-1.x leaves out.
TEST_F(Pagamentos, DetalhesDoLeiaute25) {
  TEvtPgtos& e = Novo();
  e.ideBenef.deps().vrDedDep = Valor("189.59");
  TInfoPgtoItem& folha = Pagamento(e);
  folha.indResBr = tpSimNao::vN;
  folha.idePgtoExt.idePais.codPais = "063";
  folha.idePgtoExt.endExt.dscLograd = "AVENIDA";
  folha.idePgtoExt.endExt.nmCid = "BUENOS AIRES";
  folha.detPgtoFl.Novo().ideDmDev = "FL";
  TInfoPgtoItem& outro = Pagamento(e);
  outro.tpPgto = tpTpPgto::v5;
  outro.detPgtoFl.Novo().ideDmDev = "NAO";
  outro.detPgtoBenPr().perRef = "2024-06";
  outro.detPgtoBenPr().infoPgtoParc().Novo().codRubr = "PARC";
  for (int i = 0; i < 6; ++i) outro.detPgtoFer().Novo().codCateg = 101;

  const QString v25 = Gera(e, V::ve02_05_00);
  EXPECT_TRUE(v25.contains("<indApuracao>1</indApuracao>"));
  EXPECT_TRUE(v25.contains("<deps><vrDedDep>189.59</vrDedDep></deps>"));
  EXPECT_TRUE(v25.contains("<idePgtoExt><idePais><codPais>063</codPais>"));
  EXPECT_EQ(v25.count("<idePgtoExt>"), 1);
  EXPECT_TRUE(v25.contains("<ideDmDev>FL</ideDmDev>"));
  EXPECT_FALSE(v25.contains("<ideDmDev>NAO</ideDmDev>"));
  EXPECT_TRUE(v25.contains("<infoPgtoParc><codRubr>PARC</codRubr>"));
  EXPECT_FALSE(v25.contains("<retPgtoTot>"));
  EXPECT_EQ(v25.count("<detPgtoFer>"), 6);
  EXPECT_EQ(Alertas(e, "detPgtoFer", "5"), 1);

  const QString s12 = Gera(e, V::veS01_02_00);
  for (const char* ausente : {"<indApuracao>", "<deps>", "<indResBr>", "<idePgtoExt>", "<detPgtoFl>", "<detPgtoFer>"})
    EXPECT_FALSE(s12.contains(ausente)) << ausente;
}

TEST_F(Pagamentos, LimiteDePagamentos) {
  for (const int quantos : {60, 61}) {
    m_componente->Eventos().Limpa();
    TEvtPgtos& e = Novo();
    for (int i = 0; i < quantos; ++i) Pagamento(e);
    EXPECT_EQ(Gera(e, V::veS01_02_00).count("<infoPgto>"), quantos);
    EXPECT_EQ(Alertas(e, "infoPgto", "60"), quantos > 60 ? 1 : 0) << quantos;
  }
}

TEST_F(Pagamentos, InformacoesComplementaresDoIR) {
  TEvtPgtos& e = Novo();
  Pagamento(e);
  e.ideBenef.infoIRComplem().dtLaudo = QDate(2024, 1, 10);
  EXPECT_FALSE(Gera(e, V::veS01_02_00).contains("infoIRComplem")) << "só a data do laudo";

  TinfoDepCollectionItem& semIR = e.ideBenef.infoIRComplem().infoDep().Novo();
  semIR.cpfDep = "11144477735";
  semIR.depIRRF = tpSimNaoFacultativo::vN;
  semIR.tpDep = tpTpDep::vNaoInformado;
  TInfoReembMedCollectionItem& reembolso = e.ideBenef.infoIRComplem().infoReembMed().Novo();
  reembolso.indOrgReemb = "2";
  reembolso.cnpjOper = "11222333000181";
  reembolso.regANS = "123456";
  EXPECT_FALSE(Gera(e, V::veS01_01_00).contains("infoIRComplem"));
  const QString xml = Gera(e, V::veS01_02_00);
  EXPECT_TRUE(xml.contains("<infoIRComplem><dtLaudo>2024-01-10</dtLaudo><infoDep><cpfDep>11144477735</cpfDep>"
                           "</infoDep><infoReembMed><indOrgReemb>2</indOrgReemb></infoReembMed></infoIRComplem>"))
      << xml.toStdString();
}

// The reading's own cases.
TEST_F(Pagamentos, LeituraDoINI) {
  const QByteArray cabeca =
      "[evtPgtos]\n[ideEvento]\nperApur=2024-06\nverProc=X\n[ideEmpregador]\nnrInsc=12345678\n"
      "[ideBenef]\ncpfBenef=12345678909\n";
  const QByteArray pagamento = "dtPgto=05/07/2024\nIdeDmDev=F\nvrLiq=1\n";
  struct Caso {
    const char* nome;
    QByteArray secoes;
    std::function<void(const TEvtPgtos&)> confere;
  };
  const Caso casos[] = {
      {"dois dígitos", "[infoPgto01]\n" + pagamento + "[infoPgto02]\n" + pagamento + "[infoPgto003]\n" + pagamento,
       [](const TEvtPgtos& e) { EXPECT_EQ(e.ideBenef.infoPgto.Count(), 2); }},
      {"três dígitos", "[infoPgto001]\n" + pagamento + "[infoPgto002]\n" + pagamento,
       [](const TEvtPgtos& e) { EXPECT_EQ(e.ideBenef.infoPgto.Count(), 2); }},
      {"nenhum pagamento", "[infoPgto1]\n" + pagamento,
       [](const TEvtPgtos& e) { EXPECT_EQ(e.ideBenef.infoPgto.Count(), 0); }},
      {"detPgtoFl com perRef vazio e pagamento abaixo",
       "[infoPgto01]\n" + pagamento +
           "[detPgtoFl01001]\nperRef=\nideDmDev=A\n[detPgtoFl01002]\nperRef=2024-05\nindPagtoTt=N\n"
           "[retPgtoTot0101]\ncodRubr=R1\nvrRubr=10\n[detPgtoBenPr02]\nideDmDev=SEMPERREF\n",
       [](const TEvtPgtos& e) {
         const TInfoPgtoItem& p = e.ideBenef.infoPgto.Item(0);
         ASSERT_EQ(p.detPgtoFl.Count(), 2);
         EXPECT_EQ(p.detPgtoFl.Item(1).indPgtoTt, tpSimNao::vN);
         ASSERT_TRUE(p.TemDetPgtoBenPr());
         EXPECT_EQ(p.detPgtoBenPrCriado()->retPgtoTotCriado()->Item(0).codRubr, "R1");
         EXPECT_TRUE(p.detPgtoBenPrCriado()->perRef.isEmpty());
         // Every payment has its payment abroad, indNIF "1".
         ASSERT_TRUE(p.TemInfoPgtoExt());
         EXPECT_EQ(p.infoPgtoExtCriado()->indNIF, tpIndNIF::v1);
       }},
      {"três reembolsos do titular e IR sem dependentes",
       "[infoPgto01]\n" + pagamento +
           "[infoIRCR0101]\ntpCR=056107\n[infoReembMed0101]\nindOrgReemb=1\ncnpjOper=11222333000181\n"
           "[detReembTit010101]\ntpInsc=1\nnrInsc=1\n[detReembTit010102]\ntpInsc=1\nnrInsc=2\n"
           "[detReembTit010103]\ntpInsc=1\nnrInsc=3\n[infoIRComplem02]\ndtLaudo=01/01/2024\n",
       [](const TEvtPgtos& e) {
         const TinfoIRComplem& c = *e.ideBenef.infoIRComplemCriado();
         EXPECT_FALSE(c.TemInfoDep());
         EXPECT_EQ(c.infoIRCRCriado()->Count(), 1);
         EXPECT_EQ(c.infoReembMedCriado()->Item(0).detReembTitCriado()->Count(), 3);
         // The loop ended at block 02: its section was not read.
         EXPECT_FALSE(c.dtLaudo.isValid());
       }},
      {"dois blocos num só complemento",
       "[infoPgto01]\n" + pagamento +
           "[infoIRComplem01]\ndtLaudo=10/01/2024\n[infoDep01001]\ncpfDep=11144477735\n"
           "[infoDep02001]\ncpfDep=22255588846\n[infoIRCR0201]\ntpCR=056107\n"
           "[dedDepen0201001]\ntpRend=xx\ncpfDep=22255588846\n",
       [](const TEvtPgtos& e) {
         const TinfoIRComplem& c = *e.ideBenef.infoIRComplemCriado();
         EXPECT_EQ(c.infoDepCriado()->Count(), 2);
         EXPECT_EQ(c.dtLaudo, QDate(2024, 1, 10));
         // A tpRend that is no number becomes 1 (kept for review).
         EXPECT_EQ(c.infoIRCRCriado()->Item(0).dedDepenCriado()->Item(0).tpRend, 1);
       }},
  };
  m_componente->Eventos().AssinaAoCarregar = false;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    m_componente->Eventos().Limpa();
    TEvtPgtos& e = Container().S1210().Novo().evtPgtos();
    ASSERT_TRUE(e.LeINI(QString::fromUtf8(cabeca + caso.secoes)));
    caso.confere(e);
  }
}
