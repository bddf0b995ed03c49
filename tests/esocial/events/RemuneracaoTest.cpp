/*
 * Checks the S-1200 pay event from its data to the signature. Events are filled by hand or read
 * from INI sections, built under the layout held in the shared configuration, and judged by their
 * XML and by the alerts of their generator. The last tests go through loading and signing, where a
 * bad value or a broken layout rule must raise an exception and leave no event ready to send.
 * Tests that loop empty the container before each round, since a new event is always added to
 * those already there.
 */
#include "EventosDeTeste.h"
#include "RemuneracaoDeTeste.h"
#include "esocial/events/Periodicos.h"
#include "esocial/framework/Eventos.h"
#include "esocial/framework/eSocialException.h"

using namespace esS1200;

namespace {

// Dereferenced unchecked, so the text must be a number that DeTexto accepts.
TNumeroDecimal Valor(const char* texto) { return *TNumeroDecimal::DeTexto(QString::fromLatin1(texto)); }

// Gives the tests a new event, a filled one and a build under a chosen layout, all on the
// component that the base class holds.
class Remuneracao : public ComponenteDeTeste {
 protected:
  // An unchecked cast: it relies on the component's periodic container being a TPeriodicos.
  TPeriodicos& Container() { return static_cast<TPeriodicos&>(m_componente->Eventos().Periodicos()); }
  // Each call adds one more S-1200 to the container and returns a reference into it, which must
  // not be used after Limpa.
  TEvtRemun& Novo() { return Container().S1200().Novo().evtRemun(); }

  // Every group of the event filled, whatever the layout takes of it.
  TEvtRemun& Completo() {
    TEvtRemun& e = Novo();
    e.ideEvento.perApur = "2024-06";
    e.ideEvento.verProc = "Brisca 8.0";
    e.ideEmpregador.nrInsc = "12345678";
    e.ideTrabalhador.cpfTrab = "12345678909";
    e.ideTrabalhador.nisTrab = "12345678901";
    TInfoComplem& c = e.ideTrabalhador.infoComplem();
    c.nmTrab = "MARIA";
    c.dtNascto = QDate(1990, 5, 10);
    c.codCBO = "411010";
    c.natAtividade = tpNatAtividade::v1;
    c.qtdDiasTrab = 20;
    // One field serves three layouts' spellings: it goes out as cnpjEmpregAnt up to 2.5 and as
    // nrInsc from S-1.0.
    c.sucessaoVinc().nrInsc = "98765432000198";
    c.sucessaoVinc().dtAdm = QDate(2020, 1, 2);
    // Days 3, 4 and 5 get 13, 14 and 15 as their quantities, so the XML shows which field and
    // which item was taken: the older layouts write the quantity 13, the S-1 ones the three days.
    for (quint8 dia : {3, 4, 5}) {
      TinfoIntermCollectionItem& i = e.ideTrabalhador.infoInterm().Novo();
      i.dia = dia;
      // The sum is an int, hence the cast back to the field's narrow type.
      i.qtdDiasInterm = static_cast<quint8>(dia + 10);
    }
    TDMDevCollectionItemS1200& dm = e.dmDev.Novo();
    dm.ideDmDev = "FOLHA";
    dm.codCateg = 101;
    dm.indRRA = tpSimNaoFacultativo::vS;
    dm.infoRRA().descRRA = "RRA";
    dm.infoRRA().qtdMesesRRA = Valor("12.5");
    // codConv exists both on the statement and on the pay item; the texts CONVDM and CONVITEM tell
    // in the XML which of the two was written.
    dm.infoTrabInterm.Novo().codConv = "CONVDM";
    dm.infoComplCont().codCBO = "411010";
    TIdeEstabLotCollectionItemS1200& estab = dm.infoPerApur().ideEstabLot.Novo();
    estab.nrInsc = "12345678000195";
    estab.codLotacao = "LOT";
    TRemunPer1200CollectionItem& item = estab.remunPerApur.Novo();
    item.matricula = "M1";
    TRubricaCollectionItem& r = item.itensRemun.Novo();
    r.codRubr = "1000";
    r.ideTabRubr = "T";
    r.vrUnit = Valor("10");
    r.vrRubr = Valor("100");
    item.infoSaudeColet().detOper.Novo().cnpjOper = "11222333000181";
    item.infoTrabInterm.Novo().codConv = "CONVITEM";
    TIdeADCCollectionItem& adc = dm.infoPerAnt().ideADC.Novo();
    adc.compAcConv = "2024-05";
    adc.dtEfAcConv = QDate(2024, 5, 1);
    adc.dsc = "ACORDO";
    // This earlier period gets no establishment, which is why the limits test counts its
    // ideEstabLot from 0.
    adc.idePeriodo.Novo().perRef = "2024-04";
    return e;
  }

