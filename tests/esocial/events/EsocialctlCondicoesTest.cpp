/*
 * Turns INI texts for an exam, working conditions and trainings into saved events through
 * esocialctl and compares the XML with expected fragments. The layout version is an argument of
 * each load, so the same text can be tried under different layouts. Valid events are also loaded
 * again from their saved XML to show that the event element survives the round trip. The refusal
 * cases alter one value of an otherwise accepted text and compare the error message in full.
 * Several checks look at the folder of saved events, so its contents must be cleared between loads
 * of one test.
 */
#include "EventosDeTeste.h"

namespace {

// Ends inside [ideVinculo], so the appended text must open a section. nisTrab and codCateg are
// given on purpose beyond what the exam writes: its ideVinculo is expected with cpfTrab and
// matricula alone.
QByteArray Cabecalho(const QByteArray& elemento, const QByteArray& id) {
  return "[" + elemento + "]\nId=" + id +
         "\n[ideEvento]\nverProc=Brisca 8.0\n[ideEmpregador]\nnrInsc=12345678\n"
         "[ideVinculo]\ncpfTrab=12345678909\nnisTrab=12345678901\nmatricula=001.00012-3\ncodCateg=101\n";
}

// A driver's exam at a laboratory.
QByteArray ToxicologicoINI(const QByteArray& id) {
  // [toxicologico] stays the last section, which lets EntradasRecusadas append indRecusa=S and
  // have it read as part of the exam.
  return Cabecalho("evtToxic", id) +
         "[toxicologico]\ndtExame=01/07/2024\ncnpjLab=11222333000181\ncodSeqExame=AB123456789\n"
         "nmMed=CARLOS MEDICO\nnrCRM=123456\nufCRM=SP\n";
}

// Production: benzene under a court decision (no assessment kind given) and
// noise measured at 88,5 with collective protection and two protectors, one
// described; the engineer's council number under the key nrOC.
QByteArray ProducaoINI(const QByteArray& id) {
  // The digits in the section names tie the levels together: agNoc01002 is agent 002 under 01,
  // epi0100201 and epi0100202 are its protectors 01 and 02, and epiCompl01002 carries the agent's
  // own digits. Renumbering an agent means renaming its protector sections too.
  return Cabecalho("evtExpRisco", id) +
         "[infoExpRisco]\ndtIniCondicao=01/02/2024\ndtFimCondicao=30/06/2024\n"
         "[infoAmb01]\nlocalAmb=1\ndscSetor=PRODUCAO\ntpInsc=1\nnrInsc=12345678000195\n"
         "[infoAtiv01]\ndscAtivDes=OPERA A PRENSA\n"
         "[agNoc01001]\ncodAgNoc=05.01.001\nnrProcJud=12345678901234567890\n"
         "[agNoc01002]\ncodAgNoc=02.01.001\ntpAval=1\nintConc=88,5\nlimTol=85\nunMed=1\ntecMedicao=DOSIMETRIA\n"
         "utilizEPC=2\nutilizEPI=2\n"
         "[epi0100201]\ndocAval=12345\ndscEPI=PROTETOR AURICULAR\n"
         "[epi0100202]\ndocAval=67890\n"
         "[epiCompl01002]\nmedProtecao=S\ncondFuncto=S\nusoInint=S\nprzValid=S\nperiodicTroca=S\nhigienizacao=S\n"
         "[respReg01]\ncpfResp=11144477735\nideOC=4\nnrOC=12345\nufOC=RJ\n";
}

// Offices: two environments, the activity told once, no harmful agent, and
// the person responsible without a council.
QByteArray EscritorioINI(const QByteArray& id) {
  // The responsible person's section is numbered with one digit here, respReg1, and with two in
  // ProducaoINI; both are expected to be read. ideOC=0 stands for no council, and the XML then has
  // cpfResp alone.
  return Cabecalho("evtExpRisco", id) +
         "[infoExpRisco]\ndtIniCondicao=01/03/2024\n"
         "[infoAmb01]\nlocalAmb=1\ndscSetor=ESCRITORIO\ntpInsc=1\nnrInsc=12345678000195\n"
         "[infoAmb02]\nlocalAmb=1\ndscSetor=ARQUIVO\ntpInsc=1\nnrInsc=12345678000195\n"
         "[infoAtiv01]\ndscAtivDes=SERVICOS ADMINISTRATIVOS\n"
         "[agNoc01001]\ncodAgNoc=09.01.001\n"
         "[respReg1]\ncpfResp=11144477735\nideOC=0\n";
}

// complemento sits between [treiCap] and the instructor and must be empty or a complete section.
// Without [infoComplem] the instructor given here does not reach the XML, since ideProfResp is
// written inside infoComplem.
QByteArray TreinamentoINI(const QByteArray& id, const QByteArray& complemento) {
  return Cabecalho("evtTreiCap", id) + "[treiCap]\ncodTreiCap=1006\nobsTreiCap=NR 35\n" + complemento +
         "[ideProfResp01]\ncpfProf=11144477735\nnmProf=JOSE INSTRUTOR\ntpProf=1\nformProf=ENGENHEIRO\n"
         "codCBO=214915\nnacProf=1\n";
}

class EsocialctlCondicoes : public ComponenteDeTeste {
 protected:
  // versao selects the layout: "5" is S-1.2, "3" is S-1.0 and "2" is 2.5.
  TSaidaDoComando Carrega(const QStringList& argumentos, const QByteArray& versao = "5") {
    return Esocialctl(QStringList{"carrega"} + argumentos, versao);
  }
};

}  // namespace

