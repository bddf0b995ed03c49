#include <QFile>

#include "EventosDeTeste.h"

namespace {

class EsocialctlAdmissao : public ComponenteDeTeste {};

}  // namespace

// Two admissions of one call: each saved under its place in the S-2200 list,
// valid and signed, with what the INI said and nothing it did not.
TEST_F(EsocialctlAdmissao, AdmissoesDeINIValidasEAssinadas) {
  const TSaidaDoComando s =
      Esocialctl({"carrega", Grava("adm.ini", AdmissaoINI(IdDeTeste(1))), Grava("ext.ini", EstrangeiroINI(IdDeTeste(2)))});
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  const QString digitos = QString::fromLatin1(IdDeTeste(0)).mid(2, 29);
  const QString pasta = Arquivo("salvos") + "/";
  const QString admissao = pasta + digitos + "00001-S-2200-0.xml";
  const QString estrangeiro = pasta + digitos + "00002-S-2200-1.xml";
  EXPECT_EQ(Linhas(s.saida), QStringList({"S-2200\t" + digitos + "00001\t" + admissao,
                                          "S-2200\t" + digitos + "00002\t" + estrangeiro}));
  ValidoEAssinado(admissao, "evtAdmissao");
  ValidoEAssinado(estrangeiro, "evtAdmissao");

  const QByteArray a = LeArquivoDeTeste(admissao);
  struct Caso {
    const char* trecho;
    bool presente;
  };
  const Caso casos[] = {
      {"<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>", true},
      {"<nascimento><dtNascto>1990-05-10</dtNascto><paisNascto>105</paisNascto><paisNac>105</paisNac></nascimento>",
       true},
      {"<nmDep>ANA DA SILVA</nmDep><dtNascto>2018-04-03</dtNascto><depIRRF>S</depIRRF><depSF>S</depSF>"
       "<incTrab>N</incTrab></dependente>",
       true},
      {"<incTrab>N</incTrab><descrDep>SOBRINHO SOB GUARDA</descrDep></dependente>", true},
      {"<vrSalFx>2500.00</vrSalFx>", true},
      {"<qtdHrsSem>44.00</qtdHrsSem>", true},
      {"<duracao><tpContr>2</tpContr><dtTerm>2024-07-30</dtTerm><clauAssec>N</clauAssec></duracao>", true},
      {"<contato><fonePrinc>11999998888</fonePrinc></contato>", true},
      {"<infoDeficiencia>", false},
      {"<nisTrab>", false},
      {"<documentos>", false},
      {"<aposentadoria>", false},
      {"<nmMae>", false},
  };
  for (const Caso& caso : casos) EXPECT_EQ(a.contains(caso.trecho), caso.presente) << caso.trecho;
  EXPECT_EQ(a.count("<dependente>"), 3);

  const QByteArray e = LeArquivoDeTeste(estrangeiro);
  EXPECT_TRUE(e.contains("<endereco><exterior><paisResid>063</paisResid>"));
  EXPECT_FALSE(e.contains("<brasil>"));
  EXPECT_TRUE(e.contains("<infoDeficiencia><defFisica>S</defFisica><defVisual>N</defVisual><defAuditiva>N"
                         "</defAuditiva><defMental>N</defMental><defIntelectual>N</defIntelectual><reabReadap>N"
                         "</reabReadap><infoCota>N</infoCota></infoDeficiencia>"));
  EXPECT_FALSE(e.contains("<horContratual>"));
  // A group exists only when it says something: no phone, no address, no contact.
  EXPECT_FALSE(e.contains("<contato")) << e.toStdString();

  // Each saved file read back and built again: the same event under the same
  // Id, signed anew. A line break slipped into the loaded copy shows that the
  // document comes from the objects, not from the file.
  for (const QByteArray& antes : {a, e}) {
    const QString copia = Grava("refeito.xml", QByteArray(antes).replace("<trabalhador>", "<trabalhador>\n"));
    QDir(Arquivo("salvos")).removeRecursively();
    const TSaidaDoComando r = Esocialctl({"carrega", "--refazer", copia});
    ASSERT_EQ(r.status, 0) << r.erros.toStdString();
    const QString linha = Linhas(r.saida).value(0);
    const QByteArray depois = LeArquivoDeTeste(linha.section('\t', 2, 2));
    EXPECT_TRUE(antes.contains("Id=\"ID" + linha.section('\t', 1, 1).toLatin1() + "\""));
    EXPECT_FALSE(ElementoDoEvento(antes, "evtAdmissao").isEmpty());
    EXPECT_EQ(ElementoDoEvento(depois, "evtAdmissao"), ElementoDoEvento(antes, "evtAdmissao"));
    ValidoEAssinado(linha.section('\t', 2, 2), "evtAdmissao");
  }
}

// An event the program does not read back from XML keeps its document as
// loaded, --refazer too; a bad date stops the load with the reader's text and
// saves nothing.
TEST_F(EsocialctlAdmissao, EventoSemLeituraDoXMLEDataInvalida) {
  const QByteArray afastamento =
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAfastTemp/v_S_01_02_00\">"
      "<evtAfastTemp Id=\"" +
      IdDeTeste(5) +
      "\"><ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Brisca 8.0</verProc>"
      "</ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
      "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>001.00012-3</matricula></ideVinculo>"
      "<infoAfastamento><iniAfastamento><dtIniAfast>2024-06-10</dtIniAfast><codMotAfast>01</codMotAfast>"
      "</iniAfastamento></infoAfastamento></evtAfastTemp></eSocial>";
  const TSaidaDoComando s = Esocialctl({"carrega", "--refazer", Grava("s2230.xml", afastamento)});
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  const QString digitos = QString::fromLatin1(IdDeTeste(5)).mid(2);
  const QString salvo = Arquivo("salvos") + "/" + digitos + "-S-2230-0.xml";
  EXPECT_EQ(Linhas(s.saida), QStringList({"S-2230\t" + digitos + "\t" + salvo}));
  ValidoEAssinado(salvo, "evtAfastTemp");
  EXPECT_TRUE(LeArquivoDeTeste(salvo).contains("<codMotAfast>01</codMotAfast>"));

  QDir(Arquivo("salvos")).removeRecursively();
  const QByteArray ruim = AdmissaoINI(IdDeTeste(6)).replace("dtAdm=01/06/2024", "dtAdm=31/02/2024");
  const TSaidaDoComando r = Esocialctl({"carrega", Grava("ruim.ini", ruim)});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.erros, "esocialctl: INI: data inválida em [infoCeletista] dtAdm=31/02/2024\n");
  EXPECT_TRUE(r.saida.isEmpty());
  EXPECT_TRUE(Salvos().isEmpty());
}
