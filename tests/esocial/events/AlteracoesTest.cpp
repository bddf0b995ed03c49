/*
 * Exercises two change events along two routes. On the first, small builder functions compose an
 * INI text around a given Id, the text is loaded, and the saved XML is compared by child names and
 * fragments; texts broken on purpose must be refused and leave nothing behind. On the second,
 * event objects are filled in code and generated repeatedly while the layout version in the
 * component's shared configuration changes, so the version has to be set before each GeraXML call.
 * The builders are shared by several tests, so changing one of their lines can affect both the
 * expected XML and the replacements made for the refused inputs.
 */
#include "CargaDeTeste.h"
#include "esocial/events/NaoPeriodicos.h"
#include "esocial/framework/Eventos.h"

// Changes of a known worker's registration data (S-2205) and contract
// (S-2206), from INI through esocialctl and inside the program.
namespace {

// Starts at [ideEvento] and ends with a newline, so a builder can put its own event section and Id
// before it and append further sections directly after it.
const QByteArray kCabecalho =
    "[ideEvento]\nindRetif=1\nprocEmi=1\nverProc=Brisca 8.0\n[ideEmpregador]\ntpInsc=1\nnrInsc=12345678000195\n";

// Maria's new data: birth and work card given (neither goes in S-1.x), three
// dependants, telephone and e-mail.
QByteArray AltCadastralINI(const QByteArray& id) {
  // The second dependant has neither cpfDep nor incTrab, which lets the test see what is written
  // for missing values. The [alteracao] line and its date must stay adjacent and spelled this way,
  // because EntradasRecusadas removes them as one string; if that string no longer matched, the
  // text would stay valid and the case would no longer be refused.
  return "[evtAltCadastral]\nId=" + id + "\n" + kCabecalho +
         "[ideTrabalhador]\ncpfTrab=12345678909\n[alteracao]\ndtAlteracao=05/08/2024\n"
         "[dadosTrabalhador]\nnmTrab=MARIA DA SILVA SOUZA\nsexo=F\nracaCor=1\nestCiv=2\ngrauInstr=07\npaisNac=105\n"
         "[nascimento]\ndtNascto=10/05/1990\npaisNascto=105\npaisNac=105\n"
         "[CTPS]\nnrCtps=1234567\nserieCtps=00012\nufCtps=SP\n"
         "[enderecoBrasil]\ntpLograd=R\ndscLograd=RUA DAS FLORES\nnrLograd=100\nbairro=CENTRO\ncep=01001000\n"
         "codMunic=3550308\nuf=SP\n"
         "[dependente01]\ntpDep=01\nnmDep=JOAO DA SILVA\ndtNascto=01/02/2015\ncpfDep=11144477735\ndepIRRF=S\n"
         "depSF=S\nincTrab=N\n"
         "[dependente02]\ntpDep=03\nnmDep=ANA DA SILVA\ndtNascto=03/04/2018\ndepIRRF=S\ndepSF=S\n"
         "[dependente03]\ntpDep=99\nnmDep=PEDRO DA SILVA\ndtNascto=05/06/2010\ndepIRRF=N\ndepSF=N\n"
         "descrDep=SOBRINHO SOB GUARDA\n"
         "[contato]\nfonePrinc=11999998888\nemailPrinc=maria@exemplo.com.br\n";
}

// Juan, an immigrant living in Argentina, with a physical disability.
QByteArray ImigranteINI(const QByteArray& id) {
  // The address comes in [enderecoExterior] instead of [enderecoBrasil], which decides the branch
  // written under endereco. [infoDeficiencia] states only defFisica and infoCota, leaving the
  // other flags to their defaults.
  return "[evtAltCadastral]\nId=" + id + "\n" + kCabecalho +
         "[ideTrabalhador]\ncpfTrab=11144477735\n[alteracao]\ndtAlteracao=01/08/2024\n"
         "[dadosTrabalhador]\nnmTrab=JUAN PEREZ\nsexo=M\nracaCor=1\ngrauInstr=09\npaisNac=063\n"
         "[enderecoExterior]\npaisResid=063\ndscLograd=AVENIDA CORRIENTES\nnrLograd=1234\nnmCid=BUENOS AIRES\n"
         "[trabImig]\ntmpResid=1\ncondIng=1\n[infoDeficiencia]\ndefFisica=S\ninfoCota=N\n";
}

// A CLT contract changed: new pay, hours and post, with what no S-1.x layout
// takes (dtIngrCargo, servPubl) given as well.
QByteArray CeletistaINI(const QByteArray& id) {
  // Numbers are given in Brazilian notation on purpose: 3.200,50 has a thousands point and a
  // decimal comma, and dtBase=3 is a single digit. The same date appears under dtAlteracao, dtEf
  // and dtIngrCargo, so a replacement has to include the key name to touch only one of them.
  return "[evtAltContratual]\nId=" + id + "\n" + kCabecalho +
         "[ideVinculo]\ncpfTrab=12345678909\nmatricula=001.00012-3\n"
         "[altContratual]\ndtAlteracao=01/08/2024\ndtEf=01/08/2024\ndscAlt=PROMOCAO\n[vinculo]\ntpRegPrev=1\n"
         "[infoCeletista]\ntpRegJor=1\nnatAtividade=1\ndtBase=3\ncnpjSindCategProf=12345678000195\n"
         "[infoContrato]\nnmCargo=ANALISTA ADMINISTRATIVO\nCBOCargo=252105\ndtIngrCargo=01/08/2024\ncodCateg=101\n"
         "[remuneracao]\nvrSalFx=3.200,50\nundSalFixo=5\n[duracao]\ntpContr=1\n"
         "[localTrabGeral]\ntpInsc=1\nnrInsc=12345678000195\n"
         "[horContratual]\nqtdHrsSem=42,5\ntpJornada=2\ntmpParc=0\nhorNoturno=N\ndscJorn=SEGUNDA A SEXTA\n"
         "[observacoes01]\nobservacao=NOVO CARGO\n[servPubl]\nmtvAlter=9\n[treiCap01]\ncodTreiCap=1006\n";
}

// A statutory contract, with tpRegPrev=2 and [infoEstatutario] in place of [infoCeletista]. It
// still gives pay and duration, so that the test can show them missing from the XML.
QByteArray EstatutarioINI(const QByteArray& id) {
  return "[evtAltContratual]\nId=" + id + "\n" + kCabecalho +
         "[ideVinculo]\ncpfTrab=11144477735\nmatricula=S-0042\n"
         "[altContratual]\ndtAlteracao=01/09/2024\n[vinculo]\ntpRegPrev=2\n"
         "[infoEstatutario]\ntpPlanRP=1\nindTetoRGPS=N\nindAbonoPerm=N\n"
         "[infoContrato]\nnmCargo=PROFESSOR\nCBOCargo=231105\nacumCargo=S\ncodCateg=301\n"
         "[remuneracao]\nvrSalFx=4000\nundSalFixo=5\n[duracao]\ntpContr=1\n"
         "[localTrabGeral]\ntpInsc=1\nnrInsc=12345678000195\n";
}

class Alteracoes : public CargaDeTeste {};

}  // namespace

