/*
 * Builds INI texts for the benefit events, feeds them to esocialctl carrega and checks the files
 * it saves. A fixture wraps each run in settings derived from the base configuration, so the
 * program acts for a public body. The builders share one header and, for the benefit events, one
 * identification block; the tests pass their texts through the fixture's helpers, which empty the
 * folder of saved events before loading. The path of a saved file is taken from the third
 * tab-separated field of the program's output, then the XML is checked against its schema and by
 * its elements. Refusals are recognised by status 1, a message on stderr and an empty folder.
 */
#include "CargaDeTeste.h"
#include "esocial/events/EvtCdBenIn.h"

// The beneficiaries and benefits of a public employer's own pension regime
// (S-2400 to S-2420) through esocialctl, under S-1.2 settings of a public
// body.
namespace {

// The text ends inside [ideEmpregador] with a line break, so whatever a caller appends has to open
// with a section of its own; a bare key would be added to the employer.
QByteArray Cabecalho(const char* evento, const QByteArray& id) {
  return "[" + QByteArray(evento) + "]\nId=" + id +
         "\n[ideEvento]\nverProc=Brisca 8.0\n[ideEmpregador]\ntpInsc=1\nnrInsc=12345678000195\n";
}

// A widow of 21 letters in her name, married, in São Paulo, with two
// dependants, the second of no stated kind.
QByteArray BeneficiarioINI(const QByteArray& id) {
  return Cabecalho("evtCdBenefIn", id) +
         "[beneficiario]\ncpfBenef=12345678909\nnmBenefic=MARIA APARECIDA SOUZA\ndtNascto=10/05/1950\n"
         "dtInicio=01/07/2024\nsexo=F\nracaCor=1\nestCiv=2\nincFisMen=N\n"
         "[enderecoBrasil]\ntpLograd=R\ndscLograd=RUA DAS FLORES\nnrLograd=100\nbairro=CENTRO\ncep=01001000\n"
         "codMunic=3550308\nuf=SP\n"
         "[dependente01]\ntpDep=03\nnmDep=JOAO SOUZA\ndtNascto=01/02/2010\ncpfDep=11144477735\ndepIRRF=S\n"
         "incFisMen=N\n"
         "[dependente02]\nnmDep=ANA SOUZA\ndtNascto=03/04/2012\ndepIRRF=N\n";
}

// Living in Argentina; neither sex nor marital status stated.
QByteArray BeneficiarioNoExteriorINI(const QByteArray& id) {
  // incFisMen is left out as well, yet the six-event test expects it among the children of
  // beneficiario: the writer fills it, while sexo and estCiv stay absent.
  return Cabecalho("evtCdBenefIn", id) +
         "[beneficiario]\ncpfBenef=11144477735\nnmBenefic=JUAN PEREZ GOMEZ\ndtNascto=20/11/1945\n"
         "dtInicio=01/07/2024\nracaCor=6\n"
         "[enderecoExterior]\npaisResid=063\ndscLograd=AVENIDA CORRIENTES\nnrLograd=1234\nnmCid=BUENOS AIRES\n";
}

// racaCor is a whole line, key and line break included, so passing "" removes the key instead of
// leaving it empty. incFisMen is given neither for the beneficiary nor for the dependant, which is
// what the count of two in AlteracaoDoBeneficiario rests on.
QByteArray AlteracaoINI(const QByteArray& id, const QByteArray& racaCor = "racaCor=1\n") {
  return Cabecalho("evtCdBenefAlt", id) +
         "[ideBenef]\ncpfBenef=12345678909\n[alteracao]\ndtAlteracao=15/07/2024\n"
         "[dadosBenef]\nnmBenefic=MARIA APARECIDA SOUZA\nsexo=F\n" +
         racaCor +
         "[brasil]\ntpLograd=R\ndscLograd=RUA NOVA\nnrLograd=200\ncep=01001000\ncodMunic=3550308\nuf=SP\n"
         "[dependente01]\ntpDep=03\nnmDep=JOAO SOUZA\ndtNascto=01/02/2010\nsexoDep=M\n";
}

// Opens with its own section, so it can follow Cabecalho directly, and closes with a line break so
// that the next section can follow it.
const QByteArray kBeneficio = "[ideBeneficio]\ncpfBenef=12345678909\nnrBeneficio=12345678901234567890\n";

// resto lands after the last key of [dadosBeneficio]; the tests use it to open [suspensao] or
// [infoPenMorte].
QByteArray AlteracaoDoBeneficioINI(const QByteArray& id, const QByteArray& resto) {
  return Cabecalho("evtCdBenAlt", id) + kBeneficio +
         "[infoBenAlteracao]\ndtAltBeneficio=01/08/2024\n"
         "[dadosBeneficio]\ntpBeneficio=0101\ntpPlanRP=1\nindSuspensao=S\n" +
         resto;
}

QByteArray ReativacaoINI(const QByteArray& id) {
  return Cabecalho("evtReativBen", id) + kBeneficio + "[infoReativ]\ndtEfetReativ=01/09/2024\ndtEfeito=01/08/2024\n";
}

// motivo goes in untouched, so a test decides whether the code has its leading zero: "09" loads,
// "1" is refused.
QByteArray TerminoINI(const QByteArray& id, const QByteArray& motivo) {
  return Cabecalho("evtCdBenTerm", id) + kBeneficio + "[infoBenTermino]\ndtTermBeneficio=31/08/2024\nmtvTermino=" +
         motivo + "\ncnpjOrgaoSuc=11222333000181\n";
}

// Carrega is redeclared here and hides the inherited function of that name, so calls inside this
// fixture and its tests run under the public body's settings.
class EsocialctlBeneficios : public CargaDeTeste {
 protected:
  // esocialctl carrega under the settings of a public body.
  TSaidaDoComando Carrega(const QStringList& argumentos) {
    // The key is inserted just before [Arquivos] and so becomes the last one of the section above
    // it. Without that marker in the base configuration, replace would change nothing and the load
    // would run with the unmodified settings.
    const QString conf = Grava("publico.ini", LeArquivoDeTeste(Configuracao()).replace("[Arquivos]",
                                                                                      "TipoEmpregador=1\n[Arquivos]"));
    // The child keeps the current environment except for LC_ALL; its messages are decoded as UTF-8
    // and compared with accented text such as "inválida".
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("LC_ALL", "C.UTF-8");
    return RodaComando(QStringLiteral(ESOCIALCTL), QStringList{"carrega"} + argumentos + QStringList{"--config", conf},
                       {}, ambiente);
  }
  // Loads one INI and returns the saved XML as text. The status check does not stop the function:
  // after a failed load value(0) gives an empty path, and the checks that follow fail too.
  QString Arquivo1(const QByteArray& ini, const QString& esquema) {
    QDir(Arquivo("salvos")).removeRecursively();
    const TSaidaDoComando s = Carrega({Grava("um.ini", ini)});
    EXPECT_EQ(s.status, 0) << s.erros.toStdString();
    const QString salvo = Linhas(s.saida).value(0).section('\t', 2, 2);
    ValidoEAssinado(salvo, esquema);
    return QString::fromUtf8(LeArquivoDeTeste(salvo));
  }
  void Recusa(const QByteArray& ini, const QString& mensagem) {
    // Emptied first, so that the final check on Salvos speaks of this load alone and not of one
    // made earlier in the same test.
    QDir(Arquivo("salvos")).removeRecursively();
    const TSaidaDoComando s = Carrega({Grava("recusado.ini", ini)});
    EXPECT_EQ(s.status, 1);
    EXPECT_TRUE(QString::fromUtf8(s.erros).contains(mensagem)) << s.erros.toStdString();
    EXPECT_TRUE(s.saida.isEmpty());
    EXPECT_TRUE(Salvos().isEmpty());
  }
};

}  // namespace