  // The layout set here stays in the configuration for what follows, so a test that needs a
  // certain one has to set it again.
  QString Gera(TEvtRemun& e, TVersaoeSocial versao) {
    m_componente->Configuracoes().Geral().VersaoDF = versao;
    EXPECT_TRUE(e.GeraXML());
    return e.XML();
  }
  QStringList Alertas(const TEvtRemun& e) const { return e.Gerador.ListaDeAlertas; }
};

}  // namespace

// What each layout takes of a fully filled event.
TEST_F(Remuneracao, ElementosPorLeiaute) {
  using V = TVersaoeSocial;
  // A case that gives only ate starts at 2.4.1, the oldest layout tried here.
  struct Caso {
    const char* trecho;
    V ate;  // written up to this layout (inclusive)...
    V desde = V::ve02_04_01;  // ...and from this one
  };
  // Fragments with neighbouring tags pin order as well as presence. codCBO has the same value in
  // infoComplem and infoComplCont, so its case includes natAtividade to tell which group it came
  // from.
  const Caso casos[] = {
      {"<nisTrab>", V::ve02_05_00},
      {"<compAcConv>", V::ve02_05_00},
      {"<dtEfAcConv>", V::ve02_05_00},
      {"<vrUnit>", V::ve02_05_00},
      {"<infoSaudeColet>", V::ve02_05_00},
      {"<codConv>CONVITEM</codConv>", V::ve02_05_00},
      {"<codConv>CONVDM</codConv>", V::ve02_04_01},
      {"<codCBO>411010</codCBO><natAtividade>1</natAtividade><qtdDiasTrab>20</qtdDiasTrab>", V::ve02_04_01},
      {"<infoComplCont>", V::veS01_02_00, V::ve02_04_02},
      {"<sucessaoVinc><cnpjEmpregAnt>98765432000198</cnpjEmpregAnt>", V::ve02_04_02},
      {"<sucessaoVinc><tpInscAnt>1</tpInscAnt><cnpjEmpregAnt>98765432000198</cnpjEmpregAnt>", V::ve02_05_00,
       V::ve02_05_00},
      {"<sucessaoVinc><tpInsc>1</tpInsc><nrInsc>98765432000198</nrInsc>", V::veS01_02_00, V::veS01_00_00},
      {"<infoInterm><qtdDiasInterm>13</qtdDiasInterm></infoInterm></ideTrabalhador>", V::ve02_05_00, V::ve02_04_02},
      {"<infoInterm><dia>3</dia></infoInterm><infoInterm><dia>4</dia></infoInterm><infoInterm><dia>5</dia>"
       "</infoInterm></ideTrabalhador>",
       V::veS01_02_00, V::veS01_00_00},
      {"<indRRA>S</indRRA><infoRRA>", V::veS01_02_00, V::veS01_01_00},
  };
  // The range test compares enum values, so it depends on the layouts being declared from oldest
  // to newest.
  for (const V versao : {V::ve02_04_01, V::ve02_04_02, V::ve02_05_00, V::veS01_00_00, V::veS01_01_00,
                         V::veS01_02_00}) {
    m_componente->Eventos().Limpa();
    const QString xml = Gera(Completo(), versao);
    // Presence must match the range both ways: infoRRA, taken from S-1.1, has to be missing at
    // S-1.0 and there at S-1.2.
    for (const Caso& caso : casos)
      EXPECT_EQ(xml.contains(caso.trecho), versao >= caso.desde && versao <= caso.ate)
          << caso.trecho << " em " << VersaoeSocialToStr(versao).toStdString();
  }
  // "N" or not informed writes no arrears, even with infoRRA made.
  TEvtRemun& e = Completo();
  // The name is searched without brackets, so neither an opening nor a closing tag may be left.
  e.dmDev.Item(0).indRRA = tpSimNaoFacultativo::vN;
  EXPECT_FALSE(Gera(e, V::veS01_02_00).contains("infoRRA"));
}