// Carrega hands back the path of the saved file, which is then read and searched. Filhos joins the
// child names of an element in document order, so one comparison notices a missing, an extra or a
// misplaced child.
TEST_F(Alteracoes, CadastroDeINIValidoEAssinado) {
  const QString salvo = Carrega(AltCadastralINI(IdDeTeste(1)), "evtAltCadastral", "S-2205");
  const QString a = QString::fromUtf8(LeArquivoDeTeste(salvo));
  EXPECT_TRUE(a.contains("<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador><alteracao>"
                         "<dtAlteracao>2024-08-05</dtAlteracao><dadosTrabalhador>"));
  // Neither nascimento nor the work card shows up although the INI gives both, and the three
  // dependant sections come out as three repeated elements.
  EXPECT_EQ(Filhos(a, u"dadosTrabalhador"),
            "nmTrab sexo racaCor estCiv grauInstr paisNac endereco dependente dependente dependente contato");
  // The INI says nothing of incTrab for Ana, yet N is written. Her missing cpfDep leaves no empty
  // element: dtNascto follows nmDep at once.
  EXPECT_TRUE(a.contains("<nmDep>ANA DA SILVA</nmDep><dtNascto>2018-04-03</dtNascto><depIRRF>S</depIRRF>"
                         "<depSF>S</depSF><incTrab>N</incTrab></dependente>"));
  EXPECT_TRUE(a.contains("<descrDep>SOBRINHO SOB GUARDA</descrDep></dependente>"));
  EXPECT_TRUE(a.contains("<contato><fonePrinc>11999998888</fonePrinc><emailPrinc>maria@exemplo.com.br</emailPrinc>"
                         "</contato>"));

  // The first document is already held in a, which matters because a new load empties the folder
  // of saved files.
  const QString estrangeiro = Carrega(ImigranteINI(IdDeTeste(2)), "evtAltCadastral", "S-2205");
  const QString e = QString::fromUtf8(LeArquivoDeTeste(estrangeiro));
  EXPECT_TRUE(e.contains("<paisNac>063</paisNac><endereco><exterior><paisResid>063</paisResid>")) << e.toStdString();
  EXPECT_FALSE(e.contains("<brasil>"));
  EXPECT_TRUE(e.contains("<trabImig><tmpResid>1</tmpResid><condIng>1</condIng></trabImig>"));
  // Five of these flags are absent from the INI and come out as N; only defFisica=S and infoCota=N
  // were stated.
  EXPECT_TRUE(e.contains("<infoDeficiencia><defFisica>S</defFisica><defVisual>N</defVisual><defAuditiva>N"
                         "</defAuditiva><defMental>N</defMental><defIntelectual>N</defIntelectual><reabReadap>N"
                         "</reabReadap><infoCota>N</infoCota></infoDeficiencia>"));
}

