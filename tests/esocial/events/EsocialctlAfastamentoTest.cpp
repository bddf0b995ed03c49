#include <QRegularExpression>

#include "CargaDeTeste.h"

// A preliminary admission (S-2190), leaves (S-2230) and assignments (S-2231)
// from INI through esocialctl: each saved file valid for its S-1.2 schema and
// signed.
namespace {

QByteArray Cabecalho(const char* evento, const QByteArray& id, const QByteArray& ideEvento = "verProc=Brisca 8.0\n") {
  return "[" + QByteArray(evento) + "]\nId=" + id + "\n[ideEvento]\n" + ideEvento +
         "[ideEmpregador]\ntpInsc=1\nnrInsc=12345678000195\n";
}

QByteArray AdmPrelimINI(const QByteArray& id, const QByteArray& resto) {
  return Cabecalho("evtAdmPrelim", id) +
         "[infoRegPrelim]\ncpfTrab=12345678909\ndtNascto=10/05/1990\ndtAdm=01/07/2024\nmatricula=001.00020-1\n"
         "codCateg=101\n" +
         resto;
}

// A leave of worker 001.00012-3 with `secoes` after its identification.
QByteArray AfastamentoINI(const QByteArray& id, const QByteArray& secoes,
                          const QByteArray& ideEvento = "verProc=Brisca 8.0\n") {
  return Cabecalho("evtAfastTemp", id, ideEvento) +
         "[ideVinculo]\ncpfTrab=12345678909\nnisTrab=12345678901\nmatricula=001.00012-3\n" + secoes;
}

QByteArray CessaoINI(const QByteArray& id, const QByteArray& secoes) {
  return Cabecalho("evtCessao", id) +
         "[ideVinculo]\ncpfTrab=12345678909\nnisTrab=12345678901\nmatricula=001.00012-3\ncodCateg=101\n" + secoes;
}

class EsocialctlAfastamento : public CargaDeTeste {
 protected:
  // A load that must fail: its one line on stderr, nothing saved.
  void Recusa(const QByteArray& ini, const QString& mensagem) {
    QDir(Arquivo("salvos")).removeRecursively();
    const TSaidaDoComando s = Esocialctl({"carrega", Grava("recusado.ini", ini)});
    EXPECT_EQ(s.status, 1) << ini.toStdString();
    EXPECT_TRUE(QString::fromUtf8(s.erros).contains(mensagem)) << s.erros.toStdString();
    EXPECT_TRUE(s.saida.isEmpty());
    EXPECT_TRUE(Salvos().isEmpty());
  }
};

}  // namespace

// The S-1.x layout asks for the registration, category and nature of the
// activity; the work card only when the job's CBO is given.
TEST_F(EsocialctlAfastamento, AdmissaoPreliminar) {
  const QString comCarteira = CarregaTexto(
      AdmPrelimINI(IdDeTeste(1), "natAtividade=1\n[infoRegCTPS]\nCBOCargo=411010\nvrSalFx=1850,75\nundSalFixo=5\n"
                                 "tpContr=2\ndtTerm=30/07/2024\n"),
      "evtAdmPrelim", "S-2190");
  EXPECT_EQ(Filhos(comCarteira, u"ideEvento"), "indRetif tpAmb procEmi verProc");
  EXPECT_EQ(Filhos(comCarteira, u"infoRegPrelim"),
            "cpfTrab dtNascto dtAdm matricula codCateg natAtividade infoRegCTPS");
  EXPECT_TRUE(comCarteira.contains("<infoRegCTPS><CBOCargo>411010</CBOCargo><vrSalFx>1850.75</vrSalFx>"
                                   "<undSalFixo>5</undSalFixo><tpContr>2</tpContr><dtTerm>2024-07-30</dtTerm>"))
      << comCarteira.toStdString();

  const QString semCarteira = CarregaTexto(AdmPrelimINI(IdDeTeste(2), ""), "evtAdmPrelim", "S-2190");
  EXPECT_EQ(Filhos(semCarteira, u"infoRegPrelim"), "cpfTrab dtNascto dtAdm matricula codCateg natAtividade");
  EXPECT_TRUE(semCarteira.contains("<natAtividade>1</natAtividade>"));
}

