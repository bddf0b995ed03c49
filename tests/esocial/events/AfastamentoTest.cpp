#include "CargaDeTeste.h"
#include "esocial/events/EvtAdmPrelim.h"
#include "esocial/events/EvtAfastTemp.h"
#include "esocial/events/EvtCessao.h"
#include "esocial/framework/TabelasDeCodigoseSocial.h"

// The layout gates of the preliminary admission, the leave and the
// assignment, and what the leave's INI reader keeps.
using namespace s2230;
using V = TVersaoeSocial;

namespace {

void PreencheAfastamento(TEvtAfastTemp& e, tpCodMotAfast motivo, int atestados) {
  e.ideEvento.verProc = "Brisca 8.0";
  e.ideEmpregador.nrInsc = "12345678";
  e.ideVinculo = {"12345678909", "12345678901", "001.00012-3", 0};
  TiniAfastamento& i = e.infoAfastamento.iniAfastamento;
  i.dtIniAfast = QDate(2024, 6, 10);
  i.codMotAfast = motivo;
  i.perAquis.dtInicio = QDate(2023, 3, 1);
  i.infoMandElet.cnpjMandElet = "11222333000181";
  for (int n = 0; n < atestados; ++n) {
    TinfoAtestadoItem& a = i.infoAtestado().Novo();
    a.codCID = "J11";
    a.qtdDiasAfast = 3;
    a.emitente() = {"CARLOS MEDICO", tpIdeOC::v1, "123456", "SP"};
  }
}

class Afastamento : public ComponenteDeTeste {};

}  // namespace

TEST_F(Afastamento, AdmissaoPreliminarPorLeiaute) {
  const struct {
    V versao;
    tpNatAtividade natAtividade;
    const char* cboCargo;
    const char* ideEvento;
    const char* infoRegPrelim;
  } casos[] = {
      {V::ve02_05_00, tpNatAtividade::v1, "411010", "tpAmb procEmi verProc", "cpfTrab dtNascto dtAdm"},
      {V::veS01_00_00, tpNatAtividade::v0, "", "indRetif tpAmb procEmi verProc",
       "cpfTrab dtNascto dtAdm matricula codCateg"},
      {V::veS01_02_00, tpNatAtividade::v2, "411010", "indRetif tpAmb procEmi verProc",
       "cpfTrab dtNascto dtAdm matricula codCateg natAtividade infoRegCTPS"},
  };
  for (const auto& caso : casos) {
    TEvtAdmPrelim e(m_componente.get());
    e.ideEmpregador.nrInsc = "12345678";
    e.infoRegPrelim.cpfTrab = "12345678909";
    e.infoRegPrelim.dtNascto = QDate(1990, 5, 10);
    e.infoRegPrelim.dtAdm = QDate(2024, 7, 1);
    e.infoRegPrelim.codCateg = 101;
    e.infoRegPrelim.natAtividade = caso.natAtividade;
    e.infoRegPrelim.infoRegCTPS.CBOCargo = caso.cboCargo;
    const QString xml = Gera(caso.versao, e);
    EXPECT_EQ(Filhos(xml, u"ideEvento"), caso.ideEvento) << static_cast<int>(caso.versao);
    EXPECT_EQ(Filhos(xml, u"infoRegPrelim"), caso.infoRegPrelim) << static_cast<int>(caso.versao);
    // An empty registration is written empty, with the writer's alert.
    EXPECT_EQ(e.Gerador.ListaDeAlertas.filter("matricula").size(), caso.versao >= V::veS01_00_00 ? 1 : 0);
  }
}