// One alert past each limit, and every item written all the same.
TEST_F(Remuneracao, LimitesDasListas) {
  struct Caso {
    const char* tag;
    const char* maximo;
    // The count that gives the alert, and how many the full event already has.
    int quantos;
    // Completo brings three infoInterm, so the loop adds 29 to reach 32 and 28 to reach 31.
    int ja;
    std::function<void(TEvtRemun&)> acrescenta;
  };
  // The return type is spelled out because a lambda would otherwise return a copy, and the items
  // would be added to that instead of the event.
  const auto dm = [](TEvtRemun& e) -> TDMDevCollectionItemS1200& { return e.dmDev.Item(0); };
  const auto adc = [dm](TEvtRemun& e) -> TIdeADCCollectionItem& { return dm(e).infoPerAnt().ideADC.Item(0); };
  // ideEstabLot comes twice, with 500 for the month's pay and 99 for an earlier period; the text
  // of the limit in the alert tells them apart.
  const Caso casos[] = {
      {"dmDev", "999", 1000, 1, [](TEvtRemun& e) { e.dmDev.Novo().ideDmDev = "X"; }},
      {"ideEstabLot", "500", 501, 1, [dm](TEvtRemun& e) { dm(e).infoPerApur().ideEstabLot.Novo(); }},
      {"ideEstabLot", "99", 100, 0, [adc](TEvtRemun& e) { adc(e).idePeriodo.Item(0).ideEstabLot.Novo(); }},
      {"ideADC", "8", 9, 1, [dm](TEvtRemun& e) { dm(e).infoPerAnt().ideADC.Novo().dsc = "A"; }},
      {"idePeriodo", "180", 181, 1, [adc](TEvtRemun& e) { adc(e).idePeriodo.Novo(); }},
      {"remunPerApur", "8", 9, 1,
       [dm](TEvtRemun& e) { dm(e).infoPerApur().ideEstabLot.Item(0).remunPerApur.Novo(); }},
      {"infoInterm", "31", 32, 3, [](TEvtRemun& e) { e.ideTrabalhador.infoInterm().Novo().dia = 1; }},
  };
  for (const Caso& caso : casos) {
    // The highest count allowed and the one after it: 8 ideADC must pass silently, 9 must give one
    // alert.
    for (const int total : {caso.quantos - 1, caso.quantos}) {
      m_componente->Eventos().Limpa();
      TEvtRemun& e = Completo();
      for (int i = caso.ja; i < total; ++i) caso.acrescenta(e);
      const QString xml = Gera(e, TVersaoeSocial::veS01_02_00);
      // The "(" ends the tag and the "." ends the number, so ideEstabLot with 99 cannot match an
      // alert of another list or of a larger limit.
      const QString lista = QStringLiteral("ID:/") + caso.tag + "(";
      const QString mensagem = QStringLiteral("Máximo ") + caso.maximo + ".";
      const qsizetype alertas = Alertas(e).filter(lista).filter(mensagem).size();
      EXPECT_EQ(alertas, total == caso.quantos ? 1 : 0) << caso.tag << " " << total;
      // At least, as a tag can stand in two groups: with 100 ideEstabLot in the earlier period the
      // month's own one makes 101.
      EXPECT_GE(xml.count("<" + QString::fromLatin1(caso.tag) + ">"), total) << caso.tag;
    }
  }
}

