/*
 * Checks which groups and elements the benefit events put in their XML. Writer tests fill an
 * object in code, generate it through the fixture's Gera, which fixes the layout at S-1.2, and
 * compare child names or search for fragments. Reader tests call LeINI, which also generates the
 * XML, and then look at both the object and the document, since a group may exist in one and be
 * missing from the other.
 */
#include "CargaDeTeste.h"
#include "esocial/events/EvtCdBenAlt.h"
#include "esocial/events/EvtCdBenIn.h"
#include "esocial/events/EvtCdBenTerm.h"
#include "esocial/events/EvtCdBenefAlt.h"
#include "esocial/events/EvtCdBenefIn.h"

// The writers and INI readers of the own pension regime's events, group by
// group.
using V = TVersaoeSocial;

namespace {

// Uses the event's name as the section that carries the Id and ends with a newline, so callers
// append their own sections directly. The Id is the same on each call.
QByteArray Cabecalho(const char* evento) {
  return "[" + QByteArray(evento) + "]\nId=" + IdDeTeste(1) +
         "\n[ideEvento]\nverProc=Brisca 8.0\n[ideEmpregador]\ntpInsc=1\nnrInsc=12345678000195\n";
}

// Fills just enough for a plain benefit start, so each test adds only the part it examines.
// indSitBenef is left alone, which keeps it out of the XML.
void PreencheInicio(TEvtCdBenIn& e) {
  e.ideEvento.verProc = "Brisca 8.0";
  e.ideEmpregador.nrInsc = "12345678";
  e.beneficiario.cpfBenef = "12345678909";
  s2410::TInfoBenInicio& i = e.infoBenInicio;
  i.nrBeneficio = "BEN-1";
  i.dtIniBeneficio = QDate(2024, 7, 1);
  i.dadosBeneficio.tpBeneficio = 601;
  i.dadosBeneficio.tpPlanRP = tpTpPlanRP::v1;
}

class Beneficios : public ComponenteDeTeste {
 protected:
  template <typename TEvt>
  QString Gera(TEvt& evento) {
    // The qualifier is needed: this one-argument Gera hides the base class's overload, so an
    // unqualified call with two arguments would not compile.
    return ComponenteDeTeste::Gera(V::veS01_02_00, evento);
  }
};

}  // namespace

// Marital status goes out from 1 to 5 only; the benefit's situation when it
// is stated.
TEST_F(Beneficios, EstadoCivilESituacao) {
  // The values sit on both sides of each limit: 0 and 6 must be left out, 1 and 5 written.
  for (const int estCiv : {0, 1, 5, 6}) {
    TEvtCdBenefIn e(m_componente.get());
    e.beneficiario.estCiv = estCiv;
    const bool escrito = estCiv >= 1 && estCiv <= 5;
    EXPECT_EQ(Gera(e).contains(QStringLiteral("<estCiv>%1</estCiv>").arg(estCiv)), escrito) << estCiv;
    // The check above looks for the exact value; this one also catches an out-of-range value
    // written as some other number, such as 6 turned into 5.
    EXPECT_EQ(Gera(e).contains("<estCiv>"), escrito) << estCiv;

    TEvtCdBenefAlt a(m_componente.get());
    a.alteracao.dadosBenef.estCiv = estCiv;
    EXPECT_EQ(Gera(a).contains("<estCiv>"), escrito) << estCiv;
  }
  // 0 counts as not stated and writes nothing; 2 places indSitBenef between cadIni and
  // nrBeneficio.
  for (const int situacao : {0, 2}) {
    TEvtCdBenIn e(m_componente.get());
    PreencheInicio(e);
    e.infoBenInicio.indSitBenef = situacao;
    EXPECT_EQ(Filhos(Gera(e), u"infoBenInicio"),
              situacao == 0 ? "cadIni nrBeneficio dtIniBeneficio dadosBeneficio"
                            : "cadIni indSitBenef nrBeneficio dtIniBeneficio dadosBeneficio");
  }
}

