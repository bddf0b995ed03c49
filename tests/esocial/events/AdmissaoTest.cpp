#include "EventosDeTeste.h"
#include "esocial/events/NaoPeriodicos.h"
#include "esocial/framework/Eventos.h"

namespace {

class Admissao : public ComponenteDeTeste {
 protected:
  TNaoPeriodicos& Container() { return static_cast<TNaoPeriodicos&>(m_componente->Eventos().NaoPeriodicos()); }
  TEvtAdmissao& Novo() { return Container().S2200().Novo().evtAdmissao(); }
  void Versao(TVersaoeSocial versao) { m_componente->Configuracoes().Geral().VersaoDF = versao; }
  // An admission read from INI, built, signed and validated.
  TEvtAdmissao& DoINI(const QByteArray& ini) {
    TEvtAdmissao& evento = Novo();
    evento.LeINI(QString::fromUtf8(ini));
    return evento;
  }
};

// The smallest admission the reader takes: the sections every S-2200 has.
const QByteArray kMinima =
    "[evtAdmissao]\nId=" + IdDeTeste(40) +
    "\n[ideEvento]\nverProc=Brisca\n[ideEmpregador]\nnrInsc=12345678\n"
    "[trabalhador]\ncpfTrab=12345678909\nnmTrab=ANA\nsexo=F\n[nascimento]\ndtNascto=01/01/1990\npaisNascto=105\n"
    "paisNac=105\n[enderecoBrasil]\ntpLograd=R\ndscLograd=RUA A\nnrLograd=1\ncep=01001000\ncodMunic=3550308\n"
    "[vinculo]\nmatricula=M1\n[infoCeletista]\ndtAdm=01/06/2024\ntpRegJor=2\ncnpjSindCategProf=12345678000195\n"
    "[infoContrato]\ncodCateg=101\n"
    "[localTrabGeral]\ntpInsc=1\nnrInsc=12345678000195\n";

}  // namespace

TEST_F(Admissao, INIMinimoTomaOsPadroes) {
  TEvtAdmissao& e = DoINI(kMinima);
  EXPECT_EQ(e.ideEvento.indRetif, tpIndRetif::v1);
  EXPECT_EQ(e.ideEvento.procEmi, tpProcEmi::v1);
  EXPECT_EQ(e.ideEmpregador.tpInsc, tpTpInsc::v1);
  EXPECT_EQ(e.trabalhador.racaCor, 1);
  EXPECT_EQ(e.trabalhador.estCiv, 1);
  EXPECT_EQ(e.trabalhador.grauInstr, "01");
  EXPECT_EQ(e.trabalhador.indPriEmpr, tpSimNao::vS);
  EXPECT_EQ(e.vinculo.tpRegTrab, tpTpRegTrab::v1);
  EXPECT_EQ(e.vinculo.tpRegPrev, tpTpRegPrev::v1);
  EXPECT_EQ(e.vinculo.cadIni, tpSimNao::vS);
  EXPECT_EQ(e.vinculo.infoContrato.duracao.tpContr, tpTpContr::v1);
  EXPECT_EQ(e.vinculo.infoContrato.duracao.clauAssec, tpSimNao::vS);
  EXPECT_EQ(e.Id, QString::fromLatin1(IdDeTeste(40)));
  EXPECT_TRUE(e.ProntoParaEnvio());
  EXPECT_FALSE(e.XML().contains("infoDeficiencia"));
}