// Six texts out of order come out in the container's order, each valid and
// signed; real names and benefit numbers raise no size alert.
TEST_F(EsocialctlBeneficios, SeisEventosNumaCarga) {
  // The arguments start with the S-2420 and have the two S-2400 in second and last place. In the
  // output b.ini and f.ini come first, numbered 0 and 1 in the order they were given, and a.ini
  // comes last.
  const TSaidaDoComando s =
      Carrega({Grava("a.ini", TerminoINI(IdDeTeste(1), "09")), Grava("b.ini", BeneficiarioINI(IdDeTeste(2))),
               Grava("c.ini", ReativacaoINI(IdDeTeste(3))),
               Grava("d.ini", AlteracaoDoBeneficioINI(IdDeTeste(4), "[suspensao]\nmtvSuspensao=01\n")),
               Grava("e.ini", AlteracaoINI(IdDeTeste(5))), Grava("f.ini", BeneficiarioNoExteriorINI(IdDeTeste(6)))});
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  const QStringList linhas = Linhas(s.saida);
  // Fatal on a wrong count, because the lines below index linhas from 0 to 5 directly.
  ASSERT_EQ(linhas.size(), 6) << s.saida.toStdString();
  const char* const esperados[][2] = {{"S-2400", "-S-2400-0.xml"}, {"S-2400", "-S-2400-1.xml"},
                                      {"S-2405", "-S-2405-0.xml"}, {"S-2416", "-S-2416-0.xml"},
                                      {"S-2418", "-S-2418-0.xml"}, {"S-2420", "-S-2420-0.xml"}};
  const char* const esquemas[] = {"evtCdBenefIn", "evtCdBenefIn", "evtCdBenefAlt",
                                  "evtCdBenAlt",  "evtReativBen", "evtCdBenTerm"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(linhas[i].section('\t', 0, 0), esperados[i][0]);
    EXPECT_TRUE(linhas[i].endsWith(esperados[i][1])) << linhas[i].toStdString();
    ValidoEAssinado(linhas[i].section('\t', 2, 2), esquemas[i]);
  }
  // A successful load may still write alerts to stderr, so these two lines look for the field
  // names rather than asking for an empty stream.
  EXPECT_FALSE(s.erros.contains("nmBenefic")) << s.erros.toStdString();
  EXPECT_FALSE(s.erros.contains("nrBeneficio")) << s.erros.toStdString();

  const QString casada = QString::fromUtf8(LeArquivoDeTeste(linhas[0].section('\t', 2, 2)));
  // The header gives the 14 digits 12345678000195; the saved event carries the first eight.
  EXPECT_TRUE(casada.contains("<nrInsc>12345678</nrInsc>"));
  // Filhos gives the child names in document order and repeats them, hence dependente twice for
  // the two dependants.
  EXPECT_EQ(Filhos(casada, u"beneficiario"),
            "cpfBenef nmBenefic dtNascto dtInicio sexo racaCor estCiv incFisMen endereco dependente dependente");
  EXPECT_TRUE(casada.contains("<dependente><nmDep>ANA SOUZA</nmDep>")) << casada.toStdString();
  const QString exterior = QString::fromUtf8(LeArquivoDeTeste(linhas[1].section('\t', 2, 2)));
  EXPECT_EQ(Filhos(exterior, u"beneficiario"), "cpfBenef nmBenefic dtNascto dtInicio racaCor incFisMen endereco");
  EXPECT_EQ(Filhos(exterior, u"endereco"), "exterior");

  const QString suspenso = QString::fromUtf8(LeArquivoDeTeste(linhas[3].section('\t', 2, 2)));
  EXPECT_EQ(Filhos(suspenso, u"dadosBeneficio"), "tpBeneficio tpPlanRP indSuspensao suspensao");
  EXPECT_EQ(Filhos(suspenso, u"suspensao"), "mtvSuspensao");
  EXPECT_TRUE(suspenso.contains("<mtvSuspensao>01</mtvSuspensao>"));
  EXPECT_EQ(Filhos(QString::fromUtf8(LeArquivoDeTeste(linhas[4].section('\t', 2, 2))), u"infoReativ"),
            "dtEfetReativ dtEfeito");
  const QString termino = QString::fromUtf8(LeArquivoDeTeste(linhas[5].section('\t', 2, 2)));
  EXPECT_EQ(Filhos(termino, u"infoBenTermino"), "dtTermBeneficio mtvTermino cnpjOrgaoSuc");
  EXPECT_TRUE(termino.contains("<mtvTermino>09</mtvTermino>"));

  // Each loaded again with --refazer is kept as it came: the same document.
  const QByteArray salvos[] = {LeArquivoDeTeste(linhas[0].section('\t', 2, 2)),
                                LeArquivoDeTeste(linhas[5].section('\t', 2, 2))};
  // Both documents were read into memory beforehand, so the comparison does not depend on the
  // saved files still being there. It covers the whole document, signature included.
  for (const QByteArray& antes : salvos) EXPECT_EQ(Refaz(antes), antes);
}

