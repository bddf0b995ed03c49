#include "EventosDeTeste.h"
#include "esocial/events/EvtAdmissao.h"

namespace {

// Every group the writer knows, filled: what one layout leaves out the other
// writes.
void Preenche(TEvtAdmissao& e) {
  e.ideEvento.indRetif = tpIndRetif::v2;
  e.ideEvento.nrRecibo = "1.2.0000000000000000001";
  e.ideEvento.verProc = "Brisca & Cia <8.0>";
  e.ideEmpregador.nrInsc = "12345678";
  TTrabalhador& t = e.trabalhador;
  t.cpfTrab = "12345678909";
  t.nisTrab = "12345678901";
  t.nmTrab = "JOSÉ D'ÁVILA";
  t.sexo = "M";
  t.racaCor = 3;
  t.estCiv = 2;
  t.grauInstr = "07";
  t.indPriEmpr = tpSimNao::vN;
  t.nmSoc = "ZÉ";
  t.nascimento = {QDate(1980, 2, 29), 3550308, "SP", "105", "105", "MARIA", "JOAO"};
  t.documentos.CTPS = {"1234567", "001", "SP"};
  t.documentos.RG = {"123456", "SSP", QDate(2000, 1, 2)};
  t.documentos.CNH.nrRegCnh = "123456789";
  t.documentos.CNH.ufCnh = "RJ";
  t.documentos.CNH.dtValid = QDate(2030, 1, 1);
  t.documentos.CNH.categoriaCnh = tpCategoriaCnh::vAB;
  t.endereco.brasil = {"R", "RUA A", "10", "FUNDOS", "CENTRO", "01001000", 3550308, "SP"};
  t.trabEstrangeiro.dtChegada = QDate(2010, 5, 1);
  t.trabEstrangeiro.casadoBr = "N";
  t.trabEstrangeiro.filhosBr = "S";
  t.trabImig.condIng = tpCondIng::v2;
  t.trabImig.tmpResid = tpTmpResid::v1;
  t.infoDeficiencia.defVisual = tpSimNao::vS;
  t.infoDeficiencia.observacao = "BAIXA VISAO";
  TDependenteCollectionItem& d = t.dependente.Novo();
  d.tpDep = tpTpDep::v03;
  d.nmDep = "ANA";
  d.dtNascto = QDate(2015, 3, 4);
  d.cpfDep = "11144477735";
  d.sexoDep = "F";
  d.depSF = tpSimNao::vN;
  d.incTrab = tpSimNao::vN;
  d.descrDep = "ENTEADA";
  t.dependente.Novo() = {};
  t.dependente.Item(1).nmDep = "BIA";
  t.aposentadoria.trabAposent = tpSimNao::vS;
  t.contato = {"11999998888", "1133334444", "a@b.com.br", "c@d.com.br"};

  TVinculo& v = e.vinculo;
  v.matricula = "001.00012-3";
  v.nrRecInfPrelim = "9.9.99";
  v.cadIni = tpSimNao::vN;
  TInfoCeletista& c = v.infoRegimeTrab.infoCeletista;
  c.dtAdm = QDate(2024, 6, 1);
  c.nrProcTrab = "12345678901234567890";
  c.tpRegJor = tpTpRegJor::v1;
  c.dtBase = 5;
  c.cnpjSindCategProf = "12345678000195";
  c.matAnotJud = "MAT";
  c.FGTS.dtOpcFGTS = QDate(2024, 6, 1);
  c.trabTemporario.hipLeg = 2;
  c.trabTemporario.justContr = "PICO";
  c.trabTemporario.ideTomadorServ.nrInsc = "11222333000181";
  c.trabTemporario.ideEstabVinc.nrInsc = "11222333000181";
  c.trabTemporario.ideTrabSubstituido.Novo().cpfTrabSubst = "11144477735";
  c.aprend.indAprend = tpIndAprend::v2;
  c.aprend.nrInsc = "11222333000181";
  c.aprend.cnpjPrat = "22333444000181";
  TInfoContrato& k = v.infoContrato;
  k.codCargo = "C1";
  k.codFuncao = "F1";
  k.codCarreira = "K1";
  k.dtIngrCarr = QDate(2020, 1, 1);
  k.nmCargo = "ANALISTA";
  k.CBOCargo = "252105";
  k.dtIngrCargo = QDate(2024, 6, 1);
  k.nmFuncao = "COORDENADOR";
  k.CBOFuncao = "252105";
  k.acumCargo = tpSimNaoFacultativo::vN;
  k.codCateg = 101;
  k.remuneracao.vrSalFx = *TNumeroDecimal::DeTexto(QStringLiteral("1234.56"));
  k.remuneracao.undSalFixo = tpUndSalFixo::v7;
  k.remuneracao.dscSalVar = "COMISSAO";
  k.duracao.tpContr = tpTpContr::v3;
  k.duracao.dtTerm = QDate(2024, 12, 31);
  k.duracao.clauAssec = tpSimNao::vN;
  k.duracao.objDet = "OBRA";
  k.localTrabalho.localTrabGeral = {tpTpInsc::v1, "12345678000195", "MATRIZ"};
  k.localTrabalho.localTrabDom = {"AV", "AV B", "20", "", "BAIRRO", "02002000", 3304557, "RJ"};
  static_cast<TLocalTrabDom&>(k.localTrabalho.localTempDom) = k.localTrabalho.localTrabDom;
  k.horContratual.qtdHrsSem = *TNumeroDecimal::DeTexto(QStringLiteral("40.5"));
  k.horContratual.tpJornada = tpTpJornada::v9;
  k.horContratual.dscTpJorn = "ESCALA";
  k.horContratual.dscJorn = "12X36";
  k.horContratual.horNoturno = tpSimNao::vN;
  k.horContratual.horario.Novo() = {tpDia::v2, "H1"};
  k.filiacaoSindical.Novo().cnpjSindTrab = "33444555000181";
  k.alvaraJudicial.nrProcJud = "0001234";
  k.observacoes.Novo().observacao = "PRIMEIRA";
  k.observacoes.Novo().observacao = "SEGUNDA";
  k.treiCap().Novo().codTreiCap = 1006;
  v.sucessaoVinc = {tpTpInsc::v1, "44555666000181", "M-ANT", QDate(2024, 5, 31), "SUCESSAO"};
  v.transfDom = {"11144477735", "M-DOM", QDate(2024, 5, 1)};
  v.mudancaCPF = {"98765432100", "M-CPF", QDate(2024, 4, 1), "NOVO CPF"};
  v.afastamento = {QDate(2024, 6, 10), tpCodMotAfast::v01};
  v.desligamento.dtDeslig = QDate(2024, 12, 31);
  v.cessao.dtIniCessao = QDate(2024, 7, 1);
}

class LeituraDoXML : public ComponenteDeTeste, public ::testing::WithParamInterface<TVersaoeSocial> {};

}  // namespace

