#include <QRegularExpression>

#include "CargaDeTeste.h"

// The taxes of a lawsuit's payment (S-2501) and the exclusion of lawsuit
// events (S-3500) through esocialctl: exact amounts, escaped attributes, each
// saved file valid for its S-1.2 schema and signed.
namespace {

QByteArray Cabecalho(const char* evento, const QByteArray& id) {
  return "[" + QByteArray(evento) + "]\nId=" + id +
         "\n[ideEvento]\nverProc=Brisca 8.0\n[ideEmpregador]\ntpInsc=1\nnrInsc=12345678000195\n";
}

// Two workers: the first with two periods and a withholding with every group,
// the second with a withholding without installments and a report date alone.
QByteArray ContribuicoesINI(const QByteArray& id, const QByteArray& troca = {}, const QByteArray& por = {}) {
  QByteArray ini = Cabecalho("evtContProc", id) +
                   "[ideProc]\nnrProcTrab=00012345620245020001\nperApurPgto=2024-06\n"
                   "[ideTrab0001]\ncpfTrab=12345678909\n"
                   "[calcTrib0001001]\nperRef=2023-01\nvrBcCpMensal=3500\nvrBcCp13=0\n"
                   "[infoCRContrib000100101]\ntpCR=113851\nvrCR=385,00\n"
                   "[calcTrib0001002]\nperRef=2023-02\nvrBcCpMensal=3500\nvrBcCp13=3.500,00\n"
                   "[infoCRIRRF000101]\ntpCR=593656\nvrCR=1234,56\n"
                   "[infoIR0001011]\nvrRendTrib=10000\nvrJurosMora=150,25\n"
                   "[infoRRA000101]\ndescRRA=Diferen\xc3\xa7" "as \"salariais\" & <reflexos>\nqtdMesesRRA=12,5\n"
                   "vlrDespCustas=100\nvlrDespAdvogados=500\n"
                   "[ideAdv00010101]\ntpInsc=2\nnrInsc=11144477735\nvlrAdv=500\n"
                   "[dedDepen000101001]\ntpRend=11\ncpfDep=11144477735\nvlrDeducao=189,59\n"
                   "[penAlim00010101]\ntpRend=11\ncpfDep=11144477735\nvlrPensao=800\n"
                   "[infoProcRet00010101]\ntpProcRet=1\nnrProcRet=00012345620245020001\n"
                   "[infoValores000101011]\nindApuracao=1\nvlrNRetido=200\n"
                   "[infoDep0001001]\ncpfDep=11144477735\ndtNascto=20/08/2015\nnome=FILHO\ndepIRRF=S\ntpDep=03\n"
                   "[ideTrab0002]\ncpfTrab=98765432100\n"
                   "[infoCRIRRF000201]\ntpCR=593656\nvrCR=100\n"
                   "[infoIR0002011]\nvrRendTrib=1000\n"
                   "[infoIRComplem0002]\ndtLaudo=10/05/2022\n";
  if (!troca.isEmpty()) ini.replace(troca, por);
  return ini;
}

QByteArray ExclusaoINI(const QByteArray& id, const QByteArray& tipo, const QByteArray& processo) {
  return Cabecalho("evtExcProcTrab", id) + "[infoExclusao]\ntpEvento=" + tipo +
         "\nnrRecEvt=1.1.0000000000000000001\n[ideProcTrab]\nnrProcTrab=" + processo +
         "\ncpfTrab=12345678909\nperApurPgto=2024-06\n";
}

// Every element `nome` below `pai`, in document order.
void Todos(const TElementoXml& pai, QStringView nome, std::vector<const TElementoXml*>& achados) {
  for (const TElementoXml& filho : pai.Filhos()) {
    if (filho.Nome() == nome) achados.push_back(&filho);
    Todos(filho, nome, achados);
  }
}
// The attribute of the `qual`-th element `nome` of the document.
QString Atributo(const TDocumentoXml& xml, const char16_t* nome, const char16_t* atributo, std::size_t qual = 0) {
  std::vector<const TElementoXml*> achados;
  Todos(xml.Raiz(), nome, achados);
  return qual < achados.size() ? achados[qual]->Atributo(atributo) : QStringLiteral("(ausente)");
}

class EsocialctlContribuicoesDoProcesso : public CargaDeTeste {};

}  // namespace