// A death pension with its founder; a founder without the pension's kind is
// left out with it. The end group of the start leaves out a death (09) and a
// change of body (10), which S-2420 writes like any other reason.
TEST_F(Beneficios, InicioPreenchidoPeloChamador) {
  TEvtCdBenIn pensao(m_componente.get());
  PreencheInicio(pensao);
  s2410::TInfoPenMorte& morte = pensao.infoBenInicio.dadosBeneficio.infoPenMorte();
  morte.tpPenMorte = tpTpPenMorte::v1;
  morte.instPenMorte() = {"11144477735", QDate(2024, 6, 20)};
  // The fourth value is empty and yields no element, so sucessaoBenef has three children below.
  pensao.infoBenInicio.sucessaoBenef() = {"11222333000181", "ANT-77", QDate(2024, 6, 30), ""};
  const QString xml = Gera(pensao);
  EXPECT_EQ(Filhos(xml, u"dadosBeneficio"), "tpBeneficio tpPlanRP infoPenMorte");
  EXPECT_EQ(Filhos(xml, u"instPenMorte"), "cpfInst dtInst");
  EXPECT_EQ(Filhos(xml, u"sucessaoBenef"), "cnpjOrgaoAnt nrBeneficioAnt dtTransf");
  // The filter matches part of a text, so it would also find an alert about nrBeneficioAnt.
  EXPECT_TRUE(pensao.Gerador.ListaDeAlertas.filter("nrBeneficio").isEmpty())
      << pensao.Gerador.ListaDeAlertas.join('\n').toStdString();

  TEvtCdBenIn semTipo(m_componente.get());
  PreencheInicio(semTipo);
  // Only the founder's CPF is set and tpPenMorte is not. Searching for PenMorte covers the group,
  // its kind and the founder at once, as all three names contain it.
  semTipo.infoBenInicio.dadosBeneficio.infoPenMorte().instPenMorte().cpfInst = "11144477735";
  EXPECT_FALSE(Gera(semTipo).contains("PenMorte"));

  const struct {
    tpMotCessBenef motivo;
    bool noInicio;
  } casos[] = {{tpMotCessBenef::v01, true}, {tpMotCessBenef::v09, false}, {tpMotCessBenef::v10, false}};
  // The same reason and date go through both events, which shows that the filter belongs to the
  // start event alone: reason 09 vanishes there and is written as mtvTermino in the end event.
  for (const auto& caso : casos) {
    TEvtCdBenIn inicio(m_componente.get());
    PreencheInicio(inicio);
    inicio.infoBenInicio.infoBenTermino() = {QDate(2024, 8, 31), caso.motivo};
    EXPECT_EQ(Gera(inicio).contains("<infoBenTermino>"), caso.noInicio) << MotCessBenefToStr(caso.motivo).toStdString();

    TEvtCdBenTerm termino(m_componente.get());
    termino.infoBenTermino.dtTermBeneficio = QDate(2024, 8, 31);
    termino.infoBenTermino.mtvTermino = caso.motivo;
    EXPECT_TRUE(Gera(termino).contains("<mtvTermino>" + MotCessBenefToStr(caso.motivo) + "</mtvTermino>"));
  }
}

// What the INI texts leave out: S-2416's optional groups are made but not
// written, S-2405 without an address writes an empty Brazilian one, a first
// dependant without a name ends the list, and the hundredth is past the
// list's 99 sections.
TEST_F(Beneficios, LeituraDoINI) {
  TEvtCdBenAlt alteracao(m_componente.get());
  alteracao.LeINI(Cabecalho("evtCdBenAlt") +
                  "[ideBeneficio]\ncpfBenef=12345678909\nnrBeneficio=12345678901234567890\n"
                  "[infoBenAlteracao]\ndtAltBeneficio=01/08/2024\n"
                  "[dadosBeneficio]\ntpBeneficio=0101\ntpPlanRP=1\n");
  EXPECT_TRUE(alteracao.infoBenAlteracao.dadosBeneficio.TemInfoPenMorte());
  EXPECT_TRUE(alteracao.infoBenAlteracao.dadosBeneficio.TemSuspensao());
  // indSuspensao is written although no section of the text gives it; only the two groups checked
  // above stay out.
  EXPECT_EQ(Filhos(alteracao.XML(), u"dadosBeneficio"), "tpBeneficio tpPlanRP indSuspensao");

  const QByteArray dados = Cabecalho("evtCdBenefAlt") +
                           "[ideBenef]\ncpfBenef=12345678909\n[alteracao]\ndtAlteracao=15/07/2024\n"
                           "[dadosBenef]\nnmBenefic=MARIA SOUZA\nsexo=F\nracaCor=1\n";
  TEvtCdBenefAlt semEndereco(m_componente.get());
  EXPECT_ANY_THROW(semEndereco.LeINI(dados + "[dependente01]\ntpDep=03\n")) << "o endereço vazio não passa no esquema";
  // The XML can still be read after the exception because it was generated before validation
  // refused it.
  EXPECT_EQ(Filhos(semEndereco.XML(), u"endereco"), "brasil");
  EXPECT_EQ(semEndereco.alteracao.dadosBenef.dependente.Count(), 0);

  QByteArray cem = Cabecalho("evtCdBenefIn") +
                   "[beneficiario]\ncpfBenef=12345678909\nnmBenefic=MARIA SOUZA\ndtNascto=10/05/1950\n"
                   "dtInicio=01/07/2024\nracaCor=1\n"
                   "[enderecoBrasil]\ntpLograd=R\ndscLograd=RUA A\nnrLograd=1\ncep=01001000\ncodMunic=3550308\nuf=SP\n";
  // The section number is padded to two digits and the name's is not: 1 gives [dependente01] with
  // DEPENDENTE 1, while 100 already needs three digits and falls outside the two-digit sections.
  for (int n = 1; n <= 100; ++n)
    cem += QStringLiteral("[dependente%1]\nnmDep=DEPENDENTE %2\ndtNascto=01/01/2010\ndepIRRF=N\n")
               .arg(n, 2, 10, QLatin1Char('0'))
               .arg(n)
               .toUtf8();
  TEvtCdBenefIn muitos(m_componente.get());
  // The text is read without the fixture's Gera, so the version has to be set by hand, and before
  // LeINI, which generates the XML itself.
  m_componente->Configuracoes().Geral().VersaoDF = V::veS01_02_00;
  muitos.LeINI(QString::fromUtf8(cem));
  EXPECT_EQ(muitos.beneficiario.dependente.Count(), 99);
  EXPECT_EQ(muitos.Gerador.ListaDeAlertas.filter("[dependente] passa de 99").size(), 1);
  // The sections give neither tpDep nor incTrab, and the two absences are kept differently: the
  // kind stays marked as not informed, while the yes/no field becomes N.
  EXPECT_EQ(muitos.beneficiario.dependente.Item(0).tpDep, tpTpDep::vNaoInformado);
  EXPECT_EQ(muitos.beneficiario.dependente.Item(0).incTrab, tpSimNao::vN);
}