// The lists of the INI: numbered sections at their widths, up to the first
// missing, empty or "FIM" one.
TEST_F(Admissao, ListasDoINI) {
  struct Caso {
    const char* secoes;
    int dependentes;
    int filiacoes;
    int observacoes;
  };
  const Caso casos[] = {
      {"[dependente01]\nnmDep=AA\ntpDep=01\ndtNascto=01/01/2015\n[dependente02]\nnmDep=BB\ntpDep=01\ndtNascto=01/01/2015\n[dependente04]\nnmDep=DD\ntpDep=01\ndtNascto=01/01/2015\n", 2,
       0, 0},
      {"[dependente01]\nnmDep=AA\ntpDep=01\ndtNascto=01/01/2015\n[dependente02]\nnmDep=FIM\n[dependente03]\nnmDep=CC\ntpDep=01\ndtNascto=01/01/2015\n", 1, 0, 0},
      {"[filiacaoSindical1]\ncnpjSindTrab=11111111000191\n[filiacaoSindical2]\ncnpjSindTrab=22222222000191\n", 0,
       2, 0},
      {"[filiacaoSindical01]\ncnpjSindTrab=11111111000191\n", 0, 0, 0},
      {"[observacoes01]\nobservacao=UM\n[observacoes02]\nobservacao=DOIS\n[observacoes3]\nobservacao=TRES\n", 0, 0, 2},
  };
  int n = 41;
  for (const Caso& caso : casos) {
    QByteArray ini = kMinima + caso.secoes;
    ini.replace(IdDeTeste(40), IdDeTeste(++n));
    TEvtAdmissao& e = DoINI(ini);
    EXPECT_EQ(e.trabalhador.dependente.Count(), caso.dependentes) << caso.secoes;
    EXPECT_EQ(e.vinculo.infoContrato.filiacaoSindical.Count(), caso.filiacoes) << caso.secoes;
    EXPECT_EQ(e.vinculo.infoContrato.observacoes.Count(), caso.observacoes) << caso.secoes;
  }
}

TEST_F(Admissao, GruposOpcionaisDoINI) {
  // A driving licence without its category is of category A.
  TEvtAdmissao& cnh = DoINI(kMinima + "[CNH]\nnrRegCnh=123456789\n[contato]\nemailPrinc=ana@exemplo.com.br\n");
  EXPECT_EQ(cnh.trabalhador.documentos.CNH.nrRegCnh, "123456789");
  EXPECT_EQ(cnh.trabalhador.documentos.CNH.categoriaCnh, tpCategoriaCnh::vA);
  EXPECT_EQ(cnh.trabalhador.contato.emailPrinc, "ana@exemplo.com.br");
  EXPECT_TRUE(cnh.trabalhador.contato.foneAlternat.isEmpty());

  // From S-1.2 a directly hired apprentice names the qualifying entity only.
  QByteArray aprendiz = kMinima + "[aprend]\nindAprend=1\ncnpjEntQual=11222333000181\n";
  aprendiz.replace(IdDeTeste(40), IdDeTeste(50));
  TEvtAdmissao& direto = DoINI(aprendiz);
  EXPECT_EQ(direto.vinculo.infoRegimeTrab.infoCeletista.aprend.cnpjEntQual, "11222333000181");
  EXPECT_TRUE(direto.XML().contains("<aprend><indAprend>1</indAprend><cnpjEntQual>11222333000181</cnpjEntQual>"));
  // Hired through an entity (indAprend 2), the inscription decides.
  aprendiz.replace("indAprend=1", "indAprend=2").replace(IdDeTeste(50), IdDeTeste(51));
  EXPECT_TRUE(DoINI(aprendiz).vinculo.infoRegimeTrab.infoCeletista.aprend.cnpjEntQual.isEmpty());
}

TEST_F(Admissao, ValoresRecusadosNaoDeixamEvento) {
  struct Caso {
    const char* troca;
    const char* por;
    const char* erro;
  };
  const Caso casos[] = {
      {"[vinculo]\n", "[treiCap01]\ncodTreiCap=abc\n[vinculo]\n", "INI: valor inválido em [treiCap01] codTreiCap=abc"},
      {"codCateg=101", "codCateg=101\n[remuneracao]\nvrSalFx=1.2.3\nundSalFixo=5",
       "INI: valor inválido em [remuneracao] vrSalFx=1.2.3"},
      {"dtNascto=01/01/1990", "dtNascto=31/02/1990", "INI: data inválida em [nascimento] dtNascto=31/02/1990"},
  };
  for (const Caso& caso : casos) {
    const QString arquivo = Grava("ruim.ini", QByteArray(kMinima).replace(caso.troca, caso.por));
    EXPECT_EQ(TextoDoErroDFe([&] { m_componente->Eventos().CarregaArquivoINI(arquivo); }), caso.erro);
    EXPECT_EQ(m_componente->Eventos().Count(), 0);
  }
  EXPECT_TRUE(Salvos().isEmpty());
}