// Each start says what its reason asks for and no fact the text left out:
// without the keys, no relapse ("N") and no traffic accident.
TEST_F(EsocialctlAfastamento, InicioPorMotivo) {
  const struct {
    const char* secoes;
    const char16_t* grupo;
    const char* filhos;
  } casos[] = {
      {"[iniAfastamento]\ndtIniAfast=10/06/2024\ncodMotAfast=03\nobservacao=GRIPE\n"
       "[infoAtestado1]\ncodCID=J11\nqtdDiasAfast=20\n[emitente1]\nnmEmit=CARLOS MEDICO\nideOC=1\nnrOc=123456\n",
       u"iniAfastamento", "dtIniAfast codMotAfast infoMesmoMtv observacao"},
      {"[iniAfastamento]\ndtIniAfast=10/06/2024\ncodMotAfast=01\ninfoMesmoMtv=S\ntpAcidTransito=2\n",
       u"iniAfastamento", "dtIniAfast codMotAfast infoMesmoMtv tpAcidTransito"},
      {"[iniAfastamento]\ndtIniAfast=01/07/2024\ncodMotAfast=15\ninfoMesmoMtv=S\ntpAcidTransito=2\n"
       "[perAquis]\ndtInicio=01/03/2023\n",
       u"iniAfastamento", "dtIniAfast codMotAfast perAquis"},
      {"[iniAfastamento]\ndtIniAfast=01/07/2024\ncodMotAfast=15\n[perAquis]\ndtInicio=01/03/2023\n", u"perAquis",
       "dtInicio"},
      {"[iniAfastamento]\ndtIniAfast=01/07/2024\ncodMotAfast=14\n[infoCessao]\ncnpjCess=11222333000181\ninfOnus=2\n",
       u"iniAfastamento", "dtIniAfast codMotAfast infoCessao"},
      {"[iniAfastamento]\ndtIniAfast=01/07/2024\ncodMotAfast=24\n[infoMandSind]\ncnpjSind=11222333000181\n",
       u"iniAfastamento", "dtIniAfast codMotAfast infoMandSind"},
      {"[iniAfastamento]\ndtIniAfast=01/07/2024\ncodMotAfast=22\n[infoMandElet]\ncnpjMandElet=11222333000181\n",
       u"infoMandElet", "cnpjMandElet indRemunCargo"},
      {"[iniAfastamento]\ndtIniAfast=01/07/2024\ncodMotAfast=24\n[infoMandSind]\ncnpjSind=11222333000181\n"
       "[infoMandElet]\ncnpjMandElet=11222333000181\n",
       u"iniAfastamento", "dtIniAfast codMotAfast infoMandSind infoMandElet"},
      {"[iniAfastamento]\ndtIniAfast=01/07/2024\ncodMotAfast=40\n", u"iniAfastamento", "dtIniAfast codMotAfast"},
      {"[fimAfastamento]\ndtTermAfast=20/07/2024\n", u"infoAfastamento", "fimAfastamento"},
  };
  int n = 10;
  for (const auto& caso : casos) {
    const QString xml = CarregaTexto(AfastamentoINI(IdDeTeste(++n), caso.secoes), "evtAfastTemp", "S-2230");
    EXPECT_EQ(Filhos(xml, caso.grupo), caso.filhos) << caso.secoes;
    EXPECT_EQ(Filhos(xml, u"ideVinculo"), "cpfTrab matricula");
  }

  const QString doenca = CarregaTexto(AfastamentoINI(IdDeTeste(30), casos[0].secoes), "evtAfastTemp", "S-2230");
  EXPECT_TRUE(doenca.contains("<codMotAfast>03</codMotAfast><infoMesmoMtv>N</infoMesmoMtv>"));
  const QString cessao = CarregaTexto(AfastamentoINI(IdDeTeste(31), casos[4].secoes), "evtAfastTemp", "S-2230");
  EXPECT_TRUE(cessao.contains("<infOnus>2</infOnus>"));
  const QString mandato = CarregaTexto(AfastamentoINI(IdDeTeste(32), casos[6].secoes), "evtAfastTemp", "S-2230");
  EXPECT_TRUE(mandato.contains("<indRemunCargo>N</indRemunCargo>"));
  EXPECT_TRUE(mandato.contains("<codMotAfast>22</codMotAfast>"));
}