// Nobody is declared incapable by a missing key, and a missing race is no
// race: the validation refuses the event.
TEST_F(EsocialctlBeneficios, AlteracaoDoBeneficiario) {
  const QString alteracao = Arquivo1(AlteracaoINI(IdDeTeste(10)), "evtCdBenefAlt");
  EXPECT_EQ(alteracao.count("<incFisMen>N</incFisMen>"), 2) << alteracao.toStdString();
  EXPECT_EQ(Filhos(alteracao, u"endereco"), "brasil");
  // The missing key passes the INI reader and is stopped later by the schema, as the message
  // shows; the impossible date of 31 February below is stopped by the reader itself, with an
  // "INI:" message.
  Recusa(AlteracaoINI(IdDeTeste(11), ""), "Falha na validação dos dados do evento: evtCdBenefAlt-v_S_01_02_00");
  Recusa(AlteracaoINI(IdDeTeste(12)).replace("dtAlteracao=15/07/2024", "dtAlteracao=31/02/2024"),
         "INI: data inválida em [alteracao] dtAlteracao=31/02/2024");
}

// The benefit's start is filled by callers: its INI text is refused, its
// document loads as given.
TEST_F(EsocialctlBeneficios, InicioDoBeneficioSoDeDocumento) {
  Recusa(Cabecalho("evtCdBenIn", IdDeTeste(20)) + "[beneficiario]\ncpfBenef=12345678909\n",
         "O S-2410 não é lido de arquivos INI.");

  // Built through the class itself, since no INI text can produce this event; the resulting XML
  // becomes the input file of the load.
  TEvtCdBenIn inicio(m_componente.get());
  inicio.Id = QString::fromLatin1(IdDeTeste(21));
  inicio.ideEvento.verProc = "Brisca 8.0";
  inicio.ideEmpregador.nrInsc = "12345678000195";
  inicio.ideEmpregador.OrgaoPublico = true;
  inicio.beneficiario.cpfBenef = "12345678909";
  s2410::TInfoBenInicio& i = inicio.infoBenInicio;
  i.cadIni = tpSimNao::vN;
  i.nrBeneficio = "12345678901234567890";
  i.dtIniBeneficio = QDate(2024, 7, 1);
  i.dadosBeneficio.tpBeneficio = 101;
  i.dadosBeneficio.tpPlanRP = tpTpPlanRP::v1;
  // GeraXML has to succeed before XML() is used below, both as the file to load and as the
  // expected content.
  ASSERT_TRUE(inicio.GeraXML());
  QDir(Arquivo("salvos")).removeRecursively();
  const TSaidaDoComando s = Carrega({Grava("s2410.xml", inicio.XML().toUtf8())});
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  ASSERT_EQ(Linhas(s.saida).size(), 1);
  EXPECT_TRUE(Linhas(s.saida)[0].startsWith("S-2410\t"));
  const QString salvo = Linhas(s.saida)[0].section('\t', 2, 2);
  ValidoEAssinado(salvo, "evtCdBenIn");
  const QByteArray documento = LeArquivoDeTeste(salvo);
  // Just the event element is compared, because the loaded document gains a signature that the
  // generated one lacks. The second check then compares the whole signed document with its reload.
  EXPECT_EQ(ElementoDoEvento(documento, "evtCdBenIn"), ElementoDoEvento(inicio.XML().toUtf8(), "evtCdBenIn"));
  EXPECT_EQ(Refaz(documento), documento);
}

// Both values are refused with an "INI:" message, so the codes are checked while the text is read,
// before any schema validation.
TEST_F(EsocialctlBeneficios, CodigosExatos) {
  Recusa(AlteracaoDoBeneficioINI(IdDeTeste(30), "[infoPenMorte]\ntpPenMorte=3\n"),
         "INI: valor inválido em [infoPenMorte] tpPenMorte=3");
  Recusa(TerminoINI(IdDeTeste(31), "1"), "INI: valor inválido em [infoBenTermino] mtvTermino=1");
}
