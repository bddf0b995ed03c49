#include "EventosDeTeste.h"
#include "esocial/events/EvtDeslig.h"
#include "esocial/events/EvtExclusao.h"

using namespace s2299;

namespace {

class Desligamento : public ComponenteDeTeste {
 protected:
  // An event built, not signed, under `versao`.
  QString Gera(TVersaoeSocial versao, const std::function<void(TEvtDeslig&)>& preenche) {
    m_componente->Configuracoes().Geral().VersaoDF = versao;
    m_evento = std::make_unique<TEvtDeslig>(m_componente.get());
    m_evento->ideEmpregador.nrInsc = "12345678";
    m_evento->infoDeslig.mtvDeslig = "02";
    preenche(*m_evento);
    m_evento->GeraXML();
    return m_evento->XML();
  }
  std::unique_ptr<TEvtDeslig> m_evento;
};

void Estatuto(TEvtDeslig& e) { e.infoDeslig.verbasResc().dmDev.Novo().ideDmDev = "D1"; }

}  // namespace

// What each reason, layout and value writes.
TEST_F(Desligamento, RegrasPorMotivoELeiaute) {
  using V = TVersaoeSocial;
  struct Caso {
    const char* descricao;
    V versao;
    std::function<void(TEvtDeslig&)> preenche;
    QStringList presentes;
    QStringList ausentes;
  };
  const Caso casos[] = {
      {"34 troca o titular", V::veS01_02_00,
       [](TEvtDeslig& e) {
         e.infoDeslig.mtvDeslig = "34";
         e.infoDeslig.transfTit = {"11144477735", QDate(1990, 1, 1)};
         e.infoDeslig.sucessaoVinc.nrInsc = "98765432000198";
         Estatuto(e);
       },
       {"<transfTit><cpfSubstituto>11144477735</cpfSubstituto>"},
       {"<verbasResc>", "<sucessaoVinc>"}},
      {"36 sob 2.4.2", V::ve02_04_02,
       [](TEvtDeslig& e) {
         e.infoDeslig.mtvDeslig = "36";
         e.infoDeslig.mudancaCPF.novoCPF = "11144477735";
       },
       {},
       {"<mudancaCPF>"}},
      {"36 sob 2.5", V::ve02_05_00,
       [](TEvtDeslig& e) {
         e.infoDeslig.mtvDeslig = "36";
         e.infoDeslig.mudancaCPF.novoCPF = "11144477735";
       },
       {"<mudancaCPF><novoCPF>11144477735</novoCPF></mudancaCPF>"},
       {}},
      {"PDV na dispensa", V::veS01_02_00,
       [](TEvtDeslig& e) { e.infoDeslig.indPDV = tpSimNaoFacultativo::vS; }, {"<indPDV>S</indPDV>"}, {}},
      {"PDV na transferencia", V::veS01_02_00,
       [](TEvtDeslig& e) {
         e.infoDeslig.mtvDeslig = "11";
         e.infoDeslig.indPDV = tpSimNaoFacultativo::vS;
       },
       {},
       {"<indPDV>"}},
      {"PDV N", V::veS01_02_00, [](TEvtDeslig& e) { e.infoDeslig.indPDV = tpSimNaoFacultativo::vN; }, {},
       {"<indPDV>"}},
      {"intermitente nao informado", V::ve02_05_00, [](TEvtDeslig&) {}, {}, {"<qtdDiasInterm>"}},
      {"intermitente zero", V::ve02_05_00, [](TEvtDeslig& e) { e.infoDeslig.qtdDiasInterm = 0; },
       {"<qtdDiasInterm>0</qtdDiasInterm>"}, {}},
      {"consignado unico em 2.4.1", V::ve02_04_01,
       [](TEvtDeslig& e) { e.infoDeslig.consigFGTS.Novo() = {tpSimNao::vS, "123", "998877"}; },
       {"<consigFGTS><idConsig>S</idConsig><insConsig>123</insConsig><nrContr>998877</nrContr></consigFGTS>"}, {}},
      {"dois consignados em 2.4.1", V::ve02_04_01,
       [](TEvtDeslig& e) {
         e.infoDeslig.consigFGTS.Novo().nrContr = "1";
         e.infoDeslig.consigFGTS.Novo().nrContr = "2";
       },
       {},
       {"<consigFGTS>"}},
      {"sem demonstrativos", V::veS01_02_00, [](TEvtDeslig&) {}, {}, {"<verbasResc>"}},
      {"aviso indenizado", V::veS01_02_00,
       [](TEvtDeslig& e) {
         e.infoDeslig.indPagtoAPI = tpSimNao::vN;
         e.infoDeslig.dtProjFimAPI = QDate(2024, 8, 14);
         e.infoDeslig.dtAvPrv = QDate(2024, 7, 1);
       },
       {"<dtAvPrv>2024-07-01</dtAvPrv>"},
       {"<dtProjFimAPI>", "<pensAlim>"}},
  };
  for (const Caso& caso : casos) {
    const QString xml = Gera(caso.versao, caso.preenche);
    for (const QString& trecho : caso.presentes) EXPECT_TRUE(xml.contains(trecho)) << caso.descricao << " " << trecho.toStdString();
    for (const QString& trecho : caso.ausentes) EXPECT_FALSE(xml.contains(trecho)) << caso.descricao << " " << trecho.toStdString();
  }
}