// A toxicological exam and two working conditions in one call: saved, valid
// and signed, each with what its INI says.
TEST_F(EsocialctlCondicoes, ExameECondicoesDeINI) {
  const TSaidaDoComando s = Carrega({Grava("tox.ini", ToxicologicoINI(IdDeTeste(1))),
                                     Grava("prod.ini", ProducaoINI(IdDeTeste(2))),
                                     Grava("esc.ini", EscritorioINI(IdDeTeste(3)))});
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  // Drops the first two characters of the Id and its closing five-digit sequence, keeping the 29
  // digits the test's Ids have in common; adding "00001" gives back the number of IdDeTeste(1).
  const QString digitos = QString::fromLatin1(IdDeTeste(0)).mid(2, 29);
  const QString pasta = Arquivo("salvos") + "/";
  const QString toxico = pasta + digitos + "00001-S-2221-0.xml";
  const QString producao = pasta + digitos + "00002-S-2240-0.xml";
  // The last number in the name counts within the event type: the second S-2240 gets 1, while the
  // S-2221 and the first S-2240 each get 0.
  const QString escritorio = pasta + digitos + "00003-S-2240-1.xml";
  // Compares the whole output, so the order of the lines, the Id without its prefix and the full
  // path are all fixed here.
  EXPECT_EQ(Linhas(s.saida),
            QStringList({"S-2221\t" + digitos + "00001\t" + toxico, "S-2240\t" + digitos + "00002\t" + producao,
                         "S-2240\t" + digitos + "00003\t" + escritorio}));
  ValidoEAssinado(toxico, "evtToxic");
  ValidoEAssinado(producao, "evtExpRisco");
  ValidoEAssinado(escritorio, "evtExpRisco");

  struct Caso {
    QString arquivo;
    const char* trecho;
    bool presente;
  };
  // Several fragments hold values the INI does not state: the court decision's agent gets tpAval
  // 1, and eficEpc and eficEpi come out as S. Decimals change form, 88,5 becoming 88.5000. The
  // false entries are as important as the others: dscEPI is given in the text but must not appear
  // under this layout.
  const Caso casos[] = {
      {toxico, "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>001.00012-3</matricula></ideVinculo>", true},
      {toxico, "<toxicologico><dtExame>2024-07-01</dtExame><cnpjLab>11222333000181</cnpjLab><codSeqExame>AB123456789"
               "</codSeqExame><nmMed>CARLOS MEDICO</nmMed><nrCRM>123456</nrCRM><ufCRM>SP</ufCRM></toxicologico>",
       true},
      {producao, "<dtIniCondicao>2024-02-01</dtIniCondicao><dtFimCondicao>2024-06-30</dtFimCondicao>", true},
      {producao, "<codAgNoc>05.01.001</codAgNoc><tpAval>1</tpAval><nrProcJud>12345678901234567890</nrProcJud>", true},
      {producao, "<intConc>88.5000</intConc><limTol>85.0000</limTol>", true},
      {producao, "<utilizEPC>2</utilizEPC><eficEpc>S</eficEpc><utilizEPI>2</utilizEPI><eficEpi>S</eficEpi>", true},
      {producao, "<epi><docAval>12345</docAval></epi><epi><docAval>67890</docAval></epi><epiCompl>", true},
      {producao, "<dscEPI>", false},
      {producao, "<respReg><cpfResp>11144477735</cpfResp><ideOC>4</ideOC><nrOC>12345</nrOC><ufOC>RJ</ufOC></respReg>",
       true},
      {escritorio, "<dscSetor>ESCRITORIO</dscSetor>", true},
      {escritorio, "<dscSetor>ARQUIVO</dscSetor>", true},
      {escritorio, "<infoAtiv><dscAtivDes>SERVICOS ADMINISTRATIVOS</dscAtivDes></infoAtiv>", true},
      {escritorio, "<agNoc><codAgNoc>09.01.001</codAgNoc></agNoc>", true},
      {escritorio, "<respReg><cpfResp>11144477735</cpfResp></respReg>", true},
      {escritorio, "<dtFimCondicao>", false},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(LeArquivoDeTeste(caso.arquivo).contains(caso.trecho), caso.presente)
        << caso.trecho << "\n" << LeArquivoDeTeste(caso.arquivo).toStdString();

  // Read back and built again: the same events, signed; the exam, which has
  // no reader, as it came.
  const struct {
    // Holds the content and not the path, because each pass of the loop below empties the folder
    // the files were read from.
    QByteArray documento;
    const char* esquema;
  } salvos[] = {{LeArquivoDeTeste(toxico), "evtToxic"},
                {LeArquivoDeTeste(producao), "evtExpRisco"},
                {LeArquivoDeTeste(escritorio), "evtExpRisco"}};
  for (const auto& salvo : salvos) {
    QDir(Arquivo("salvos")).removeRecursively();
    const TSaidaDoComando r = Carrega({"--refazer", Grava("salvo.xml", salvo.documento)});
    ASSERT_EQ(r.status, 0) << r.erros.toStdString();
    const QString refeito = Linhas(r.saida).value(0).section('\t', 2, 2);
    ValidoEAssinado(refeito, salvo.esquema);
    // Without this check two empty results would count as equal and the comparison below would
    // pass without having compared anything.
    EXPECT_FALSE(ElementoDoEvento(salvo.documento, salvo.esquema).isEmpty());
    // Limited to the event element, so a signature made anew does not disturb the comparison.
    EXPECT_EQ(ElementoDoEvento(LeArquivoDeTeste(refeito), salvo.esquema),
              ElementoDoEvento(salvo.documento, salvo.esquema));
  }
}

// Under S-1.0 the protector keeps its description and no condition ends.
TEST_F(EsocialctlCondicoes, CondicoesSobS10) {
  const TSaidaDoComando s = Carrega({Grava("prod.ini", ProducaoINI(IdDeTeste(4)))}, "3");
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  const QString arquivo = Linhas(s.saida).value(0).section('\t', 2, 2);
  // The schema is named explicitly because this event follows S-1.0. --nonet keeps xmllint from
  // fetching anything over the network, and status 0 means the document is valid.
  const TSaidaDoComando xmllint =
      RodaComando("xmllint", {"--noout", "--nonet", "--schema",
                              PastaDosEsquemas("v_S_01_00_00") + "evtExpRisco-v_S_01_00_00.xsd", arquivo});
  EXPECT_EQ(xmllint.status, 0) << xmllint.erros.toStdString();
  const QByteArray x = LeArquivoDeTeste(arquivo);
  // The same text loses this description under S-1.2, so the two tests together show that the
  // layout decides, not the input.
  EXPECT_TRUE(x.contains("<epi><docAval>12345</docAval><dscEPI>PROTETOR AURICULAR</dscEPI></epi>"));
  // ProducaoINI does give dtFimCondicao=30/06/2024; the element is left out because of the layout.
  EXPECT_FALSE(x.contains("<dtFimCondicao>"));
}

// Trainings exist in layout 2.5 alone, whose schemas do not ship: built and
// kept unsigned, refused signed, unknown under S-1.2.
TEST_F(EsocialctlCondicoes, TreinamentosSoEm25) {
  // Carries every key of the complement except indTreinAnt, which the expected XML below still
  // shows as N.
  const QByteArray comData =
      TreinamentoINI(IdDeTeste(5), "[infoComplem]\ndtTreiCap=10/06/2024\ndurTreiCap=8,5\nmodTreiCap=1\ntpTreiCap=2\n");
  const QByteArray semData = TreinamentoINI(IdDeTeste(6), "");
  const TSaidaDoComando s =
      Carrega({"--sem-assinatura", Grava("t1.ini", comData), Grava("t2.ini", semData)}, "2");
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  const QByteArray t1 = LeArquivoDeTeste(Linhas(s.saida).value(0).section('\t', 2, 2));
  const QByteArray t2 = LeArquivoDeTeste(Linhas(s.saida).value(1).section('\t', 2, 2));
  EXPECT_TRUE(t1.contains("xmlns=\"http://www.esocial.gov.br/schema/evt/evtTreiCap/v02_05_00\""));
  EXPECT_FALSE(t1.contains("Signature"));
  // One unbroken fragment, so it fixes the order of the elements as well as their values: 8,5 is
  // written as 8.50, and the instructor stands at the end of infoComplem although the INI gives it
  // a section of its own.
  EXPECT_TRUE(t1.contains("<treiCap><codTreiCap>1006</codTreiCap><obsTreiCap>NR 35</obsTreiCap><infoComplem>"
                          "<dtTreiCap>2024-06-10</dtTreiCap><durTreiCap>8.50</durTreiCap><modTreiCap>1</modTreiCap>"
                          "<tpTreiCap>2</tpTreiCap><indTreinAnt>N</indTreinAnt><ideProfResp><cpfProf>11144477735"
                          "</cpfProf><nmProf>JOSE INSTRUTOR</nmProf><tpProf>1</tpProf><formProf>ENGENHEIRO"
                          "</formProf><codCBO>214915</codCBO><nacProf>1</nacProf></ideProfResp></infoComplem>"
                          "</treiCap>"))
      << t1.toStdString();
  EXPECT_TRUE(t2.contains("<treiCap><codTreiCap>1006</codTreiCap><obsTreiCap>NR 35</obsTreiCap></treiCap>"));

  // The two unsigned trainings are still in the folder; they have to go before the signed attempt
  // can be shown to save nothing.
  QDir(Arquivo("salvos")).removeRecursively();
  // The same text that was just accepted unsigned. Without --sem-assinatura the load needs the
  // schema file, and the error names the one it could not use.
  const TSaidaDoComando assinado = Carrega({Grava("t1.ini", comData)}, "2");
  EXPECT_EQ(assinado.status, 1);
  EXPECT_TRUE(assinado.erros.contains("EvtTreiCap-v02_05_00.xsd")) << assinado.erros.toStdString();
  EXPECT_TRUE(Salvos().isEmpty());

  // Now with the default version. The section evtTreiCap is not recognised at all, so the message
  // speaks of the file and not of a wrong value.
  const TSaidaDoComando s12 = Carrega({Grava("t1.ini", comData)});
  EXPECT_EQ(s12.status, 1);
  EXPECT_EQ(s12.erros, "esocialctl: Nenhum evento reconhecido no arquivo " + Arquivo("t1.ini").toUtf8() + ".\n");
}

// What the reader refuses stops the load: nothing saved.
TEST_F(EsocialctlCondicoes, EntradasRecusadas) {
  // One altered text, the layout it is loaded under and the complete line expected on stderr.
  struct Caso {
    QByteArray ini;
    QByteArray versao;
    const char* erro;
  };
  // Each entry starts from a text the tests above load successfully, or a shortened training, and
  // spoils one value. A replace whose search text no longer occurs in the builder changes nothing,
  // and the case then fails because the load succeeds. Leaving ideOC out is refused, unlike the
  // explicit 0 of EscritorioINI.
  const Caso casos[] = {
      {ToxicologicoINI(IdDeTeste(11)) + "indRecusa=S\n", "5",
       "esocialctl: INI: valor inválido em [toxicologico] indRecusa=S\n"},
      {ProducaoINI(IdDeTeste(12)).replace("ideOC=4", "ideOC=7"), "5",
       "esocialctl: INI: valor inválido em [respReg01] ideOC=7\n"},
      {ProducaoINI(IdDeTeste(13)).replace("ideOC=4\n", ""), "5", "esocialctl: INI: valor inválido em [respReg01] ideOC=\n"},
      {ProducaoINI(IdDeTeste(14)).replace("intConc=88,5", "intConc=12x"), "5",
       "esocialctl: INI: valor inválido em [agNoc01002] intConc=12x\n"},
      {ProducaoINI(IdDeTeste(15)).replace("tpAval=1", "tpAval=3"), "5",
       "esocialctl: INI: valor inválido em [agNoc01002] tpAval=3\n"},
      {TreinamentoINI(IdDeTeste(16), "[infoComplem]\ndtTreiCap=10/06/2024\ntpTreiCap=7\n"), "2",
       "esocialctl: INI: valor inválido em [infoComplem] tpTreiCap=7\n"},
  };
  for (const Caso& caso : casos) {
    // Loaded unsigned, so the refusal is shown to come from reading the INI and not from signing;
    // the 2.5 training could not be signed anyway.
    const TSaidaDoComando s = Carrega({"--sem-assinatura", Grava("ruim.ini", caso.ini)}, caso.versao);
    EXPECT_EQ(s.status, 1) << caso.erro;
    EXPECT_EQ(QString::fromUtf8(s.erros), QString::fromUtf8(caso.erro));
    // The folder is not emptied between cases: no case may save anything, so a file left by one
    // would make the later ones fail as well.
    EXPECT_TRUE(Salvos().isEmpty());
  }
}