// Loads one contract of each regime and checks both the conversion of values and which groups each
// regime lets through.
TEST_F(Alteracoes, ContratoDeINIValidoEAssinado) {
  const QString a =
      QString::fromUtf8(LeArquivoDeTeste(Carrega(CeletistaINI(IdDeTeste(3)), "evtAltContratual", "S-2206")));
  EXPECT_TRUE(a.contains("<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>001.00012-3</matricula></ideVinculo>"));
  EXPECT_EQ(Filhos(a, u"altContratual"), "dtAlteracao dtEf dscAlt vinculo");
  // In this layout the regime and the contract are nested inside vinculo. Under 2.5 they are its
  // siblings, as PortoesDoLeiaute checks.
  EXPECT_EQ(Filhos(a, u"vinculo"), "tpRegPrev infoRegimeTrab infoContrato");
  // The base month is padded to two digits: dtBase=3 becomes 03.
  EXPECT_TRUE(a.contains("<natAtividade>1</natAtividade><dtBase>03</dtBase>"));
  // dtIngrCargo and servPubl were in the INI and are missing here, while the numbered sections
  // [observacoes01] and [treiCap01] lose their number and become plain elements.
  EXPECT_EQ(Filhos(a, u"infoContrato"),
            "nmCargo CBOCargo codCateg remuneracao duracao localTrabalho horContratual observacoes treiCap");
  // The thousands point is dropped and the decimal comma becomes a point, so 3.200,50 is written
  // 3200.50. The weekly hours below go from 42,5 to 42.50, filled up to two decimals.
  EXPECT_TRUE(a.contains("<vrSalFx>3200.50</vrSalFx>"));
  EXPECT_TRUE(a.contains("<qtdHrsSem>42.50</qtdHrsSem>"));
  EXPECT_TRUE(a.contains("<duracao><tpContr>1</tpContr></duracao>"));
  EXPECT_TRUE(a.contains("<treiCap><codTreiCap>1006</codTreiCap></treiCap>"));

  const QString e =
      QString::fromUtf8(LeArquivoDeTeste(Carrega(EstatutarioINI(IdDeTeste(4)), "evtAltContratual", "S-2206")));
  EXPECT_EQ(Filhos(e, u"infoRegimeTrab"), "infoEstatutario");
  EXPECT_TRUE(e.contains("<infoEstatutario><tpPlanRP>1</tpPlanRP><indTetoRGPS>N</indTetoRGPS>"
                         "<indAbonoPerm>N</indAbonoPerm></infoEstatutario>"));
  // Remuneracao and duracao are left out for the statutory contract even though its INI gives
  // them; acumCargo, which the other contract did not state, is written.
  EXPECT_EQ(Filhos(e, u"infoContrato"), "nmCargo CBOCargo acumCargo codCateg localTrabalho");
}