// Lists longer than the layout takes are written whole with one alert each.
TEST_F(Desligamento, ListasLongasUmAlertaCada) {
  const QString xml = Gera(TVersaoeSocial::veS01_02_00, [](TEvtDeslig& e) {
    TVerbasRescS2299& verbas = e.infoDeslig.verbasResc();
    for (int i = 0; i < 51; ++i) verbas.dmDev.Novo().ideDmDev = QStringLiteral("D%1").arg(i);
    TIdeADCCollection& adc = verbas.dmDev.Item(0).infoPerAnt().ideADC;
    for (int i = 0; i < 9; ++i) adc.Novo().dsc = "ACORDO";
    for (int i = 0; i < 181; ++i) adc.Item(0).idePeriodo.Novo().perRef = "2024-01";
    for (int i = 0; i < 32; ++i) e.infoDeslig.infoInterm().Novo().dia = 1;
    for (int i = 0; i < 100; ++i) e.infoDeslig.consigFGTS.Novo().nrContr = "1";
  });
  EXPECT_EQ(xml.count("<dmDev>"), 51);
  EXPECT_EQ(xml.count("<idePeriodo>"), 181);
  const QStringList& alertas = m_evento->Gerador.ListaDeAlertas;
  for (const char* maximo : {"Máximo 50", "Máximo 8", "Máximo 180", "Máximo 31", "Máximo 99"})
    EXPECT_EQ(alertas.filter(maximo).size(), 1) << maximo << "\n" << alertas.join('\n').toStdString();

  // Intermittent statements exist only before S-1.0.
  const QString antigo = Gera(TVersaoeSocial::ve02_05_00, [](TEvtDeslig& e) {
    for (int i = 0; i < 100; ++i) e.infoDeslig.verbasResc().dmDev.Novo().infoTrabInterm.Novo().codConv = "C";
    TInfoTrabIntermCollection& interm = e.infoDeslig.verbasResc().dmDev.Item(0).infoTrabInterm;
    for (int i = 0; i < 99; ++i) interm.Novo().codConv = "C";
  });
  EXPECT_EQ(m_evento->Gerador.ListaDeAlertas.filter("Lista de Trabalhos Intermitente").size(), 1);
  EXPECT_EQ(m_evento->Gerador.ListaDeAlertas.filter("Lista de Demonstrativos").size(), 1);
}

