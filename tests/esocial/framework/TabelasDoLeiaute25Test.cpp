/*
 * Drives the esocialctl command with small INI texts and checks the XML it saves by searching it
 * for exact fragments. A test joins a common header to its own sections, the fixture writes the
 * result to a temporary folder, runs "carrega" and takes the saved path from the output line. Two
 * configurations in that folder differ in VersaoDF, which decides whether a document follows S-1.2
 * or 2.5. The last test skips the command and fills the component's containers directly, where
 * generating must come before saving.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "PKIDeTeste.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/ContainersDeTabelas.h"
#include "esocial/framework/Eventos.h"

// The table events beyond the rubrics and allotments: the process table in
// every layout, signed and valid under S-1.2; jobs, careers, functions,
// schedules, environments and port operators under layout 2.5, whose schemas
// do not ship, built without signature.
namespace {

// Dropping empty pieces keeps the final newline from counting as a line, so one printed record
// gives a list of size 1.
QStringList Linhas(const QByteArray& texto) { return QString::fromUtf8(texto).split('\n', Qt::SkipEmptyParts); }

// The number is padded to five digits, so Id(31) ends in 00031 and the whole is 36 characters.
// Numbers differ within a test so that each document has an Id of its own.
QByteArray Id(int n) { return "ID11234567800000020240305090807" + QByteArray::number(n).rightJustified(5, '0'); }

// The text ends in a newline, so a caller can append its first section header directly. The modo
// argument selects which of the inclusao, alteracao or exclusao groups the document gets.
QByteArray Cabecalho(const char* evento, int id, const char* modo) {
  return QByteArray("[") + evento + "]\nId=" + Id(id) + "\nModoLancamento=" + modo +
         "\n[ideEvento]\nprocEmi=1\nverProc=Brisca 8.0\n[ideEmpregador]\ntpInsc=1\nnrInsc=12345678000195\n";
}

class TabelasDoLeiaute25 : public ::testing::Test {
 protected:
  void SetUp() override {
    // It starts with a newline because it is glued straight after the VersaoDF value. The "salvos"
    // folder is only named here, not created, and EntradasRecusadas relies on that.
    const QByteArray comum = "\nIdEmpregador=12345678000195\n[Arquivos]\nPathSalvar=" + Arquivo("salvos").toUtf8() +
                             "\n[Certificados]\nArquivoPFX=" + ArquivoDaPKI("cliente.pfx").toUtf8() +
                             "\nSenha=" + SenhaDaPKI().toUtf8() + "\n";
    m_s12 = Grava("s12.ini", "[eSocial]\nVersaoDF=5" + comum);
    m_v25 = Grava("v25.ini", "[eSocial]\nVersaoDF=2" + comum);
  }
  QString Arquivo(const QString& nome) const { return m_pasta.filePath(nome); }
  // Returns the full path so that the call can stand as an argument. Reusing a name is meant to
  // replace the content, as EntradasRecusadas does with cargo.ini in each round.
  QString Grava(const QString& nome, const QByteArray& conteudo) const {
    GravaArquivoDeTeste(Arquivo(nome), conteudo);
    return Arquivo(nome);
  }
  TSaidaDoComando Roda(const QString& configuracao, const QStringList& argumentos) const {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // The tests decode the error output as UTF-8 and compare accented messages exactly, so the
    // child process must not inherit whatever locale the machine has.
    ambiente.insert("LC_ALL", "C.UTF-8");
    return RodaComando(QStringLiteral(ESOCIALCTL), argumentos + QStringList{"--config", configuracao}, {},
                       ambiente);
  }
  // One file through carrega; the saved file's name and the alerts told.
  QString CarregaArquivo(const QString& configuracao, const QString& arquivo, const QStringList& opcoes,
                         QString* alertas = nullptr) {
    const TSaidaDoComando s = Roda(configuracao, QStringList{"carrega"} + opcoes + QStringList{arquivo});
    EXPECT_EQ(s.status, 0) << s.erros.toStdString();
    // The alerts arrive on the error stream even when the command succeeds with status 0. The
    // string is assigned, not appended to, so a test can reuse one variable across loads.
    if (alertas != nullptr) *alertas = QString::fromUtf8(s.erros);
    const QStringList linhas = Linhas(s.saida);
    // One input file must give exactly one output line. Returning early also avoids calling
    // first() on an empty list, which is not allowed; the caller then goes on with an empty path.
    if (linhas.size() != 1) {
      ADD_FAILURE() << s.saida.toStdString();
      return {};
    }
    // Takes everything from the third tab-separated field on: "a, tab, b, tab, /tmp/x.xml" yields
    // "/tmp/x.xml".
    return linhas.first().section('\t', 2);
  }
  // An S-1.2 process event: signed, verified and valid for its schema.
  QByteArray CarregaS12(const QByteArray& ini) {
    // The counter is raised before use, so the first input is s12-1.ini and a second load in the
    // same test does not overwrite it.
    const QString salvo =
        CarregaArquivo(m_s12, Grava(QStringLiteral("s12-%1.ini").arg(++m_numero), ini), {});
    // The schema is read from the local folder and --nonet forbids fetching anything else, so the
    // result does not depend on a connection.
    const TSaidaDoComando xmllint = RodaComando(
        "xmllint", {"--noout", "--nonet", "--schema", PastaDosEsquemas() + "evtTabProcesso-v_S_01_02_00.xsd", salvo});
    EXPECT_EQ(xmllint.status, 0) << xmllint.erros.toStdString();
    // Verification checks the signature and also that the signer's certificate chains up to the
    // test authority, so a document signed with some other certificate fails here.
    EXPECT_EQ(RodaComando("xmlsec1", {"--verify", "--trusted-pem", ArquivoDaPKI("ca.pem"), salvo}).status, 0);
    return LeArquivoDeTeste(salvo);
  }
  // A 2.5 event built without signature; its alerts in `alertas`.
  QByteArray Carrega25(const QByteArray& ini, QString* alertas = nullptr) {
    const QString salvo = CarregaArquivo(m_v25, Grava(QStringLiteral("v25-%1.ini").arg(++m_numero), ini),
                                         {"--sem-assinatura"}, alertas);
    const QByteArray documento = LeArquivoDeTeste(salvo);
    EXPECT_FALSE(documento.contains("Signature"));
    return documento;
  }

  // Removed with its content when the fixture is destroyed. GoogleTest builds a new fixture for
  // each test, so no saved file passes from one test to the next.
  QTemporaryDir m_pasta;
  QString m_s12;
  QString m_v25;
  // Shared by both loaders, so input numbers rise across S-1.2 and 2.5 loads alike.
  int m_numero = 0;
};

// The same sections are loaded under each of the three operations, which shows what each one
// leaves out. The checks search for runs of adjacent tags, so they fail on a wrong order or an
// extra element as well as on a wrong value.
TEST_F(TabelasDoLeiaute25, ProcessoNasTresOperacoesAssinadoEValido) {
  // Dates are given as day/month/year. The infoSusp sections are numbered from 01; the third holds
  // FIM, so the fourth, though complete enough to read, must not appear. The new validity is
  // present in every load but belongs to a change only.
  const QByteArray dados =
      "[ideProcesso]\ntpProc=2\nnrProc=12345678901234567890\niniValid=2024-01\n"
      "[dadosProc]\nindAutoria=1\nindMatProc=7\n"
      "[dadosProcJud]\nUfVara=SP\ncodMunic=3550308\nidVara=12\n"
      "[infoSusp01]\ncodSusp=12345678901234\nindSusp=92\ndtDecisao=10/02/2024\nindDeposito=N\n"
      "[infoSusp02]\ncodSusp=2\ndtDecisao=01/03/2024\n[infoSusp03]\ncodSusp=FIM\n[infoSusp04]\ncodSusp=4\n"
      "[novaValidade]\niniValid=2024-05\n";
  const QByteArray inclusao = CarregaS12(Cabecalho("evtTabProcesso", 1, "inclusao") + dados);
  EXPECT_TRUE(inclusao.contains("<indAutoria>1</indAutoria><indMatProc>7</indMatProc><dadosProcJud>"
                                "<ufVara>SP</ufVara><codMunic>3550308</codMunic><idVara>12</idVara></dadosProcJud>"))
      << inclusao.toStdString();
  // 10/02/2024 comes out as 2024-02-10. The second entry gives no indSusp and still gets 01, the
  // value used when the key is absent.
  EXPECT_TRUE(inclusao.contains("<infoSusp><codSusp>12345678901234</codSusp><indSusp>92</indSusp>"
                                "<dtDecisao>2024-02-10</dtDecisao><indDeposito>N</indDeposito></infoSusp>"
                                "<infoSusp><codSusp>2</codSusp><indSusp>01</indSusp>"));
  EXPECT_EQ(inclusao.count("<infoSusp>"), 2) << "a lista para no primeiro FIM";
  EXPECT_FALSE(inclusao.contains("<novaValidade>"));

  // A court without its state is no court: codMunic and idVara alone are left.
  QByteArray semUf = dados;
  // The key stays but its value becomes empty. The edit is made on a copy, so dados is intact for
  // the later loads.
  semUf.replace("UfVara=SP", "UfVara=");
  const QByteArray alteracao = CarregaS12(Cabecalho("evtTabProcesso", 2, "alteracao") + semUf);
  EXPECT_FALSE(alteracao.contains("<dadosProcJud>"));
  // The closing dadosProc tag directly before novaValidade also shows that the suspensions sit
  // inside dadosProc.
  EXPECT_TRUE(alteracao.contains("</dadosProc><novaValidade><iniValid>2024-05</iniValid></novaValidade>"));

  // The INI's remark goes out where the layout puts it.
  QByteArray comObservacao = dados;
  comObservacao.replace("indMatProc=7\n", "indMatProc=7\nobservacao=Processo antigo\n");
  const QByteArray observada = CarregaS12(Cabecalho("evtTabProcesso", 4, "inclusao") + comObservacao);
  EXPECT_TRUE(observada.contains("<indMatProc>7</indMatProc><observacao>Processo antigo</observacao><dadosProcJud>"))
      << observada.toStdString();

  // An exclusion carries just the identifying key. The data, suspensions and new validity in the
  // INI are ignored, not refused.
  const QByteArray exclusao = CarregaS12(Cabecalho("evtTabProcesso", 3, "exclusao") + dados);
  EXPECT_TRUE(exclusao.contains("<exclusao><ideProcesso><tpProc>2</tpProc><nrProc>12345678901234567890</nrProc>"
                                "<iniValid>2024-01</iniValid></ideProcesso></exclusao>"))
      << exclusao.toStdString();
}

TEST_F(TabelasDoLeiaute25, CargoCarreiraEFuncao) {
  // Holds every optional level: the public office inside the job data and the law inside the
  // office. The variants below each remove one piece of it.
  const QByteArray cargo = "[ideCargo]\ncodCargo=C1\niniValid=2024-01\n[dadosCargo]\nnmCargo=Analista\n"
                           "codCBO=252105\n[cargoPublico]\nacumCargo=2\ncontagemEsp=1\ndedicExcl=N\n"
                           "[leiCargo]\nnrLei=123/2010\ndtLei=15/03/2010\n[novaValidade]\niniValid=2024-06\n";
  const QByteArray publico = Carrega25(Cabecalho("evtTabCargo", 11, "inclusao") + cargo);
  EXPECT_TRUE(publico.contains("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabCargo/v02_05_00\">"))
      << publico.toStdString();
  EXPECT_TRUE(publico.contains("<codCBO>252105</codCBO><cargoPublico><acumCargo>2</acumCargo><contagemEsp>1"
                               "</contagemEsp><dedicExcl>N</dedicExcl><leiCargo><nrLei>123/2010</nrLei>"
                               "<dtLei>2010-03-15</dtLei></leiCargo></cargoPublico></dadosCargo>"));

  // Without acumCargo the public office and its law are not read at all.
  QString alertas;
  // The temporary copy is needed because replace edits in place and cargo is const. The [leiCargo]
  // section is still in the text, yet must leave no trace without its parent.
  const QByteArray semAcumulo =
      Carrega25(Cabecalho("evtTabCargo", 12, "alteracao") + QByteArray(cargo).replace("acumCargo=2\n", ""), &alertas);
  EXPECT_TRUE(semAcumulo.contains("<codCBO>252105</codCBO></dadosCargo><novaValidade><iniValid>2024-06</iniValid>"
                                  "</novaValidade>"))
      << semAcumulo.toStdString();

  // Here acumCargo remains, so the office is written and its law goes out with empty tags. The gap
  // is reported through alerts and the load still succeeds.
  QByteArray semLei = cargo;
  semLei.replace("[leiCargo]\nnrLei=123/2010\ndtLei=15/03/2010\n", "");
  const QByteArray vazia = Carrega25(Cabecalho("evtTabCargo", 13, "inclusao") + semLei, &alertas);
  // Both spellings of an empty element mean the same in XML, so the test does not depend on which
  // one the writer uses.
  EXPECT_TRUE(vazia.contains("<leiCargo><nrLei></nrLei><dtLei></dtLei></leiCargo>") ||
              vazia.contains("<leiCargo><nrLei/><dtLei/></leiCargo>"))
      << vazia.toStdString();
  // Excluding newlines from the pattern keeps the match within one line, so the tag name must
  // stand in an alert itself and not in some later text.
  for (const char* tag : {"nrLei", "dtLei"})
    EXPECT_TRUE(alertas.contains(QRegularExpression(QStringLiteral("ALERTA: [^\n]*") + tag))) << tag << alertas.toStdString();

  const QByteArray carreira = Carrega25(Cabecalho("evtTabCarreira", 14, "inclusao") +
                                        "[ideCarreira]\ncodCarreira=CAR\niniValid=2024-01\n[dadosCarreira]\n"
                                        "dscCarreira=Magisterio\nleiCarr=123/2015\ndtLeiCarr=30/06/2015\n");
  EXPECT_TRUE(carreira.contains("<dadosCarreira><dscCarreira>Magisterio</dscCarreira><leiCarr>123/2015</leiCarr>"
                                "<dtLeiCarr>2015-06-30</dtLeiCarr></dadosCarreira>"))
      << carreira.toStdString();

  const QByteArray funcao = Carrega25(Cabecalho("evtTabFuncao", 15, "inclusao") +
                                      "[ideFuncao]\ncodFuncao=F1\niniValid=2024-01\n[dadosFuncao]\ndscFuncao=Chefia\n");
  // The INI gives no codCBO, so the 1 is what the reader falls back to.
  EXPECT_TRUE(funcao.contains("<dadosFuncao><dscFuncao>Chefia</dscFuncao><codCBO>1</codCBO></dadosFuncao>"))
      << funcao.toStdString();
}

TEST_F(TabelasDoLeiaute25, HorarioEOperadorPortuario) {
  QString alertas;
  // The three-digit 800 is written unchanged and only raises an alert for hrEntr. A zero duration
  // is written too, and the missing perHorFlexivel comes out as S.
  const QByteArray horario =
      Carrega25(Cabecalho("evtTabHorTur", 21, "inclusao") +
                    "[ideHorContratual]\ncodHorContrat=H1\niniValid=2024-01\n[dadosHorContratual]\nhrEntr=800\n"
                    "hrSaida=1700\ndurJornada=0\n",
                &alertas);
  EXPECT_TRUE(horario.contains("<dadosHorContratual><hrEntr>800</hrEntr><hrSaida>1700</hrSaida><durJornada>0"
                               "</durJornada><perHorFlexivel>S</perHorFlexivel></dadosHorContratual>"))
      << horario.toStdString();
  EXPECT_TRUE(alertas.contains(QRegularExpression("ALERTA: [^\n]*hrEntr"))) << alertas.toStdString();
  const QByteArray exclusao = Carrega25(Cabecalho("evtTabHorTur", 22, "exclusao") +
                                        "[ideHorContratual]\ncodHorContrat=H1\niniValid=2024-01\n"
                                        "[dadosHorContratual]\nhrEntr=0800\n");
  EXPECT_TRUE(exclusao.contains("<exclusao><ideHorContratual><codHorContrat>H1</codHorContrat><iniValid>2024-01"
                                "</iniValid></ideHorContratual></exclusao>"));

  // An empty data section still produces the whole group: aliqRat falls back to 1 and the two
  // rates to zero with four decimals.
  const QByteArray porto = Carrega25(Cabecalho("evtTabOperPort", 23, "inclusao") +
                                     "[ideOperPortuario]\ncnpjOpPortuario=12345678000195\niniValid=2024-01\n"
                                     "[dadosOperPortuario]\n");
  EXPECT_TRUE(porto.contains("<dadosOperPortuario><aliqRat>1</aliqRat><fap>0.0000</fap><aliqRatAjust>0.0000"
                             "</aliqRatAjust></dadosOperPortuario>"))
      << porto.toStdString();
  // Decimals are accepted with a comma or a point; 1,2345 is written as 1.2345.
  const QByteArray taxas = Carrega25(Cabecalho("evtTabOperPort", 24, "inclusao") +
                                     "[ideOperPortuario]\ncnpjOpPortuario=12345678000195\niniValid=2024-01\n"
                                     "[dadosOperPortuario]\naliqRat=3\nfap=1,2345\naliqRatAjust=3.7035\n");
  EXPECT_TRUE(taxas.contains("<aliqRat>3</aliqRat><fap>1.2345</fap><aliqRatAjust>3.7035</aliqRatAjust>"));
}

// The environment is read back from its document: a saved change rebuilt with
// --refazer is the same change, an exclusion stays an exclusion.
TEST_F(TabelasDoLeiaute25, AmbienteRefeitoDoXml) {
  const QByteArray dados =
      "[ideAmbiente]\ncodAmb=AMB1\niniValid=2024-01\n[dadosAmbiente]\nnmAmb=Oficina\ndscAmb=Oficina mecanica\n"
      "localAmb=1\ntpInsc=1\n[novaValidade]\niniValid=2024-07\n";
  // Built once outside the loop because its own content is checked first; the loop then reuses it
  // as the source for the change.
  const QByteArray alteracao = Carrega25(Cabecalho("evtTabAmbiente", 31, "alteracao") + dados);
  EXPECT_TRUE(alteracao.contains("<localAmb>1</localAmb><tpInsc>1</tpInsc></dadosAmbiente><novaValidade>"))
      << alteracao.toStdString();

  for (const char* modo : {"alteracao", "exclusao"}) {
    // Wrapping the literal in QByteArray compares the text; two plain char pointers would be
    // compared by address.
    const QByteArray original = modo == QByteArray("alteracao")
                                    ? alteracao
                                    : Carrega25(Cabecalho("evtTabAmbiente", 32, "exclusao") + dados);
    QByteArray manual = original;
    // The added whitespace makes the input differ from a generated document. The fragments
    // searched below have codAmb right after the ideAmbiente tag, so they match only if that gap
    // has gone.
    manual.replace("<ideAmbiente>", "<ideAmbiente>\n  ");
    const QString arquivo = Grava(QStringLiteral("ambiente-%1.xml").arg(modo), manual);
    const QByteArray refeito =
        LeArquivoDeTeste(CarregaArquivo(m_v25, arquivo, {"--sem-assinatura", "--refazer"}));
    EXPECT_FALSE(refeito.contains("<ideAmbiente>\r\n")) << modo << ": refeito pelo escritor";
    // Rebuilding must keep the Id of the source document, 31 for the change and 32 for the
    // exclusion, and not assign a new one.
    EXPECT_TRUE(refeito.contains("Id=\"" + Id(modo == QByteArray("alteracao") ? 31 : 32) + "\"")) << modo;
    if (modo == QByteArray("alteracao")) {
      EXPECT_TRUE(refeito.contains("<alteracao><ideAmbiente><codAmb>AMB1</codAmb><iniValid>2024-01</iniValid>"
                                   "</ideAmbiente><dadosAmbiente><nmAmb>Oficina</nmAmb>"))
          << refeito.toStdString();
      EXPECT_TRUE(refeito.contains("<novaValidade><iniValid>2024-07</iniValid></novaValidade></alteracao>"));
    } else {
      EXPECT_TRUE(refeito.contains("<exclusao><ideAmbiente><codAmb>AMB1</codAmb><iniValid>2024-01</iniValid>"
                                   "</ideAmbiente></exclusao>"))
          << refeito.toStdString();
    }
  }
}

// Each input must fail as a whole: status 1, one exact message, nothing on the standard output and
// nothing saved.
TEST_F(TabelasDoLeiaute25, EntradasRecusadas) {
  struct TCaso {
    const char* configuracao;
    QByteArray ini;
    QString erro;
  };
  // One path serves every round because the expected message of the first case quotes it.
  const QString cargo = Arquivo("cargo.ini");
  // The first case is a job event that S-1.2 does not recognise. The second needs acumCargo so
  // that the law is read at all, and then fails because February has no 31st day. The last two
  // have text where a number is expected.
  const TCaso casos[] = {
      {"s12", Cabecalho("evtTabCargo", 41, "inclusao") + "[ideCargo]\ncodCargo=1\niniValid=2024-01\n",
       "esocialctl: Nenhum evento reconhecido no arquivo " + cargo + ".\n"},
      {"v25",
       Cabecalho("evtTabCargo", 42, "inclusao") +
           "[ideCargo]\ncodCargo=1\niniValid=2024-01\n[cargoPublico]\nacumCargo=1\n[leiCargo]\ndtLei=31/02/2010\n",
       "esocialctl: INI: data inválida em [leiCargo] dtLei=31/02/2010\n"},
      {"v25", Cabecalho("evtTabHorTur", 43, "inclusao") + "[dadosHorContratual]\ndurJornada=abc\n",
       "esocialctl: INI: valor inválido em [dadosHorContratual] durJornada=abc\n"},
      {"s12", Cabecalho("evtTabProcesso", 44, "inclusao") + "[dadosProcJud]\nufVara=SP\ncodMunic=35503x\n",
       "esocialctl: INI: valor inválido em [dadosProcJud] codMunic=35503x\n"},
  };
  for (const TCaso& caso : casos) {
    Grava("cargo.ini", caso.ini);
    // The 2.5 cases run unsigned like the other 2.5 loads, while the S-1.2 cases keep the default.
    const QStringList opcoes = caso.configuracao == QByteArray("v25") ? QStringList{"--sem-assinatura"} : QStringList{};
    const TSaidaDoComando s =
        Roda(caso.configuracao == QByteArray("v25") ? m_v25 : m_s12, QStringList{"carrega"} + opcoes + QStringList{cargo});
    EXPECT_EQ(s.status, 1) << caso.ini.toStdString();
    EXPECT_EQ(QString::fromUtf8(s.erros), caso.erro);
    EXPECT_TRUE(s.saida.isEmpty());
    // The folder is shared by the rounds, so a file saved in one round would make the following
    // rounds fail here as well.
    EXPECT_FALSE(QDir(Arquivo("salvos")).exists());
  }
}

// Inside the program: the lists of the container, the entries that keep
// their event, what the writer leaves out and the alert of a long list.
TEST_F(TabelasDoLeiaute25, ContainerEEscritores) {
  TComponenteeSocial componente;
  componente.Configuracoes().LoadFromIni(m_v25);
  TEventos& eventos = componente.Eventos();
  // A static_cast makes no check at run time, so Tabelas() must really refer to a TTabelas object.
  auto& tabelas = static_cast<TTabelas&>(eventos.Tabelas());

  TEvtTabHorTur& horario = tabelas.S1050().Novo().evtTabHorTur();
  horario.ideEmpregador.nrInsc = "12345678";
  horario.infoHorContratual.ideHorContratual = {"H1", "2024-01", ""};
  s1050::TDadosHorContratual& jornada = horario.infoHorContratual.dadosHorContratual();
  jornada.hrEntr = "0800";
  jornada.hrSaida = "1700";
  jornada.durJornada = 480;
  THorarioIntervaloCollectionItem& intervalo = jornada.horarioIntervalo.Novo();
  intervalo.durInterv = 60;
  intervalo.iniInterv = "1200";
  intervalo.termInterv = "1300";
  tabelas.S1035().Novo().evtTabCarreira().ideEmpregador.nrInsc = "12345678";
  tabelas.S1030().Novo().evtTabCargo().ideEmpregador.nrInsc = "12345678";

  struct TLeiaute {
    TVersaoeSocial versao;
    bool observacao;
  };
  TEvtTabProcesso& processo = tabelas.S1070().Novo().evtTabProcesso();
  processo.ideEmpregador.nrInsc = "12345678";
  processo.infoProcesso.dadosProc().observacao = "Liminar";
  // dadosProc() is called anew on each pass and must return the same object, or the 100
  // suspensions would not gather in one list. Their codes run from 1 to 100.
  for (int i = 0; i < 100; ++i) processo.infoProcesso.dadosProc().infoSusp().Novo().codSusp = QString::number(i + 1);

  eventos.GeraXMLs();
  // The intervals are kept on the object but no group goes out for them.
  EXPECT_FALSE(horario.XML().contains("Interv")) << horario.XML().toStdString();
  EXPECT_TRUE(horario.XML().contains("<durJornada>480</durJornada>"));
  // A career's data exist from the start, a job's only once touched.
  EXPECT_TRUE(tabelas.S1035().Item(0).evtTabCarreira().XML().contains("<dadosCarreira>"));
  EXPECT_FALSE(tabelas.S1030().Item(0).evtTabCargo().XML().contains("<cargoPublico>"));

  EXPECT_EQ(processo.XML().count("<infoSusp>"), 100);
  // The excess is told once for the whole list and not once per entry, and it does not cut the
  // list: all 100 groups are still written.
  EXPECT_EQ(processo.Gerador.ListaDeAlertas.filter("Lista de Informações de Suspensão").size(), 1)
      << processo.Gerador.ListaDeAlertas.join('\n').toStdString();
  // The remark is absent under 2.4.1 and present from 2.4.2 on. The version is changed on the live
  // configuration and the same object is generated again, so each pass must replace the earlier
  // XML.
  for (const TLeiaute& leiaute :
       {TLeiaute{TVersaoeSocial::ve02_04_01, false}, TLeiaute{TVersaoeSocial::ve02_04_02, true},
        TLeiaute{TVersaoeSocial::veS01_02_00, true}}) {
    componente.Configuracoes().Geral().VersaoDF = leiaute.versao;
    processo.GeraXML();
    EXPECT_EQ(processo.XML().contains("<observacao>Liminar</observacao>"), leiaute.observacao)
        << VersaoeSocialToStr(leiaute.versao).toStdString();
  }

  // The loop leaves the configuration at S-1.2 and the process XML built for it, so the version is
  // restored and every event generated again before saving.
  componente.Configuracoes().Geral().VersaoDF = TVersaoeSocial::ve02_05_00;
  eventos.GeraXMLs();
  eventos.Salva();
  // Keyed by event type, the comparison does not depend on the order of the generated list. It
  // works because the test creates just one event of each type.
  QMap<QString, bool> guardaEvento;
  for (qsizetype i = 0; i < eventos.Gerados().Count(); ++i)
    guardaEvento.insert(TipoEventoToStr(eventos.Gerados().Item(i).TipoEvento), eventos.Gerados().Item(i).Evento);
  // After saving, the job and schedule entries still hold their event, while the career and
  // process entries do not. Code that walks this list must test Evento before using it.
  EXPECT_EQ(guardaEvento, (QMap<QString, bool>{{"S-1030", true}, {"S-1035", false}, {"S-1050", true},
                                               {"S-1070", false}}));
  EXPECT_EQ(eventos.Count(), 4);
  eventos.Limpa();
  // Clearing goes through eventos but is checked on tabelas, which shows that the table lists are
  // emptied along with it.
  EXPECT_EQ(tabelas.Count(), 0);
}

}  // namespace