// A second build of the same event is one document with the same Id, and an
// annual period (yyyy) raises no size alert.
TEST_F(Remuneracao, SegundaGeracaoEPeriodoAnual) {
  TEvtRemun& e = Completo();
  // The kind of period and its form change together: 2 goes with a bare year, in place of the
  // yyyy-mm that Completo fills in.
  e.ideEvento.indApuracao = tpIndApuracao::v2;
  e.ideEvento.perApur = "2024";
  const QString primeira = Gera(e, TVersaoeSocial::veS01_02_00);
  // A copy taken before the second build, to show afterwards that the build kept the Id.
  const QString id = e.Id;
  const QString segunda = Gera(e, TVersaoeSocial::veS01_02_00);
  EXPECT_EQ(segunda, primeira);
  // A build that appended to the text of the one before would have two roots.
  EXPECT_EQ(segunda.count("<eSocial "), 1);
  EXPECT_EQ(e.Id, id);
  EXPECT_TRUE(segunda.contains("<indApuracao>2</indApuracao><perApur>2024</perApur>"));
  for (const QString& a : Alertas(e)) EXPECT_FALSE(a.contains("perApur")) << a.toStdString();
}

// The reading's own cases: lists and optional groups by the sections given.
TEST_F(Remuneracao, LeituraDoINI) {
  // The head shared by the cases has no statement and no optional group, so what a case finds
  // beyond it comes from its own sections.
  const QByteArray cabeca =
      "[evtRemun]\n[ideEvento]\nperApur=2024-06\nverProc=X\n[ideEmpregador]\nnrInsc=12345678\n"
      "[ideTrabalhador]\ncpfTrab=12345678909\n";
  // confere gets a const event and looks at optional groups through the Tem and Criado members, so
  // that checking for a group does not make it.
  struct Caso {
    const char* nome;
    QByteArray secoes;
    std::function<void(const TEvtRemun&)> confere;
  };
  // Section names carry the position of the item, parent first: [ideEstabLot001001] is
  // establishment 001 of statement 001. Reading a list stops at the first number not found, so
  // [dmDev002] without [dmDev001] gives no statement.
  const Caso casos[] = {
      {"sem dmDev001", "[dmDev002]\nideDmDev=X\ncodCateg=101\n",
       [](const TEvtRemun& e) { EXPECT_EQ(e.dmDev.Count(), 0); }},
      {"sem estabelecimento", "[dmDev001]\nideDmDev=X\ncodCateg=101\n",
       [](const TEvtRemun& e) {
         // A failed ASSERT leaves only this lambda; the loop goes on with the next case.
         ASSERT_EQ(e.dmDev.Count(), 1);
         EXPECT_FALSE(e.dmDev.Item(0).TemInfoPerApur());
         EXPECT_FALSE(e.dmDev.Item(0).TemInfoRRA());
         // There is no call to GeraXML in this test: LeINI has already built the XML that the
         // cases look at.
         EXPECT_FALSE(e.XML().contains("<infoPerApur>"));
       }},
      {"sucessaoVinc sozinha",
       "[sucessaoVinc]\ncnpjEmpregAnt=98765432000198\ndtAdm=02/01/2020\n",
       [](const TEvtRemun& e) {
         // The succession lives inside infoComplem, so its section alone is enough to make the
         // outer group.
         ASSERT_TRUE(e.ideTrabalhador.TemInfoComplem());
         // The older key cnpjEmpregAnt lands in nrInsc, tpInsc comes out as 1 without being given,
         // and 02/01/2020 is read day first. The name and birth date are written empty, which
         // accounts for the two alerts below.
         EXPECT_TRUE(e.XML().contains("<infoComplem><nmTrab/><dtNascto/><sucessaoVinc><tpInsc>1</tpInsc><nrInsc>"
                                      "98765432000198</nrInsc><dtAdm>2020-01-02</dtAdm>"));
         EXPECT_EQ(e.Gerador.ListaDeAlertas.filter("Nenhum valor informado").size(), 2);
       }},
      {"as duas leituras da sucessao",
       "[sucessaoVinc]\ncnpjEmpregAnt=98765432000198\nmatricAnt=VELHA\nnrInsc=11222333000181\ntpInsc=1\n",
       [](const TEvtRemun& e) {
         // With both keys given nrInsc wins over cnpjEmpregAnt, while matricAnt is still read.
         const esS1200::TSucessaoVinc& s = *e.ideTrabalhador.infoComplemCriado()->sucessaoVincCriado();
         EXPECT_EQ(s.nrInsc, "11222333000181");
         EXPECT_EQ(s.matricAnt, "VELHA");
       }},
      {"item so com agente nocivo",
       "[dmDev001]\nideDmDev=X\ncodCateg=101\n[ideEstabLot001001]\nnrInsc=12345678000195\ncodLotacao=L\n"
       "[infoAgNocivo0010011]\ngrauExp=4\n[infoAgNocivo0010012]\ngrauExp=\n",
       [](const TEvtRemun& e) {
         // There is no [remunPerApur...] section: the harmful agent's own section makes the pay
         // item. The last digit is the item's number, and the second one, with an empty grauExp,
         // counts as an item but gets no infoAgNocivo.
         const auto& itens = e.dmDev.Item(0).infoPerApurCriado()->ideEstabLot.Item(0).remunPerApur;
         ASSERT_EQ(itens.Count(), 2);
         EXPECT_EQ(itens.Item(0).infoAgNocivoCriado()->grauExp, tpGrauExp::v4);
         EXPECT_FALSE(itens.Item(1).TemInfoAgNocivo());
         // An absent Simples indicator stays absent: no code stands in for it.
         EXPECT_EQ(itens.Item(0).indSimples, tpIndSimples::v0);
         EXPECT_FALSE(e.XML().contains("indSimples"));
       }},
      {"RRA com meses decimais e sem despesas",
       "[dmDev001]\nideDmDev=X\ncodCateg=101\nindRRA=S\n[infoRRA001]\ntpProcRRA=1\ndescRRA=ACAO\n"
       "qtdMesesRRA=12,5\n[ideAdv00101]\ntpInsc=1\nnrInsc=12345678000195\nvlrAdv=1.500,00\n",
       [](const TEvtRemun& e) {
         // 12,5 comes out as 12.5 and 1.500,00 as 1500.00. The lawyer follows the months directly,
         // as no expense was given.
         EXPECT_TRUE(e.XML().contains("<qtdMesesRRA>12.5</qtdMesesRRA><ideAdv><tpInsc>1</tpInsc><nrInsc>"
                                      "12345678000195</nrInsc><vlrAdv>1500.00</vlrAdv></ideAdv></infoRRA>"));
         EXPECT_FALSE(e.XML().contains("despProcJud"));
       }},
      {"RRA com despesas",
       "[dmDev001]\nideDmDev=X\ncodCateg=101\nindRRA=S\n[infoRRA001]\ntpProcRRA=1\ndescRRA=ACAO\n"
       "qtdMesesRRA=2\nvlrDespAdvogados=300,00\n",
       [](const TEvtRemun& e) {
         // The expense is a key of [infoRRA001] itself; its presence makes the despProcJud group.
         EXPECT_TRUE(e.XML().contains("<despProcJud><vlrDespAdvogados>300.00</vlrDespAdvogados></despProcJud>"));
       }},
      {"periodo anterior e plano de saude",
       "[dmDev001]\nideDmDev=X\ncodCateg=101\n[ideEstabLot001001]\nnrInsc=12345678000195\ncodLotacao=L\n"
       "[detOper001001101]\ncnpjOper=11222333000181\nregANS=123456\nvrPgTit=10\n"
       "[detPlano00100110101]\nnmDep=ANA\ndtNascto=01/02/2015\nvlrPgDep=5\n"
       "[ideADC0011]\ndtAcConv=01/05/2024\ndsc=ACORDO\n[idePeriodo0011001]\nperRef=2024-04\n"
       "[ideEstabLot0011001001]\nnrInsc=12345678000195\ncodLotacao=L\n[remunPerAnt00110010011]\nmatricula=M1\n"
       "[itensRemun00110010011001]\ncodRubr=1\nideTabRubr=T\nvrRubr=5\n",
       [](const TEvtRemun& e) {
         // This item also has no section of its own: it exists because of [detOper001001101],
         // operator 01 of item 1.
         const TRemunPer1200CollectionItem& apur = e.dmDev.Item(0).infoPerApurCriado()->ideEstabLot.Item(0).remunPerApur.Item(0);
         ASSERT_NE(apur.infoSaudeColetCriado(), nullptr);
         // An absent tpDep is the first code.
         EXPECT_EQ(apur.infoSaudeColetCriado()->detOper.Item(0).detPlano.Item(0).tpDep, tpTpDep::v01);
         // The INI gives no indApurIR for this rubric, and it is written as 0.
         EXPECT_TRUE(e.XML().contains("<remunPerAnt><matricula>M1</matricula><itensRemun>"
                                      "<codRubr>1</codRubr><ideTabRubr>T</ideTabRubr><vrRubr>5.00</vrRubr>"
                                      "<indApurIR>0</indApurIR></itensRemun></remunPerAnt>"));
       }},
  };
  m_componente->Eventos().AssinaAoCarregar = false;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    m_componente->Eventos().Limpa();
    TEvtRemun& e = Novo();
    ASSERT_TRUE(e.LeINI(QString::fromUtf8(cabeca + caso.secoes)));
    caso.confere(e);
  }
}