// Without an XML reader, a saved change loaded again is kept as it came, also
// when rebuilding is asked for.
TEST_F(Alteracoes, DocumentosSalvosFicamComoVieram) {
  // Each load empties the folder first: the bytes are kept as they come.
  const QByteArray cadastro = LeArquivoDeTeste(Carrega(AltCadastralINI(IdDeTeste(5)), "evtAltCadastral", "S-2205"));
  const QByteArray contrato = LeArquivoDeTeste(Carrega(CeletistaINI(IdDeTeste(6)), "evtAltContratual", "S-2206"));
  const QByteArray antes[] = {cadastro, contrato};
  // The copies are made before the folder of saved files is removed, so a file found there
  // afterwards can only come from this command and not from the loads above.
  const QString copias[] = {Grava("s2205.xml", antes[0]), Grava("s2206.xml", antes[1])};
  QDir(Arquivo("salvos")).removeRecursively();
  const TSaidaDoComando s = Esocialctl({"carrega", "--refazer", copias[0], copias[1]});
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  // The command prints one line per input, in the order given, with tab-separated fields: the Id
  // in the second and the saved path in the third.
  const QStringList linhas = LinhasDaSaida(s.saida);
  ASSERT_EQ(linhas.size(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(linhas.at(i).section('\t', 1, 1).toLatin1(), IdDeTeste(5 + i).mid(2));
    const QString salvo = linhas.at(i).section('\t', 2);
    EXPECT_EQ(LeArquivoDeTeste(salvo), antes[i]);
    ValidoEAssinado(salvo, i == 0 ? "evtAltCadastral" : "evtAltContratual");
  }
}

// Each case takes a valid text and spoils one thing in it. The expected error is compared as a
// prefix, because the schema failure goes on with details after the event's name; the three INI
// errors include their line end, so their whole first line is fixed.
TEST_F(Alteracoes, EntradasRecusadas) {
  struct TCaso {
    QByteArray ini;
    const char* erro;
  };
  // The first case is readable and fails only at validation; the other three stop in the INI
  // reader, which names section, key and value. 31/02/2024 has the right shape but is no calendar
  // date, so it is refused as a date and not as a malformed value.
  const TCaso casos[] = {
      {AltCadastralINI(IdDeTeste(7)).replace("[alteracao]\ndtAlteracao=05/08/2024\n", ""),
       "esocialctl: Falha na validação dos dados do evento: evtAltCadastral-v_S_01_02_00"},
      {CeletistaINI(IdDeTeste(8)).replace("qtdHrsSem=42,5", "qtdHrsSem=abc"),
       "esocialctl: INI: valor inválido em [horContratual] qtdHrsSem=abc\n"},
      {CeletistaINI(IdDeTeste(9)).replace("dtAlteracao=01/08/2024", "dtAlteracao=31/02/2024"),
       "esocialctl: INI: data inválida em [altContratual] dtAlteracao=31/02/2024\n"},
      {CeletistaINI(IdDeTeste(10)).replace("codTreiCap=1006", "codTreiCap=abc"),
       "esocialctl: INI: valor inválido em [treiCap01] codTreiCap=abc\n"},
  };
  for (const TCaso& caso : casos) {
    const TSaidaDoComando s = Esocialctl({"carrega", Grava("ruim.ini", caso.ini)});
    EXPECT_EQ(s.status, 1);
    EXPECT_TRUE(QString::fromUtf8(s.erros).startsWith(QString::fromUtf8(caso.erro))) << s.erros.toStdString();
    // A refused input prints no result line and saves no file; the reason goes to the error output
    // alone.
    EXPECT_TRUE(s.saida.isEmpty());
    EXPECT_TRUE(Salvos().isEmpty());
  }
  // The missing date is told as the writer's alert before the schema says no.
  TNaoPeriodicos& lista = static_cast<TNaoPeriodicos&>(m_componente->Eventos().NaoPeriodicos());
  EXPECT_THROW(lista.CarregaINI(QString::fromUtf8(casos[0].ini)), std::exception);
  EXPECT_EQ(lista.S2205().Count(), 0) << "nenhum item fica de uma leitura que falhou";
}

// The layout gates of the two writers, inside the program.
TEST_F(Alteracoes, PortoesDoLeiaute) {
  using V = TVersaoeSocial;
  // One object, filled once with birth data, nationality and work card, serves all cases. What
  // differs between the documents therefore comes from the version and codCateg alone.
  TEvtAltCadastral cadastro(m_componente.get());
  cadastro.ideEmpregador.nrInsc = "12345678";
  cadastro.ideTrabalhador.cpfTrab = "12345678909";
  cadastro.dtAlteracao = QDate(2024, 8, 5);
  TTrabalhador& t = cadastro.dadosTrabalhador;
  t.nmTrab = "MARIA";
  t.sexo = "F";
  t.paisNac = "105";
  t.nascimento.dtNascto = QDate(1990, 5, 10);
  t.documentos.CTPS.nrCtps = "1234567";
  struct TCaso {
    V versao;
    int codCateg;
    bool nascimento, paisNac, documentos, alertaNis;
  };
  // Birth data starts between 2.4.1 and 2.4.2. The two 2.5 rows differ only in category: with 901
  // the empty nisTrab raises no alert, with 0 it does. S-1.2 swaps birth data and documents for a
  // paisNac directly under dadosTrabalhador.
  const TCaso casos[] = {
      {V::ve02_04_01, 0, false, false, true, true},   {V::ve02_04_02, 0, true, false, true, true},
      {V::ve02_05_00, 0, true, false, true, true},    {V::ve02_05_00, 901, true, false, true, false},
      {V::veS01_02_00, 0, false, true, false, false},
  };
  for (const TCaso& c : casos) {
    m_componente->Configuracoes().Geral().VersaoDF = c.versao;
    cadastro.codCateg = c.codCateg;
    cadastro.GeraXML();
    const QString dados = Filhos(cadastro.XML(), u"dadosTrabalhador");
    const std::string nome = VersaoeSocialToStr(c.versao).toStdString() + " " + std::to_string(c.codCateg);
    EXPECT_EQ(dados.contains("nascimento"), c.nascimento) << nome << " " << dados.toStdString();
    EXPECT_EQ(dados.split(' ').contains("paisNac"), c.paisNac) << nome;
    EXPECT_EQ(dados.contains("documentos"), c.documentos) << nome;
    // The 901 case expects no nisTrab alert right after a case that raised one, so this relies on
    // each generation starting with a fresh alert list.
    EXPECT_EQ(!cadastro.Gerador.ListaDeAlertas.filter("nisTrab").isEmpty(), c.alertaNis) << nome;
  }
  // The version is still S-1.2 from the last case. Going past the limit cuts nothing: all 100
  // dependants are written and a single alert is raised for the list, not one per extra item.
  for (int i = 0; i < 100; ++i) t.dependente.Novo().nmDep = QStringLiteral("DEP %1").arg(i);
  cadastro.GeraXML();
  EXPECT_EQ(cadastro.XML().count("<dependente>"), 100);
  EXPECT_EQ(cadastro.Gerador.ListaDeAlertas.filter("Máximo").size(), 1)
      << cadastro.Gerador.ListaDeAlertas.join('\n').toStdString();

  TEvtAltContratual contrato(m_componente.get());
  contrato.ideEmpregador.nrInsc = "12345678";
  contrato.ideVinculo.cpfTrab = "12345678909";
  s2206::TAltContratual& alt = contrato.altContratual();
  alt.vinculo.tpRegPrev = tpTpRegPrev::v1;
  alt.infoContrato.codCateg = 101;
  // Calling servPubl() is what brings the optional group into being; TemServPubl at the end asks
  // for it without creating it.
  alt.infoContrato.servPubl().mtvAlter = tpMtvAlter::v9;
  alt.infoContrato.dtIngrCargo = QDate(2024, 8, 1);
  m_componente->Configuracoes().Geral().VersaoDF = V::ve02_05_00;
  contrato.GeraXML();
  EXPECT_EQ(Filhos(contrato.XML(), u"altContratual"), "dtAlteracao vinculo infoRegimeTrab infoContrato");
  EXPECT_EQ(Filhos(contrato.XML(), u"vinculo"), "tpRegPrev");
  EXPECT_TRUE(contrato.XML().contains("<servPubl><mtvAlter>9</mtvAlter></servPubl>"));
  // The date was set above, yet it is missing under 2.5 as well as under S-1.2 below, unlike
  // servPubl, which only the newer layout drops.
  EXPECT_FALSE(contrato.XML().contains("dtIngrCargo"));
  m_componente->Configuracoes().Geral().VersaoDF = V::veS01_02_00;
  contrato.GeraXML();
  EXPECT_FALSE(contrato.XML().contains("servPubl"));
  EXPECT_FALSE(contrato.XML().contains("dtIngrCargo"));
  EXPECT_TRUE(alt.infoContrato.TemServPubl()) << "o objeto guarda o que o leiaute não leva";
}
