#include "CargaDeTeste.h"
#include "esocial/events/EvtContProc.h"
#include "esocial/events/EvtExcProcTrab.h"
#include "esocial/framework/Eventos.h"

// What S-2501 writes by layout and which of its groups it leaves out; S-3500's
// keys by the excluded type.
using V = TVersaoeSocial;
using namespace s2501;

namespace {

class ContribuicoesDoProcesso : public ComponenteDeTeste {
 protected:
  static TNumeroDecimal N(const char* texto) { return *TNumeroDecimal::DeTexto(QString::fromLatin1(texto)); }
  // One worker with one period (a contribution) and one withholding.
  static TInfoCRIRRFCollectionItem& Preenche(TEvtContProc& e) {
    e.ideEmpregador.nrInsc = "12345678";
    e.ideProc.nrProcTrab = "00012345620245020001";
    e.ideProc.perApurPgto = "2024-06";
    TIdeTrabCollectionItem& trabalhador = e.ideTrab.Novo();
    trabalhador.cpfTrab = "12345678909";
    TCalcTribCollectionItem& periodo = trabalhador.calcTrib().Novo();
    periodo.perRef = "2023-01";
    periodo.vrBcCpMensal = N("3500");
    periodo.vrRendIRRF = N("10");
    TInfoCRContribCollectionItem& contribuicao = periodo.infoCRContrib().Novo();
    contribuicao.tpCR = "113851";
    contribuicao.vrCR = N("385");
    TInfoCRIRRFCollectionItem& retencao = trabalhador.infoCRIRRF().Novo();
    retencao.tpCR = "593656";
    retencao.vrCR = N("1234.56");
    trabalhador.infoIRComplem().dtLaudo = QDate(2022, 5, 10);
    return retencao;
  }
};

}  // namespace

// Up to S-1.1 a period carries the income and no contribution, a withholding
// nothing below it, and the complement is never written.
TEST_F(ContribuicoesDoProcesso, GruposPorLeiaute) {
  for (const V versao : {V::veS01_01_00, V::veS01_02_00}) {
    TEvtContProc e(m_componente.get());
    Preenche(e).infoIR().Novo().vrRendTrib = N("1000");
    const QString xml = Gera(versao, e);
    const bool s12 = versao == V::veS01_02_00;
    SCOPED_TRACE(s12 ? "S-1.2" : "S-1.1");
    EXPECT_EQ(xml.contains("vrBcCp13=\"0.00\" vrRendIRRF=\"10.00\" vrRendIRRF13=\"0.00\">"), !s12) << xml.toStdString();
    EXPECT_EQ(xml.contains("<infoCRContrib tpCR=\"113851\" vrCR=\"385.00\">"), s12);
    EXPECT_EQ(xml.contains("<infoIR vrRendTrib=\"1000.00\">"), s12);
    EXPECT_EQ(xml.contains("<infoIRComplem dtLaudo=\"2022-05-10\"></infoIRComplem>"), s12);
    EXPECT_TRUE(xml.contains("<infoCRIRRF tpCR=\"593656\" vrCR=\"1234.56\">"));
  }
}

// Empty income groups and value groups are left out (the values still count
// against their limit of two); the free texts lose accents and tabs.
TEST_F(ContribuicoesDoProcesso, GruposVaziosETextos) {
  TEvtContProc e(m_componente.get());
  TInfoCRIRRFCollectionItem& retencao = Preenche(e);
  retencao.infoIR().Novo().descIsenNTrib = "ISENTO";
  retencao.infoIR().Novo();
  retencao.infoRRA().descRRA = QStringLiteral("Reflexos\tem férias");
  retencao.infoRRA().qtdMesesRRA = N("12");
  TinfoProcRetCollectionItem& processo = retencao.infoProcRet().Novo();
  processo.nrProcRet = "00012345620245020001";
  processo.infoValores().Novo().vlrNRetido = N("200");
  processo.infoValores().Novo();
  processo.infoValores().Novo().vlrDepJud = N("50");
  TinfoDepCollectionItem& dependente = e.ideTrab.Item(0).infoIRComplem().infoDep().Novo();
  dependente.cpfDep = "11144477735";
  dependente.depIRRF = tpSimNaoFacultativo::vN;
  const QString xml = Gera(V::veS01_02_00, e);
  EXPECT_EQ(xml.count("<infoIR "), 1) << xml.toStdString();
  EXPECT_TRUE(xml.contains("<infoIR descIsenNTrib=\"ISENTO\"></infoIR>"));
  EXPECT_TRUE(xml.contains("<infoRRA descRRA=\"Reflexos em ferias\" qtdMesesRRA=\"12.0\"></infoRRA>"))
      << xml.toStdString();
  EXPECT_EQ(xml.count("<infoValores "), 2);
  EXPECT_EQ(e.Gerador.ListaDeAlertas.filter("infoValores").size(), 1);
  EXPECT_TRUE(e.Gerador.ListaDeAlertas.filter("infoValores").value(0).contains("Máximo 2"));
  EXPECT_TRUE(xml.contains("<infoDep cpfDep=\"11144477735\" nome=\"\"></infoDep>")) << xml.toStdString();
}