// An admission read back from its own document builds that document again,
// element for element, in the layouts before S-1.0 and after.
TEST_P(LeituraDoXML, DocumentoLidoGeraOMesmoDocumento) {
  m_componente->Configuracoes().Geral().VersaoDF = GetParam();
  TEvtAdmissao original(m_componente.get());
  Preenche(original);
  for (const bool estrangeiro : {false, true}) {
    if (estrangeiro) {
      original.trabalhador.endereco.exterior = {"063", "CALLE", "1", "", "", "BUENOS AIRES", "C1000"};
      original.trabalhador.Estrangeiro = true;
    }
    original.GeraXML();
    TEvtAdmissao lido(m_componente.get());
    lido.SetXML(original.XML());
    ASSERT_TRUE(lido.LeXML());
    EXPECT_EQ(lido.Id, original.Id);
    EXPECT_EQ(lido.trabalhador.Estrangeiro, estrangeiro);
    lido.GeraXML();
    EXPECT_EQ(lido.XML(), original.XML());
  }
}

INSTANTIATE_TEST_SUITE_P(Leiautes, LeituraDoXML,
                         ::testing::Values(TVersaoeSocial::ve02_05_00, TVersaoeSocial::veS01_02_00));

// A document without an admission reads nothing.
TEST_F(ComponenteDeTeste, LeituraSemAdmissao) {
  TEvtAdmissao evento(m_componente.get());
  evento.SetXML("<eSocial><evtExclusao Id=\"X\"/></eSocial>");
  EXPECT_TRUE(evento.LeXML());
  EXPECT_TRUE(evento.Id.isEmpty());
  EXPECT_TRUE(evento.trabalhador.nmTrab.isEmpty());
}
