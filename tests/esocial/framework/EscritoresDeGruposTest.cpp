#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "PKIDeTeste.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/eSocialEvento.h"

namespace {

// One writer called on a fresh event of the layout and employer kind given:
// the XML it wrote and its alerts.
struct TEscrita {
  QString xml;
  QStringList alertas;
};

TEscrita Escreve(TVersaoeSocial versao, const std::function<void(TeSocialEvento&)>& escreve,
                 TEmpregador empregador = TEmpregador::tePessoaJuridica) {
  TComponenteeSocial componente;
  componente.Configuracoes().Geral().TipoEmpregador = empregador;
  TeSocialEvento evento(&componente);
  evento.VersaoDF = versao;
  escreve(evento);
  return {evento.Gerador.ArquivoFormatoXML, evento.Gerador.ListaDeAlertas};
}

QDate Dia(int ano, int mes, int dia) { return QDate(ano, mes, dia); }

// The writers' rules that decide what a document holds, one case a row.
TEST(EscritoresDeGrupos, GruposComoOLeiauteManda) {
  using V = TVersaoeSocial;
  struct Caso {
    const char* caso;
    V versao;
    std::function<void(TeSocialEvento&)> escreve;
    QStringList contem;
    QStringList naoContem;
    TEmpregador empregador = TEmpregador::tePessoaJuridica;
  };
  const Caso casos[] = {
      {"CNPJ de 14 dígitos: a raiz",
       V::veS01_02_00,
       [](TeSocialEvento& e) {
         TIdeEmpregador i;
         i.tpInsc = tpTpInsc::v1;
         i.nrInsc = "12.345.678/0001-95";
         e.GeraIdeEmpregador(i);
       },
       {"<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"},
       {}},
      {"pessoa física: o CPF inteiro",
       V::veS01_02_00,
       [](TeSocialEvento& e) {
         TIdeEmpregador i;
         i.tpInsc = tpTpInsc::v2;
         i.nrInsc = "12345678909";
         e.GeraIdeEmpregador(i);
       },
       {"<ideEmpregador><tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc></ideEmpregador>"},
       {},
       TEmpregador::tePessoaFisica},
      {"retificação sem o indicador ainda leva o recibo",
       V::veS01_02_00,
       [](TeSocialEvento& e) {
         TIdeEvento2 i;
         i.indRetif = tpIndRetif::v2;
         i.nrRecibo = "1.2.3";
         i.verProc = "B";
         e.GeraIdeEvento2(i, true, false);
       },
       {"<ideEvento><nrRecibo>1.2.3</nrRecibo><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>B</verProc></ideEvento>"},
       {"indRetif"}},
      {"residência no Brasil com a marca de estrangeiro",
       V::veS01_02_00,
       [](TeSocialEvento& e) {
         TEndereco endereco;
         endereco.exterior.paisResid = "105";
         endereco.brasil.dscLograd = "Rua A";
         e.GeraEndereco(endereco, true);
       },
       {"<endereco><brasil>", "<dscLograd>Rua A</dscLograd>"},
       {"exterior"}},
      {"só a CNH",
       V::ve02_05_00,
       [](TeSocialEvento& e) {
         TDocumentos d;
         d.CNH.nrRegCnh = "123";
         d.CNH.ufCnh = "SP";
         d.CNH.dtValid = Dia(2030, 1, 1);
         e.GeraDocumentos(d);
         TDocumentos vazio;
         e.GeraDocumentos(vazio);
       },
       {"<documentos><CNH><nrRegCnh>123</nrRegCnh><ufCnh>SP</ufCnh><dtValid>2030-01-01</dtValid>"
        "<categoriaCnh>A</categoriaCnh></CNH></documentos>"},
       {"CTPS", "<RG>"}},
      {"alteração contratual: o vínculo só com o regime previdenciário",
       V::veS01_02_00,
       [](TeSocialEvento& e) {
         TVinculo v;
         v.matricula = "001";
         v.tpRegPrev = tpTpRegPrev::v4;
         v.infoRegimeTrab.infoCeletista.cnpjSindCategProf = "11222333000181";
         e.GeraVinculo(v, 3);
       },
       {"<vinculo><tpRegPrev>4</tpRegPrev></vinculo>"},
       {}},
      {"jornada 2 não leva o horário contratual",
       V::veS01_02_00,
       [](TeSocialEvento& e) {
         TInfoContrato c;
         c.codCateg = 101;
         c.horContratual.dscJorn = "oito horas";
         TInfoRegimeTrab r;
         r.infoCeletista.cnpjSindCategProf = "11222333000181";
         r.infoCeletista.tpRegJor = tpTpRegJor::v2;
         e.GeraInfoContrato(c, 2, r);
       },
       {"<codCateg>101</codCateg>"},
       {"horContratual"}},
      {"treinamentos: só os códigos do grupo",
       V::veS01_02_00,
       [](TeSocialEvento& e) {
         TInfoContrato c;
         for (int codigo : {1006, 2000, 3719}) c.treiCap().Novo().codTreiCap = codigo;
         e.GeraInfoContrato(c, 2, TInfoRegimeTrab());
       },
       {"<treiCap><codTreiCap>1006</codTreiCap></treiCap><treiCap><codTreiCap>3719</codTreiCap></treiCap>"},
       {"2000"}},
      {"nota fiscal em atributos, aspas escapadas",
       V::ve02_05_00,
       [](TeSocialEvento& e) {
         TNfsColecao notas;
         TNfsItem& n = notas.Novo();
         n.serie = "A\"1";
         n.nrDocto = "123";
         n.dtEmisNF = Dia(2020, 5, 4);
         n.vlrBruto = *TNumeroDecimal::DeTexto(u"1234.5");
         e.GeraNfs(notas);
       },
       {"<nfs serie=\"A&quot;1\" nrDocto=\"123\" dtEmisNF=\"2020-05-04\" vlrBruto=\"1234.50\" vrCPDescPR=\"0.00\" "
        "vrRatDescPR=\"0.00\" vrSenarDesc=\"0.00\"></nfs>"},
       {}},
      {"quarentena até S-1.0",
       V::veS01_00_00,
       [](TeSocialEvento& e) {
         TQuarentena q;
         q.dtFimQuar = Dia(2024, 6, 1);
         e.GeraQuarentena(q);
       },
       {"<quarentena><dtFimQuar>2024-06-01</dtFimQuar></quarentena>"},
       {}},
      {"sem quarentena a partir de S-1.1",
       V::veS01_01_00,
       [](TeSocialEvento& e) {
         TQuarentena q;
         q.dtFimQuar = Dia(2024, 6, 1);
         e.GeraQuarentena(q);
       },
       {},
       {"quarentena"}},
      {"alíquotas sem processo, fora de obra e sem FAP: nada",
       V::veS01_02_00,
       [](TeSocialEvento& e) {
         TIdeEmpregador i;
         i.tpInsc = tpTpInsc::v1;
         e.GeraAliqGilRat(i, tpTpInsc::v1, "aliqGilrat", TAliqGilRat());
       },
       {},
       {"aliqGilrat"}},
      {"alíquotas com processo do RAT",
       V::veS01_02_00,
       [](TeSocialEvento& e) {
         TIdeEmpregador i;
         i.tpInsc = tpTpInsc::v1;
         TAliqGilRat a;
         a.aliqRat = tpAliqRat::v2;
         a.procAdmJudRat().nrProc = "12345678901234567";
         e.GeraAliqGilRat(i, tpTpInsc::v1, "aliqGilrat", a);
       },
       {"<aliqGilrat><aliqRat>2</aliqRat><procAdmJudRat><tpProc>1</tpProc><nrProc>12345678901234567</nrProc>"
        "</procAdmJudRat></aliqGilrat>"},
       {"fap"}},
      {"alíquotas de uma obra: o FAP",
       V::veS01_02_00,
       [](TeSocialEvento& e) {
         TIdeEmpregador i;
         i.tpInsc = tpTpInsc::v1;
         TAliqGilRat a;
         a.fap = *TNumeroDecimal::DeTexto(u"1.2345");
         e.GeraAliqGilRat(i, tpTpInsc::v4, "aliqGilrat", a);
       },
       {"<aliqGilrat><fap>1.2345</fap></aliqGilrat>"},
       {"aliqRat"}},
      {"alíquotas em 2.5: sempre, com o ajuste",
       V::ve02_05_00,
       [](TeSocialEvento& e) {
         TIdeEmpregador i;
         i.tpInsc = tpTpInsc::v1;
         TAliqGilRat a;
         a.aliqRatAjust = *TNumeroDecimal::DeTexto(u"2.5");
         e.GeraAliqGilRat(i, tpTpInsc::v1, "aliqGilrat", a);
       },
       {"<aliqGilrat><aliqRat>1</aliqRat><aliqRatAjust>2.5000</aliqRatAjust></aliqGilrat>"},
       {"fap"}},
  };
  for (const Caso& caso : casos) {
    const TEscrita escrita = Escreve(caso.versao, caso.escreve, caso.empregador);
    for (const QString& trecho : caso.contem)
      EXPECT_TRUE(escrita.xml.contains(trecho)) << caso.caso << "\n" << escrita.xml.toStdString();
    for (const QString& trecho : caso.naoContem)
      EXPECT_FALSE(escrita.xml.contains(trecho)) << caso.caso << "\n" << escrita.xml.toStdString();
    if (caso.contem.isEmpty()) {
      EXPECT_TRUE(escrita.xml.isEmpty()) << caso.caso << "\n" << escrita.xml.toStdString();
    }
  }
}

// A list longer than the layout allows is written whole, with one alert.
TEST(EscritoresDeGrupos, ListaAcimaDoMaximoAvisaUmaVez) {
  const TEscrita escrita = Escreve(TVersaoeSocial::veS01_02_00, [](TeSocialEvento& e) {
    TDependenteCollection dependentes;
    for (int i = 0; i < 100; ++i) dependentes.Novo().nmDep = QStringLiteral("Filho %1").arg(i);
    e.GeraDependente(dependentes);
  });
  EXPECT_EQ(escrita.xml.count("<dependente>"), 100);
  EXPECT_TRUE(escrita.xml.contains("<nmDep>Filho 99</nmDep>"));
  const QStringList maximo = escrita.alertas.filter("Número de ocorrências");
  ASSERT_EQ(maximo.size(), 1) << escrita.alertas.join('\n').toStdString();
  EXPECT_EQ(maximo.first(),
            "TAG: ID:/dependente(Lista de Dependentes) - Número de ocorrências maior que o máximo permitido - Máximo "
            "99.");
}

// A journey type of another layout is written, with its warning.
TEST(EscritoresDeGrupos, JornadaDeOutroLeiauteAvisa) {
  const TEscrita escrita = Escreve(TVersaoeSocial::veS01_00_00, [](TeSocialEvento& e) {
    THorContratual h;
    h.tpJornada = tpTpJornada::v1;
    h.dscJorn = "livre";
    e.GeraHorContratual(h);
  });
  EXPECT_TRUE(escrita.xml.contains("<tpJornada>1</tpJornada>"));
  EXPECT_TRUE(escrita.alertas.contains(
      "TAG:<horContratual> ID:/tpJornada() - Atenção! Tipo de Jornada não existe na versão veS01_00_00."))
      << escrita.alertas.join('\n').toStdString();
}

// An admission of layout S-1.2 made of the shared writers alone: built,
// signed with the test certificate and valid against the government's schema.
class TAdmissaoDeTeste : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregador ideEmpregador;
  TTrabalhador trabalhador;
  TVinculo vinculo;