// An empty income type reads as 1; a report date alone still makes the
// complement; without its section, no installments group.
TEST_F(ContribuicoesDoProcesso, LeituraDoINI) {
  m_componente->Configuracoes().Geral().VersaoDF = V::veS01_02_00;
  TEvtContProc e(m_componente.get());
  m_componente->Eventos().AssinaAoCarregar = false;
  EXPECT_TRUE(e.LeINI("[evtContProc]\nId=" + IdDeTeste(1) +
                      "\n[ideEvento]\nverProc=1\n[ideEmpregador]\nnrInsc=12345678\n"
                      "[ideProc]\nnrProcTrab=00012345620245020001\nperApurPgto=2024-06\n"
                      "[ideTrab0001]\ncpfTrab=12345678909\n[infoCRIRRF000101]\ntpCR=593656\nvrCR=10\n"
                      "[infoIR0001011]\ndescIsenNTrib=X\n[infoIR0001012]\nvrRendTrib=0\n[infoIR0001013]\nvrRendTrib=5\n"
                      "[dedDepen000101001]\ntpRend=\ncpfDep=11144477735\n[dedDepen000101002]\ntpRend=12\n"
                      "[infoIRComplem0001]\ndtLaudo=10/05/2022\n"));
  const TInfoCRIRRFCollectionItem& retencao = e.ideTrab.Item(0).infoCRIRRF().Item(0);
  ASSERT_NE(retencao.infoIRCriado(), nullptr);
  EXPECT_EQ(retencao.infoIRCriado()->Count(), 1);
  EXPECT_FALSE(retencao.TemInfoRRA());
  ASSERT_NE(retencao.dedDepenCriado(), nullptr);
  ASSERT_EQ(retencao.dedDepenCriado()->Count(), 2);
  EXPECT_EQ(retencao.dedDepenCriado()->Item(0).tpRend, 1);
  EXPECT_EQ(retencao.dedDepenCriado()->Item(1).tpRend, 12);
  ASSERT_TRUE(e.ideTrab.Item(0).TemInfoIRComplem());
  EXPECT_EQ(e.ideTrab.Item(0).infoIRComplem().dtLaudo, QDate(2022, 5, 10));
}

// Each excluded type carries its own key; without a type, an empty element
// and its alert.
TEST_F(ContribuicoesDoProcesso, ExclusaoPorTipo) {
  const struct {
    TTipoEvento tipo;
    const char* filhos;
    bool alertaDoTipo;
  } casos[] = {
      {TTipoEvento::teS2500, "nrProcTrab cpfTrab", false},
      {TTipoEvento::teS2501, "nrProcTrab perApurPgto", false},
      {TTipoEvento::teS1200, "nrProcTrab", false},
      {TTipoEvento::teNaoIdentificado, "nrProcTrab", true},
  };
  for (const auto& caso : casos) {
    TEvtExcProcTrab e(m_componente.get());
    e.ideEmpregador.nrInsc = "12345678";
    e.infoExclusao.tpEvento = caso.tipo;
    e.infoExclusao.nrRecEvt = "1.1.0000000000000000001";
    e.infoExclusao.ideProcTrab = {"12345678909", "123456789012345", "2024-06"};
    const QString xml = Gera(V::veS01_02_00, e);
    SCOPED_TRACE(caso.filhos);
    EXPECT_EQ(Filhos(xml, u"ideProcTrab"), caso.filhos);
    EXPECT_EQ(xml.contains("<tpEvento></tpEvento>") || xml.contains("<tpEvento/>"), caso.alertaDoTipo);
    EXPECT_EQ(e.Gerador.ListaDeAlertas.filter("tpEvento").size(), caso.alertaDoTipo ? 1 : 0);
    EXPECT_TRUE(e.Gerador.ListaDeAlertas.filter("nrProcTrab").isEmpty());
  }
}