// What the layouts before S-1.0 carry and S-1.2 leaves out.
TEST_F(Admissao, PortasDoLeiaute) {
  auto preenche = [](TEvtAdmissao& e) {
    e.ideEmpregador.nrInsc = "12345678";
    e.trabalhador.cpfTrab = "12345678909";
    e.trabalhador.nisTrab = "12345678901";
    e.trabalhador.nascimento.nmMae = "MAE";
    e.trabalhador.documentos.CTPS.nrCtps = "123";
    e.trabalhador.aposentadoria.trabAposent = tpSimNao::vS;
    e.trabalhador.contato.foneAlternat = "1133334444";
    e.vinculo.cadIni = tpSimNao::vN;
  };
  Versao(TVersaoeSocial::ve02_05_00);
  TEvtAdmissao& antigo = Novo();
  preenche(antigo);
  antigo.GeraXML();
  for (const char* trecho : {"<nisTrab>", "<indPriEmpr>", "<nmMae>", "<documentos>", "<aposentadoria>",
                             "<foneAlternat>", "<trabEstrangeiro>"})
    EXPECT_EQ(antigo.XML().contains(trecho), QByteArray(trecho) != "<trabEstrangeiro>") << trecho;
  antigo.vinculo.cadIni = tpSimNao::vS;
  antigo.GeraXML();
  EXPECT_FALSE(antigo.XML().contains("<indPriEmpr>"));

  Versao(TVersaoeSocial::veS01_02_00);
  TEvtAdmissao& novo = Novo();
  preenche(novo);
  novo.trabalhador.trabImig.condIng = tpCondIng::v1;
  novo.GeraXML();
  for (const char* trecho : {"<nisTrab>", "<indPriEmpr>", "<nmMae>", "<documentos>", "<aposentadoria>",
                             "<foneAlternat>"})
    EXPECT_FALSE(novo.XML().contains(trecho)) << trecho;
  EXPECT_TRUE(novo.XML().contains("<trabImig>"));

  // A second build keeps the Id of the first.
  const QString id = novo.Id;
  ASSERT_EQ(id.size(), 36);
  novo.GeraXML();
  EXPECT_EQ(novo.Id, id);
}

TEST_F(Admissao, CemDependentesUmAlerta) {
  TEvtAdmissao& e = Novo();
  e.ideEmpregador.nrInsc = "12345678";
  for (int i = 0; i < 100; ++i) e.trabalhador.dependente.Novo().nmDep = QStringLiteral("DEP %1").arg(i);
  e.GeraXML();
  EXPECT_EQ(e.XML().count("<dependente>"), 100);
  const QStringList alertas = e.Gerador.ListaDeAlertas.filter("Máximo 99");
  EXPECT_EQ(alertas.size(), 1) << e.Gerador.ListaDeAlertas.join('\n').toStdString();
}

// A worker without his union's CNPJ keeps his employment regime: the group
// goes out and the missing element is what the alert and the schema name.
TEST_F(Admissao, SemCnpjDoSindicatoOGrupoCeletistaFica) {
  m_componente->Eventos().AssinaAoCarregar = false;
  QByteArray ini = kMinima;
  ini.replace("cnpjSindCategProf=12345678000195\n", "");
  TEvtAdmissao& e = DoINI(ini);
  EXPECT_TRUE(e.XML().contains("<infoRegimeTrab><infoCeletista><dtAdm>2024-06-01</dtAdm>")) << e.XML().toStdString();
  EXPECT_EQ(e.Gerador.ListaDeAlertas.filter("cnpjSindCategProf").size(), 1)
      << e.Gerador.ListaDeAlertas.join('\n').toStdString();
}