// A statement's arrears come only with their sections: an indRRA without a
// despProcJud section writes no empty group.
TEST_F(Desligamento, INIDeDemonstrativos) {
  const QByteArray ini =
      "[evtDeslig]\nId=" + IdDeTeste(60) +
      "\n[ideEvento]\nverProc=Brisca\n[ideEmpregador]\nnrInsc=12345678\n[ideVinculo]\ncpfTrab=12345678909\n"
      "matricula=M1\n[infoDeslig]\nmtvDeslig=02\ndtDeslig=15/07/2024\nindPagtoAPI=N\n"
      "[dmDev01]\nideDmDev=D1\nindRRA=S\n[infoRRA01]\ntpProcRRA=1\nnrProcRRA=12345678901234567890\n"
      "descRRA=ACAO\nqtdMesesRRA=3\n"
      "[ideEstabLot0101]\ntpInsc=1\nnrInsc=12345678000195\ncodLotacao=L1\n"
      "[detVerbas0101001]\ncodRubr=1\nideTabRubr=T\nvrRubr=1.234,56\n"
      "[dmDev02]\nideDmDev=D2\n"
      "[ideADC021]\ndtAcConv=01/03/2024\ntpAcConv=A\ncompAcConv=2024-02\ndsc=ACORDO\n"
      "[idePeriodo021001]\nperRef=2024-01\n[ideEstabLot02100101]\ntpInsc=1\nnrInsc=12345678000195\ncodLotacao=L1\n"
      "[detVerbas02100101001]\ncodRubr=2\nideTabRubr=T\nvrRubr=10\n";
  TEvtDeslig evento(m_componente.get());
  evento.LeINI(QString::fromUtf8(ini));
  const TDMDevCollectionItemS2299& primeiro = evento.infoDeslig.verbasResc().dmDev.Item(0);
  ASSERT_TRUE(primeiro.TemInfoRRA());
  EXPECT_FALSE(primeiro.infoRRACriado()->TemDespProcJud());
  EXPECT_FALSE(primeiro.TemInfoPerAnt());
  const TDMDevCollectionItemS2299& segundo = evento.infoDeslig.verbasResc().dmDev.Item(1);
  EXPECT_FALSE(segundo.TemInfoRRA());
  EXPECT_FALSE(segundo.TemInfoPerApur());
  ASSERT_TRUE(segundo.TemInfoPerAnt());
  const TIdePeriodoItem& periodo = segundo.infoPerAntCriado()->ideADC.Item(0).idePeriodo.Item(0);
  EXPECT_EQ(periodo.perRef, "2024-01");
  EXPECT_EQ(periodo.ideEstabLot.Item(0).detVerbas.Item(0).codRubr, "2");
  EXPECT_TRUE(evento.XML().contains("<indRRA>S</indRRA><infoRRA><tpProcRRA>1</tpProcRRA>"));
  EXPECT_FALSE(evento.XML().contains("<despProcJud>"));
  EXPECT_TRUE(evento.XML().contains("<vrRubr>1234.56</vrRubr>"));
  EXPECT_TRUE(evento.ProntoParaEnvio());
}

// The key groups of each excluded type.
TEST(Exclusao, ChavesPorTipo) {
  using T = TTipoEvento;
  using P = s3000::TPeriodoDaExclusao;
  struct Caso {
    TTipoEvento tipo;
    bool trabalhador;
    P periodo;
  };
  const Caso casos[] = {
      {T::teS1200, true, P::ApuracaoEPeriodo}, {T::teS1207, true, P::ApuracaoEPeriodo},
      {T::teS1210, true, P::SoPeriodo},        {T::teS1220, false, P::SoPeriodo},
      {T::teS1270, false, P::SoPeriodo},       {T::teS1280, false, P::ApuracaoEPeriodo},
      {T::teS1300, false, P::ApuracaoEPeriodo}, {T::teS2190, true, P::Nenhum},
      {T::teS2299, true, P::Nenhum},           {T::teS2420, true, P::Nenhum},
      {T::teS3000, true, P::Nenhum},           {T::teS8299, true, P::Nenhum},
      {T::teS1000, false, P::Nenhum},          {T::teS1295, false, P::Nenhum},
      {T::teS2500, false, P::Nenhum},          {T::teS3500, false, P::Nenhum},
      {T::teNaoIdentificado, false, P::Nenhum},
  };
  for (const Caso& caso : casos) {
    const s3000::TChavesDaExclusao chaves = s3000::ChavesDaExclusao(caso.tipo);
    EXPECT_EQ(chaves.trabalhador, caso.trabalhador) << TipoEventoToStr(caso.tipo).toStdString();
    EXPECT_EQ(chaves.periodo, caso.periodo) << TipoEventoToStr(caso.tipo).toStdString();
  }
}

// An exclusion that names no type is written with an empty type and an alert,
// and the schema refuses it.
TEST_F(Desligamento, ExclusaoSemTipo) {
  const QByteArray ini = "[evtExclusao]\nId=" + IdDeTeste(70) +
                         "\n[ideEvento]\nverProc=Brisca\n[ideEmpregador]\nnrInsc=12345678\n"
                         "[infoExclusao]\nnrRecEvt=1.1.0000000000000000001\n[ideTrabalhador]\ncpfTrab=12345678909\n";
  TEvtExclusao evento(m_componente.get());
  EXPECT_TRUE(TextoDoErroDFe([&] { evento.LeINI(QString::fromUtf8(ini)); })
                  .startsWith("Falha na validação dos dados do evento: evtExclusao-v_S_01_02_00"));
  EXPECT_EQ(evento.infoExclusao.tpEvento, TTipoEvento::teNaoIdentificado);
  EXPECT_TRUE(evento.XML().contains("<tpEvento></tpEvento><nrRecEvt>") ||
              evento.XML().contains("<tpEvento/><nrRecEvt>"))
      << evento.XML().toStdString();
  EXPECT_FALSE(evento.XML().contains("<ideTrabalhador>"));
  EXPECT_EQ(evento.Gerador.ListaDeAlertas.filter("tpEvento").size(), 1);
}