// A rectification of the leave's origin names the receipt it corrects; the
// saved event loaded again with --refazer stays the same document, signature
// and all, since the program does not read this event back.
TEST_F(EsocialctlAfastamento, RetificacaoERefazer) {
  const QString salvo =
      Carrega(AfastamentoINI(IdDeTeste(40), "[infoRetif]\norigRetif=1\ntpProc=1\n",
                             "indRetif=2\nnrRecibo=1.1.0000000000000000001\nverProc=Brisca 8.0\n"),
              "evtAfastTemp", "S-2230");
  const QByteArray antes = LeArquivoDeTeste(salvo);
  EXPECT_EQ(Filhos(QString::fromUtf8(antes), u"ideEvento"), "indRetif nrRecibo tpAmb procEmi verProc");
  EXPECT_EQ(Filhos(QString::fromUtf8(antes), u"infoAfastamento"), "infoRetif");
  EXPECT_EQ(Filhos(QString::fromUtf8(antes), u"infoRetif"), "origRetif tpProc");
  EXPECT_EQ(Refaz(antes), antes);
}

// The assignment names the worker by CPF and registration alone, whatever
// the text gives.
TEST_F(EsocialctlAfastamento, Cessao) {
  const QString inicio = CarregaTexto(
      CessaoINI(IdDeTeste(50), "[iniCessao]\ndtIniCessao=01/07/2024\ncnpjCess=11222333000181\n"), "evtCessao",
      "S-2231");
  EXPECT_EQ(Filhos(inicio, u"ideVinculo"), "cpfTrab matricula");
  EXPECT_EQ(Filhos(inicio, u"infoCessao"), "iniCessao");
  EXPECT_TRUE(inicio.contains("<respRemun>S</respRemun>"));

  const QString fim = CarregaTexto(CessaoINI(IdDeTeste(51), "[fimCessao]\ndtTermCessao=31/12/2024\n"), "evtCessao",
                                   "S-2231");
  EXPECT_EQ(Filhos(fim, u"infoCessao"), "fimCessao");

  // Without the receiving party the start fails its schema; built unsigned,
  // it goes out as "00" with the writer's alert.
  const QByteArray semCnpj = CessaoINI(IdDeTeste(52), "[iniCessao]\ndtIniCessao=01/07/2024\n");
  Recusa(semCnpj, "Falha na validação dos dados do evento: evtCessao-v_S_01_02_00");
  const TSaidaDoComando s = Esocialctl({"carrega", "--sem-assinatura", Grava("semcnpj.ini", semCnpj)});
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  EXPECT_TRUE(LeArquivoDeTeste(Linhas(s.saida).value(0).section('\t', 2, 2)).contains("<cnpjCess>00</cnpjCess>"));
  EXPECT_TRUE(QString::fromUtf8(s.erros).contains(QRegularExpression("ALERTA: .*cnpjCess"))) << s.erros.toStdString();
}

// A reason outside Table 18, a start without its reason and an unknown
// council stop the load: nothing is saved.
TEST_F(EsocialctlAfastamento, CodigosInvalidos) {
  Recusa(AfastamentoINI(IdDeTeste(60), "[iniAfastamento]\ndtIniAfast=10/06/2024\ncodMotAfast=99\n"),
         "INI: valor inválido em [iniAfastamento] codMotAfast=99");
  Recusa(AfastamentoINI(IdDeTeste(61), "[iniAfastamento]\ndtIniAfast=10/06/2024\nobservacao=SEM MOTIVO\n"),
         "INI: valor inválido em [iniAfastamento] codMotAfast=\n");
  Recusa(AfastamentoINI(IdDeTeste(62), "[iniAfastamento]\ndtIniAfast=10/06/2024\ncodMotAfast=01\n"
                                       "[emitente1]\nnmEmit=CARLOS MEDICO\nideOC=7\n"),
         "INI: valor inválido em [emitente1] ideOC=7");
}
