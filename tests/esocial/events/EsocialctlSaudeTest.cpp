#include "EventosDeTeste.h"

namespace {

// A fall on the employer's premises in July 2024, reported by the employer:
// no word on death or police, two causing agents, the doctor's council
// number under its INI key nrOc.
QByteArray AcidenteINI(const QByteArray& id) {
  return "[evtCAT]\nId=" + id +
         "\n[ideEvento]\nverProc=Brisca 8.0\n[ideEmpregador]\nnrInsc=12345678\n"
         "[ideVinculo]\ncpfTrab=12345678909\nmatricula=001.00012-3\n"
         "[cat]\ndtAcid=10/07/2024\ntpAcid=1\nhrAcid=0930\nhrsTrabAntesAcid=0130\ntpCat=1\n"
         "codSitGeradora=200004300\niniciatCAT=1\nobsCAT=QUEDA DE ESCADA\nultDiaTrab=10/07/2024\nhouveAfast=S\n"
         "[localAcidente]\ntpLocal=1\ndscLocal=ALMOXARIFADO\ncodAmb=AMB01\ntpLograd=R\ndscLograd=RUA DAS FLORES\n"
         "nrLograd=100\nbairro=CENTRO\ncep=01001000\ncodMunic=3550308\nuf=SP\n"
         "[ideLocalAcid]\ntpInsc=1\nnrInsc=12345678000195\n"
         "[parteAtingida01]\ncodParteAting=753030000\nlateralidade=1\n"
         "[agenteCausador01]\ncodAgntCausador=302010300\n"
         "[agenteCausador02]\ncodAgntCausador=302010600\n"
         "[atestado]\ncodCNES=1234567\ndtAtendimento=10/07/2024\nhrAtendimento=1000\nindInternacao=N\ndurTrat=5\n"
         "indAfast=S\ndscLesao=706010000\ncodCID=S800\n"
         "[emitente]\nnmEmit=CARLOS MEDICO\nideOC=1\nnrOc=123456\nufOC=SP\n";
}

// A periodic exam with an audiometry and a second, sequential one whose
// result is altered; the programme's doctor from Rio de Janeiro.
QByteArray ExameINI(const QByteArray& id) {
  return "[evtMonit]\nId=" + id +
         "\n[ideEvento]\nverProc=Brisca 8.0\n[ideEmpregador]\nnrInsc=12345678\n"
         "[ideVinculo]\ncpfTrab=12345678909\nmatricula=001.00012-3\n"
         "[aso]\ndtAso=05/07/2024\nresAso=1\n[exMedOcup]\ntpExameOcup=1\n"
         "[exame01]\ndtExm=05/07/2024\nprocRealizado=0281\n"
         "[exame02]\ndtExm=05/07/2024\nprocRealizado=0295\nobsProc=PERDA LEVE\nordExame=2\nindResult=3\n"
         "[respMonit]\ncpfResp=11144477735\nnmResp=ANA MEDICA\nnrCRM=654321\nufCRM=RJ\n"
         "[medico]\nnmMed=CARLOS MEDICO\nnrCRM=123456\nufCRM=SP\n";
}

// A return-to-work exam: the examining doctor without his council number and
// a programme doctor named but not identified.
QByteArray RetornoINI(const QByteArray& id) {
  return "[evtMonit]\nId=" + id +
         "\n[ideEvento]\nverProc=Brisca 8.0\n[ideEmpregador]\nnrInsc=12345678\n"
         "[ideVinculo]\ncpfTrab=12345678909\nmatricula=001.00012-3\n"
         "[aso]\ndtAso=08/07/2024\nresAso=1\n[exMedOcup]\ntpExameOcup=2\n"
         "[exame01]\ndtExm=08/07/2024\nprocRealizado=0295\n"
         "[respMonit]\nnmResp=ANA MEDICA\n"
         "[medico]\nnmMed=CARLOS MEDICO\n";
}

class EsocialctlSaude : public ComponenteDeTeste {
 protected:
  // Loads one file with --refazer: the saved file, valid and signed.
  QString Refaz(const QString& arquivo, const QString& esquema) {
    const QString copia = Grava("copia.xml", LeArquivoDeTeste(arquivo));
    QDir(Arquivo("salvos")).removeRecursively();
    const TSaidaDoComando r = Esocialctl({"carrega", "--refazer", copia});
    EXPECT_EQ(r.status, 0) << r.erros.toStdString();
    const QString salvo = Linhas(r.saida).value(0).section('\t', 2, 2);
    ValidoEAssinado(salvo, esquema);
    return salvo;
  }
};

}  // namespace