// Certificates belong to layout 2.x and to accident, illness and (35) a
// leave for the same reason; the vacation period and an elected mandate to
// S-1.x. A relapse is asked of 01 and 03 alone, and a traffic accident only
// when it is one.
TEST_F(Afastamento, InicioPorLeiauteEMotivo) {
  const struct {
    V versao;
    tpCodMotAfast motivo;
    tpTpAcidTransito acidente;
    const char* filhos;
  } casos[] = {
      {V::ve02_05_00, tpCodMotAfast::v01, tpTpAcidTransito::v1,
       "dtIniAfast codMotAfast infoMesmoMtv tpAcidTransito infoAtestado infoAtestado"},
      {V::ve02_05_00, tpCodMotAfast::v03, tpTpAcidTransito::v4,
       "dtIniAfast codMotAfast infoMesmoMtv infoAtestado infoAtestado"},
      {V::ve02_05_00, tpCodMotAfast::v35, tpTpAcidTransito::v2, "dtIniAfast codMotAfast infoAtestado infoAtestado"},
      {V::ve02_05_00, tpCodMotAfast::v05, tpTpAcidTransito::v2, "dtIniAfast codMotAfast"},
      {V::veS01_00_00, tpCodMotAfast::v03, tpTpAcidTransito::v3,
       "dtIniAfast codMotAfast infoMesmoMtv tpAcidTransito perAquis infoMandElet"},
      {V::veS01_02_00, tpCodMotAfast::v03, tpTpAcidTransito::v4,
       "dtIniAfast codMotAfast infoMesmoMtv perAquis infoMandElet"},
  };
  for (const auto& caso : casos) {
    TEvtAfastTemp e(m_componente.get());
    PreencheAfastamento(e, caso.motivo, 2);
    e.infoAfastamento.iniAfastamento.tpAcidTransito = caso.acidente;
    const QString xml = Gera(caso.versao, e);
    EXPECT_EQ(Filhos(xml, u"iniAfastamento"), caso.filhos) << xml.toStdString();
    if (xml.contains("<infoAtestado>")) {
      EXPECT_TRUE(xml.contains("<emitente><nmEmit>CARLOS MEDICO</nmEmit><ideOC>1</ideOC><nrOc>123456</nrOc>"
                               "<ufOC>SP</ufOC></emitente>"));
    }
  }

  // Ten certificates are all written, with one alert past the nine allowed.
  TEvtAfastTemp dez(m_componente.get());
  PreencheAfastamento(dez, tpCodMotAfast::v01, 10);
  EXPECT_EQ(Gera(V::ve02_05_00, dez).count("<infoAtestado>"), 10);
  EXPECT_EQ(dez.Gerador.ListaDeAlertas.filter("Máximo 9").size(), 1);

  // Without a start, a rectification or an end the group stays empty.
  TEvtAfastTemp vazio(m_componente.get());
  EXPECT_EQ(Filhos(Gera(V::veS01_02_00, vazio), u"infoAfastamento"), "");
}

// Every reason of Table 18 goes out as the text gave it, and the INI reads
// certificates one digit wide: nine of ten sections, with an alert, kept
// even though S-1.2 does not send them.
TEST_F(Afastamento, LeituraDoINI) {
  for (const char* codigo : CodigoseSocial::kCodigosCodMotAfast) {
    TEvtAfastTemp e(m_componente.get());
    e.LeINI("[evtAfastTemp]\nId=" + IdDeTeste(1) +
            "\n[ideEvento]\nverProc=Brisca 8.0\n[ideEmpregador]\nnrInsc=12345678\n"
            "[ideVinculo]\ncpfTrab=12345678909\nmatricula=001.00012-3\n"
            "[iniAfastamento]\ndtIniAfast=10/06/2024\ncodMotAfast=" +
            codigo + "\n");
    EXPECT_TRUE(e.XML().contains(QStringLiteral("<codMotAfast>%1</codMotAfast>").arg(codigo))) << codigo;
  }

  QByteArray ini = "[evtAfastTemp]\nId=" + IdDeTeste(2) +
                   "\n[ideEvento]\nverProc=Brisca 8.0\n[ideEmpregador]\nnrInsc=12345678\n"
                   "[ideVinculo]\ncpfTrab=12345678909\nmatricula=001.00012-3\n"
                   "[iniAfastamento]\ndtIniAfast=10/06/2024\ncodMotAfast=03\n";
  for (int n = 1; n <= 10; ++n)
    ini += QStringLiteral("[infoAtestado%1]\ncodCID=J1%1\nqtdDiasAfast=%1\n[emitente%1]\nnmEmit=MEDICO %1\n")
               .arg(n)
               .toUtf8();
  TEvtAfastTemp e(m_componente.get());
  e.LeINI(QString::fromUtf8(ini));
  const TiniAfastamento& inicio = e.infoAfastamento.iniAfastamento;
  ASSERT_TRUE(inicio.TemInfoAtestado());
  ASSERT_EQ(inicio.infoAtestadoCriado()->Count(), 9);
  EXPECT_EQ(inicio.infoAtestadoCriado()->Item(8).codCID, "J19");
  EXPECT_EQ(inicio.infoAtestadoCriado()->Item(8).qtdDiasAfast, 9);
  EXPECT_EQ(e.Gerador.ListaDeAlertas.filter("[emitente] passa de 9").size(), 1);
  EXPECT_FALSE(e.XML().contains("infoAtestado"));

  // A certificate section without its issuer's section is no certificate.
  TEvtAfastTemp semEmitente(m_componente.get());
  semEmitente.LeINI(QString::fromUtf8(ini.left(ini.indexOf("[infoAtestado1]")) +
                                      "[infoAtestado1]\ncodCID=J11\n[emitente2]\nnmEmit=MEDICO\n"));
  EXPECT_FALSE(semEmitente.infoAfastamento.iniAfastamento.TemInfoAtestado());
}

// Groups created without their dates leave the assignment empty.
TEST_F(Afastamento, CessaoSemDatas) {
  TEvtCessao e(m_componente.get());
  e.infoCessao.iniCessao().cnpjCess = "11222333000181";
  e.infoCessao.fimCessao();
  e.ideVinculo = {"12345678909", "12345678901", "001.00012-3", 101};
  const QString xml = Gera(V::ve02_05_00, e);
  EXPECT_EQ(Filhos(xml, u"infoCessao"), "");
  EXPECT_EQ(Filhos(xml, u"ideVinculo"), "cpfTrab matricula");
}