TEST_F(EsocialctlContribuicoesDoProcesso, TributosEExclusoes) {
  const TSaidaDoComando s =
      Esocialctl({"carrega", Grava("tributos.ini", ContribuicoesINI(IdDeTeste(1))),
                  Grava("exc2500.ini", ExclusaoINI(IdDeTeste(2), "S-2500", "123456789012345")),
                  Grava("exc2501.ini", ExclusaoINI(IdDeTeste(3), "s-2501", "00012345620245020001"))});
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  EXPECT_FALSE(QString::fromUtf8(s.saida + s.erros).contains(QRegularExpression("ALERTA:[^\n]*nrProcTrab")))
      << s.erros.toStdString();
  const QStringList linhas = LinhasDaSaida(s.saida);
  ASSERT_EQ(linhas.size(), 3) << s.saida.toStdString();
  const char* finais[] = {"-S-2501-0.xml", "-S-3500-0.xml", "-S-3500-1.xml"};
  const char* esquemas[] = {"evtContProc", "evtExcProcTrab", "evtExcProcTrab"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(linhas.at(i).endsWith(finais[i])) << linhas.at(i).toStdString();
    ValidoEAssinado(linhas.at(i).section('\t', 2, 2), esquemas[i]);
  }

  const QString tributos = QString::fromUtf8(LeArquivoDeTeste(linhas.at(0).section('\t', 2, 2)));
  const TDocumentoXml xml(tributos);
  EXPECT_EQ(Filhos(tributos, u"ideTrab"), "calcTrib calcTrib infoCRIRRF infoIRComplem");
  EXPECT_EQ(Atributo(xml, u"calcTrib", u"vrBcCp13"), "0.00");
  EXPECT_FALSE(tributos.contains("vrRendIRRF"));
  // Signed, an empty element may come out as <x/>: the checks stop at the attributes.
  EXPECT_TRUE(tributos.contains("<infoCRContrib tpCR=\"113851\" vrCR=\"385.00\""));
  EXPECT_EQ(Atributo(xml, u"calcTrib", u"vrBcCp13", 1), "3500.00");
  EXPECT_EQ(Atributo(xml, u"infoCRIRRF", u"vrCR"), "1234.56");
  EXPECT_EQ(Filhos(tributos, u"infoCRIRRF"), "infoIR infoRRA dedDepen penAlim infoProcRet");
  EXPECT_TRUE(tributos.contains("<infoIR vrRendTrib=\"10000.00\" vrJurosMora=\"150.25\""));
  EXPECT_EQ(Atributo(xml, u"infoRRA", u"descRRA"), "Diferencas \"salariais\" & <reflexos>");
  EXPECT_EQ(Atributo(xml, u"infoRRA", u"qtdMesesRRA"), "12.5");
  EXPECT_EQ(Filhos(tributos, u"infoRRA"), "despProcJud ideAdv");
  EXPECT_TRUE(tributos.contains("<despProcJud vlrDespCustas=\"100.00\" vlrDespAdvogados=\"500.00\""));
  EXPECT_TRUE(tributos.contains("<ideAdv tpInsc=\"2\" nrInsc=\"11144477735\" vlrAdv=\"500.00\""));
  EXPECT_EQ(Atributo(xml, u"dedDepen", u"vlrDeducao"), "189.59");
  EXPECT_EQ(Atributo(xml, u"penAlim", u"vlrPensao"), "800.00");
  EXPECT_TRUE(tributos.contains("<infoValores indApuracao=\"1\" vlrNRetido=\"200.00\""));
  EXPECT_TRUE(tributos.contains("<infoDep cpfDep=\"11144477735\" dtNascto=\"2015-08-20\" nome=\"FILHO\" "
                                "depIRRF=\"S\" tpDep=\"03\""));
  std::vector<const TElementoXml*> retencoes;
  Todos(xml.Raiz(), u"infoCRIRRF", retencoes);
  ASSERT_EQ(retencoes.size(), 2u);
  ASSERT_EQ(retencoes[1]->Filhos().size(), 1u);
  EXPECT_EQ(retencoes[1]->Filhos().front().Nome(), "infoIR");
  std::vector<const TElementoXml*> complementos;
  Todos(xml.Raiz(), u"infoIRComplem", complementos);
  ASSERT_EQ(complementos.size(), 2u);
  EXPECT_FALSE(complementos[0]->TemAtributo(u"dtLaudo"));
  EXPECT_EQ(complementos[1]->Atributo(u"dtLaudo"), "2022-05-10");
  EXPECT_TRUE(complementos[1]->Filhos().empty());

  const QString doS2500 = QString::fromUtf8(LeArquivoDeTeste(linhas.at(1).section('\t', 2, 2)));
  EXPECT_EQ(Filhos(doS2500, u"ideProcTrab"), "nrProcTrab cpfTrab");
  const QString doS2501 = QString::fromUtf8(LeArquivoDeTeste(linhas.at(2).section('\t', 2, 2)));
  EXPECT_EQ(Filhos(doS2501, u"ideProcTrab"), "nrProcTrab perApurPgto");
  EXPECT_TRUE(doS2501.contains("<tpEvento>S-2501</tpEvento>"));

  // Loaded again, each stays as it went.
  const QByteArray salvos[] = {LeArquivoDeTeste(linhas.at(0).section('\t', 2, 2)),
                               LeArquivoDeTeste(linhas.at(2).section('\t', 2, 2))};
  for (const QByteArray& salvo : salvos) EXPECT_EQ(Refaz(salvo), salvo);
}