// An accident and two exams in one call: each saved, valid and signed, with
// what its INI says and, where it says nothing, no fact it did not state.
TEST_F(EsocialctlSaude, AcidenteEExamesDeINI) {
  const TSaidaDoComando s = Esocialctl({"carrega", Grava("cat.ini", AcidenteINI(IdDeTeste(1))),
                                        Grava("aso1.ini", ExameINI(IdDeTeste(2))),
                                        Grava("aso2.ini", RetornoINI(IdDeTeste(3)))});
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  const QString digitos = QString::fromLatin1(IdDeTeste(0)).mid(2, 29);
  const QString pasta = Arquivo("salvos") + "/";
  const QString acidente = pasta + digitos + "00001-S-2210-0.xml";
  const QString exame = pasta + digitos + "00002-S-2220-0.xml";
  const QString retorno = pasta + digitos + "00003-S-2220-1.xml";
  EXPECT_EQ(Linhas(s.saida),
            QStringList({"S-2210\t" + digitos + "00001\t" + acidente, "S-2220\t" + digitos + "00002\t" + exame,
                         "S-2220\t" + digitos + "00003\t" + retorno}));
  ValidoEAssinado(acidente, "evtCAT");
  ValidoEAssinado(exame, "evtMonit");
  ValidoEAssinado(retorno, "evtMonit");

  struct Caso {
    QString arquivo;
    const char* trecho;
    bool presente;
  };
  const Caso casos[] = {
      {acidente, "<tpCat>1</tpCat><indCatObito>N</indCatObito><indComunPolicia>N</indComunPolicia>", true},
      {acidente, "<dtObito>", false},
      {acidente, "<ultDiaTrab>2024-07-10</ultDiaTrab><houveAfast>S</houveAfast><localAcidente>", true},
      {acidente, "<agenteCausador><codAgntCausador>302010300</codAgntCausador></agenteCausador><atestado>", true},
      {acidente, "302010600", false},
      {acidente, "<emitente><nmEmit>CARLOS MEDICO</nmEmit><ideOC>1</ideOC><nrOC>123456</nrOC><ufOC>SP</ufOC>", true},
      {acidente, "<ideLocalAcid><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc></ideLocalAcid>", true},
      {acidente, "<codCNES>", false},
      {acidente, "<codAmb>", false},
      {acidente, "<catOrigem>", false},
      {exame, "<exame><dtExm>2024-07-05</dtExm><procRealizado>0281</procRealizado><ordExame>1</ordExame>"
              "<indResult>1</indResult></exame>",
       true},
      {exame, "<procRealizado>0295</procRealizado><obsProc>PERDA LEVE</obsProc><ordExame>2</ordExame>"
              "<indResult>3</indResult></exame>",
       true},
      {exame, "<respMonit><cpfResp>11144477735</cpfResp><nmResp>ANA MEDICA</nmResp><nrCRM>654321</nrCRM>"
              "<ufCRM>RJ</ufCRM></respMonit>",
       true},
      {retorno, "<medico><nmMed>CARLOS MEDICO</nmMed><ufCRM>SP</ufCRM></medico>", true},
      {retorno, "<respMonit>", false},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(LeArquivoDeTeste(caso.arquivo).contains(caso.trecho), caso.presente)
        << caso.trecho << "\n" << LeArquivoDeTeste(caso.arquivo).toStdString();

  // Each saved document read back and built again: the same event, signed.
  const struct {
    QByteArray documento;
    const char* esquema;
  } salvos[] = {{LeArquivoDeTeste(acidente), "evtCAT"},
                {LeArquivoDeTeste(exame), "evtMonit"},
                {LeArquivoDeTeste(retorno), "evtMonit"}};
  for (const auto& salvo : salvos) {
    const QByteArray depois = LeArquivoDeTeste(Refaz(Grava("salvo.xml", salvo.documento), salvo.esquema));
    EXPECT_FALSE(ElementoDoEvento(salvo.documento, salvo.esquema).isEmpty());
    EXPECT_EQ(ElementoDoEvento(depois, salvo.esquema), ElementoDoEvento(salvo.documento, salvo.esquema));
  }
}

// An exam document that states no result, order or exam result: loaded and
// built again, it still states none (the worker is not declared fit).
TEST_F(EsocialctlSaude, ExameSemResultadoContinuaSemResultado) {
  const QByteArray documento =
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtMonit/v_S_01_02_00\"><evtMonit Id=\"" +
      IdDeTeste(7) +
      "\"><ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Brisca 8.0</verProc>"
      "</ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
      "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>001.00012-3</matricula></ideVinculo>"
      "<exMedOcup><tpExameOcup>0</tpExameOcup><aso><dtAso>2024-07-01</dtAso><exame><dtExm>2024-07-01</dtExm>"
      "<procRealizado>0295</procRealizado></exame><medico><nmMed>CARLOS MEDICO</nmMed></medico></aso>"
      "</exMedOcup></evtMonit></eSocial>";
  const TSaidaDoComando s = Esocialctl({"carrega", Grava("s2220.xml", documento)});
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  const QString salvo = Linhas(s.saida).value(0).section('\t', 2, 2);
  ValidoEAssinado(salvo, "evtMonit");
  const QByteArray carregado = LeArquivoDeTeste(salvo);
  const QByteArray refeito = LeArquivoDeTeste(Refaz(salvo, "evtMonit"));
  EXPECT_EQ(ElementoDoEvento(refeito, "evtMonit"), ElementoDoEvento(carregado, "evtMonit"));
  for (const char* ausente : {"<resAso>", "<ordExame>", "<indResult>"}) EXPECT_FALSE(refeito.contains(ausente));
}

// What the reader or the schema refuses stops the load: nothing saved.
TEST_F(EsocialctlSaude, EntradasRecusadas) {
  struct Caso {
    QByteArray ini;
    const char* erro;
  };
  const Caso casos[] = {
      {AcidenteINI(IdDeTeste(11)).replace("dtAcid=10/07/2024", "dtAcid=31/04/2024"),
       "esocialctl: INI: data inválida em [cat] dtAcid=31/04/2024\n"},
      {AcidenteINI(IdDeTeste(12)).replace("codParteAting=753030000", "codParteAting=abc"),
       "esocialctl: INI: valor inválido em [parteAtingida01] codParteAting=abc\n"},
      {AcidenteINI(IdDeTeste(13)).replace("tpCat=1", "tpCat=7"), "esocialctl: INI: valor inválido em [cat] tpCat=7\n"},
      {AcidenteINI(IdDeTeste(14)).replace("ideOC=1", "ideOC=5"),
       "esocialctl: INI: valor inválido em [emitente] ideOC=5\n"},
      {ExameINI(IdDeTeste(15)).replace("dtExm=05/07/2024\nprocRealizado=0281", "dtExm=32/05/2024\nprocRealizado=0281"),
       "esocialctl: INI: data inválida em [exame01] dtExm=32/05/2024\n"},
      {ExameINI(IdDeTeste(16)).replace("tpExameOcup=1", "tpExameOcup=7"),
       "esocialctl: INI: valor inválido em [exMedOcup] tpExameOcup=7\n"},
  };
  for (const Caso& caso : casos) {
    const TSaidaDoComando s = Esocialctl({"carrega", Grava("ruim.ini", caso.ini)});
    EXPECT_EQ(s.status, 1) << caso.erro;
    EXPECT_EQ(QString::fromUtf8(s.erros), QString::fromUtf8(caso.erro));
    EXPECT_TRUE(s.saida.isEmpty());
    EXPECT_TRUE(Salvos().isEmpty());
  }

  // S-1.x takes one body part and requires the medical certificate.
  const QByteArray semAtestado = AcidenteINI(IdDeTeste(17)).replace("dtAtendimento=10/07/2024\n", "");
  const QByteArray duasPartes =
      AcidenteINI(IdDeTeste(18)) + "[parteAtingida02]\ncodParteAting=755010000\nlateralidade=2\n";
  for (const QByteArray& ini : {semAtestado, duasPartes}) {
    const TSaidaDoComando s = Esocialctl({"carrega", Grava("ruim.ini", ini)});
    EXPECT_EQ(s.status, 1);
    EXPECT_TRUE(s.erros.contains("Falha na validação dos dados do evento: evtCAT-v_S_01_02_00")) << s.erros.toStdString();
    EXPECT_TRUE(Salvos().isEmpty());
  }
}