// A load that fails leaves nothing in the container.
TEST_F(Remuneracao, CargaRecusadaNaoFicaNaLista) {
  TEventos& eventos = m_componente->Eventos();
  // The bad amount sits in the second rubric of the first statement, so the reading fails when
  // part of the event has already been read.
  const QString ruim = Grava("ruim.ini", RemuneracaoINI(IdDeTeste(1)).replace("vrRubr=350.75", "vrRubr=12x"));
  EXPECT_THROW(eventos.Carrega(ruim, false), EeSocialException);
  EXPECT_EQ(Container().Count(), 0);
  // The same container takes a good file after the refusal; a count of 1 shows that only this one
  // was kept.
  eventos.Carrega(Grava("bom.ini", RemuneracaoINI(IdDeTeste(2))), false);
  EXPECT_EQ(Container().S1200().Count(), 1);
  EXPECT_TRUE(Container().S1200().Item(0).evtRemun().ProntoParaEnvio());
}

// The layout's defaults: an INI without indSimples (an employer outside the
// Simples) leaves it out, and from 07/2021 every rubric carries indApurIR;
// what the schema lets through and the layout does not is refused before
// the signature, naming the element.
TEST_F(Remuneracao, PadroesERegrasDoLeiaute) {
  TEventos& eventos = m_componente->Eventos();
  // Set before the load because the rule on indSimples depends on it: the first case below is
  // refused for an employer that is not of class 03.
  m_componente->Configuracoes().Geral().ClassTrib = QStringLiteral("99");
  QByteArray ini = RemuneracaoINI(IdDeTeste(1));
  // Replaces both occurrences, one per statement. The cases below start from this text as well.
  ini.replace("indSimples=0\n", "");
  eventos.Carrega(Grava("sem-simples.ini", ini), false);
  TEvtRemun& lido = Container().S1200().Item(0).evtRemun();
  ASSERT_TRUE(lido.ProntoParaEnvio());
  const QString xml = lido.XML();
  EXPECT_FALSE(xml.contains("indSimples"));
  // Three rubrics in the first statement and two in the second. The closing tag in the next search
  // also fixes indApurIR as the last child of each.
  EXPECT_EQ(xml.count("<itensRemun>"), 5);
  EXPECT_EQ(xml.count("<indApurIR>0</indApurIR></itensRemun>"), 5);

  // A case can break the event in two places: in the INI text before the reading, or in the object
  // after it through estraga. caminho is the element the refusal must name.
  struct Caso {
    const char* nome;
    std::function<void(TEvtRemun&)> estraga;
    const char* caminho;
    QByteArray ini;
  };
  // Paths count from 1 and Item() from 0, so dmDev.Item(1) is dmDev[2]. The cases that change the
  // text do so on a copy, as replace works in place and ini is shared; the 738 case includes
  // ideDmDev in its search to change the first statement alone.
  const Caso casos[] = {
      {"indSimples de quem não é da classe 03",
       [](TEvtRemun& e) {
         e.dmDev.Item(0).infoPerApur().ideEstabLot.Item(0).remunPerApur.Item(0).indSimples = tpIndSimples::v1;
       },
       "/eSocial/evtRemun/dmDev[1]/infoPerApur/ideEstabLot[1]/remunPerApur[1]/indSimples", ini},
      {"rubrica sem indApurIR",
       [](TEvtRemun& e) {
         // Taken out of the object after the reading, since the reading fills in indApurIR when
         // the INI lacks it.
         e.dmDev.Item(1).infoPerApur().ideEstabLot.Item(0).remunPerApur.Item(0).itensRemun.Item(1).indApurIR =
             tpIndApurIR::vNaoInformado;
       },
       "/eSocial/evtRemun/dmDev[2]/infoPerApur/ideEstabLot[1]/remunPerApur[1]/itensRemun[2]/indApurIR", ini},
      {"empregado sem agente nocivo", [](TEvtRemun&) {},
       "/eSocial/evtRemun/dmDev[1]/infoPerApur/ideEstabLot[1]/remunPerApur[1]/infoAgNocivo",
       QByteArray(ini).replace("[infoAgNocivo0010011]\ngrauExp=1\n", "")},
      {"cooperado (738) sem agente nocivo", [](TEvtRemun&) {},
       "/eSocial/evtRemun/dmDev[1]/infoPerApur/ideEstabLot[1]/remunPerApur[1]/infoAgNocivo",
       QByteArray(ini)
           .replace("[infoAgNocivo0010011]\ngrauExp=1\n", "")
           .replace("ideDmDev=FOLHA202406\ncodCateg=101", "ideDmDev=FOLHA202406\ncodCateg=738")},
      {"indApurIR antes de julho de 2021", [](TEvtRemun&) {},
       "/eSocial/evtRemun/dmDev[1]/infoPerApur/ideEstabLot[1]/remunPerApur[1]/itensRemun[1]/indApurIR",
       QByteArray(ini)
           .replace("perApur=2024-06", "perApur=2021-06")
           .replace("vrRubr=2500,00\n", "vrRubr=2500,00\nindApurIR=0\n")},
  };
  // The reading must leave the event unsigned, so that the refusal comes from the explicit
  // AssinaEValida below.
  eventos.AssinaAoCarregar = false;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // The event behind lido goes away here; the loop works on new ones.
    eventos.Limpa();
    m_componente->Configuracoes().Geral().VersaoDF = TVersaoeSocial::veS01_02_00;
    TEvtRemun& e = Novo();
    ASSERT_TRUE(e.LeINI(QString::fromUtf8(caso.ini)));
    caso.estraga(e);
    // LeINI built the XML before estraga changed the object, so it is built again; otherwise the
    // old content would be signed.
    ASSERT_TRUE(e.GeraXML());
    try {
      // This call has to throw; the line after it is reached only when a broken event was
      // accepted.
      e.AssinaEValida(e.XML());
      ADD_FAILURE() << "assinou um evento fora das regras";
    } catch (const EeSocialException& erro) {
      // The message must name the exact element and begin with the event's Id, so that the user
      // can find the record to correct.
      EXPECT_TRUE(erro.Texto().contains(QLatin1String(caso.caminho))) << erro.Texto().toStdString();
      EXPECT_TRUE(erro.Texto().startsWith("Evento " + e.Id + " fora das regras do leiaute:"))
          << erro.Texto().toStdString();
    }
    // A refusal leaves no signed text behind, and the event does not count as ready to send.
    EXPECT_TRUE(e.XMLAssinado.isEmpty());
    EXPECT_FALSE(e.ProntoParaEnvio());
  }
}