TEST_F(EsocialctlContribuicoesDoProcesso, EntradasRecusadas) {
  const struct {
    QByteArray ini;
    const char* erro;
  } casos[] = {
      {ContribuicoesINI(IdDeTeste(10), "vrCR=1234,56", "vrCR=12x"),
       "esocialctl: INI: valor inválido em [infoCRIRRF000101] vrCR=12x\n"},
      {ContribuicoesINI(IdDeTeste(11), "vlrPensao=800", "vlrPensao=abc"),
       "esocialctl: INI: valor inválido em [penAlim00010101] vlrPensao=abc\n"},
      {ContribuicoesINI(IdDeTeste(12), "vlrAdv=500", "vlrAdv=mil"),
       "esocialctl: INI: valor inválido em [ideAdv00010101] vlrAdv=mil\n"},
      {ContribuicoesINI(IdDeTeste(13), "dtNascto=20/08/2015", "dtNascto=31/02/2015"),
       "esocialctl: INI: data inválida em [infoDep0001001] dtNascto=31/02/2015\n"},
      {ExclusaoINI(IdDeTeste(14), "S-9999", "123456789012345"),
       "esocialctl: INI: valor inválido em [infoExclusao] tpEvento=S-9999\n"},
  };
  for (const auto& caso : casos) {
    QDir(Arquivo("salvos")).removeRecursively();
    const TSaidaDoComando s = Esocialctl({"carrega", Grava("recusado.ini", caso.ini)});
    EXPECT_EQ(s.status, 1) << caso.erro;
    EXPECT_EQ(QString::fromUtf8(s.erros), QString::fromUtf8(caso.erro));
    EXPECT_TRUE(s.saida.isEmpty());
    EXPECT_TRUE(Salvos().isEmpty());
  }
}