  bool GeraXML() override {
    return MontaXML(
        QStringLiteral("evtAdmissao"), ideEmpregador, [this] { GeraIdeEvento2(ideEvento); },
        [this] {
          GeraTrabalhador(trabalhador, 1, vinculo.infoContrato.codCateg, 2, QStringLiteral("trabalhador"));
          GeraVinculo(vinculo, 2);
        });
  }
};

TEST(EscritoresDeGrupos, AdmissaoDosEscritoresAssinadaEValida) {
  TComponenteeSocial componente;
  componente.Configuracoes().Geral().VersaoDF = TVersaoeSocial::veS01_02_00;
  componente.Configuracoes().Certificados().SetArquivoPFX(ArquivoDaPKI("cliente.pfx"));
  componente.Configuracoes().Certificados().SetSenha(SenhaDaPKI());

  TAdmissaoDeTeste admissao(&componente);
  admissao.ideEvento.verProc = "Brisca 8.0";
  admissao.ideEmpregador.tpInsc = tpTpInsc::v1;
  admissao.ideEmpregador.nrInsc = "12345678000195";
  TTrabalhador& t = admissao.trabalhador;
  t.cpfTrab = "12345678909";
  t.nmTrab = "Maria da Conceição";
  t.sexo = "F";
  t.racaCor = 1;
  t.estCiv = 1;
  t.grauInstr = "07";
  t.nascimento.dtNascto = Dia(1990, 5, 10);
  t.nascimento.paisNascto = "105";
  t.nascimento.paisNac = "105";
  t.endereco.brasil = {"R", "Rua das Flores", "10", "", "Centro", "01001000", 3550308, "SP"};
  t.infoDeficiencia = {tpSimNao::vN, tpSimNao::vN, tpSimNao::vN, tpSimNao::vN, tpSimNao::vN, tpSimNao::vN, {}, {}};
  TDependenteCollectionItem& filho = t.dependente.Novo();
  filho.tpDep = tpTpDep::v03;
  filho.nmDep = "João";
  filho.dtNascto = Dia(2015, 1, 1);
  filho.depIRRF = tpSimNao::vS;
  filho.depSF = tpSimNao::vN;
  filho.incTrab = tpSimNao::vN;
  t.contato.fonePrinc = "11999999999";
  t.contato.emailPrinc = "maria@exemplo.com.br";

  TVinculo& v = admissao.vinculo;
  v.matricula = "001.00012-3";
  v.tpRegTrab = tpTpRegTrab::v1;
  v.tpRegPrev = tpTpRegPrev::v1;
  v.cadIni = tpSimNao::vN;
  TInfoCeletista& clt = v.infoRegimeTrab.infoCeletista;
  clt.dtAdm = Dia(2024, 3, 1);
  clt.tpRegJor = tpTpRegJor::v1;
  clt.natAtividade = tpNatAtividade::v1;
  clt.dtBase = 5;
  clt.cnpjSindCategProf = "11222333000181";
  clt.FGTS.dtOpcFGTS = Dia(2024, 3, 1);
  TInfoContrato& c = v.infoContrato;
  c.nmCargo = "Analista de Pessoal";
  c.CBOCargo = "252105";
  c.codCateg = 101;
  c.remuneracao.vrSalFx = *TNumeroDecimal::DeTexto(u"3500");
  c.remuneracao.undSalFixo = tpUndSalFixo::v5;
  c.localTrabalho.localTrabGeral = {tpTpInsc::v1, "12345678000195", ""};
  c.horContratual.qtdHrsSem = *TNumeroDecimal::DeTexto(u"44");
  c.horContratual.tpJornada = tpTpJornada::v2;
  c.horContratual.horNoturno = tpSimNao::vN;
  c.horContratual.dscJorn = "Segunda a sexta, das 8h às 17h";
  c.treiCap().Novo().codTreiCap = 3701;

  ASSERT_TRUE(admissao.GeraXML());
  EXPECT_TRUE(admissao.Gerador.ListaDeAlertas.isEmpty()) << admissao.Gerador.ListaDeAlertas.join('\n').toStdString();
  EXPECT_TRUE(admissao.XML().startsWith(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmissao/"
      "v_S_01_02_00\"><evtAdmissao Id=\"" +
      admissao.Id + "\"><ideEvento><indRetif>1</indRetif>"));
  ASSERT_NO_THROW(admissao.AssinaEValida(admissao.XML())) << admissao.ErroValidacaoCompleto.toStdString();
  EXPECT_TRUE(admissao.ProntoParaEnvio());

  QTemporaryDir pasta;
  const QString arquivo = admissao.SalvaEmArquivo(pasta.filePath("admissao"));
  const TSaidaDoComando xmlsec = RodaComando("xmlsec1", {"--verify", "--trusted-pem", ArquivoDaPKI("ca.pem"), arquivo});
  EXPECT_EQ(xmlsec.status, 0) << xmlsec.erros.toStdString();
  const TSaidaDoComando xmllint = RodaComando(
      "xmllint", {"--noout", "--nonet", "--schema", PastaDosEsquemas() + "evtAdmissao-v_S_01_02_00.xsd", arquivo});
  EXPECT_EQ(xmllint.status, 0) << xmllint.erros.toStdString();
}

}  // namespace
