// The eSocial form on screen, offscreen, over a company with the test
// certificate: its controls drive the core, and the pictures for whoever looks.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>

#include "Capturas.h"
#include "ESocialTemporario.h"
#include "MesDaFolha.h"
#include "PKIDeTeste.h"
#include "ServicoFalso.h"
#include "ServicosDeTeste.h"
#include "datamodules/ArqMenus.h"
#include "foundation/EdicaoDoPrograma.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/Eventos.h"
#include "esocial/framework/ExemplosDeEventos.h"
#include "esocial/framework/eSocialEvento.h"
#include "esocial-company/forms/uExemploEsocial.h"
#include "esocial-company/forms/ufrmStatus.h"
#include "esocial-company/uDMeSocial.h"
#include "registers/CadEmpresa.h"

namespace {

// Drives the two eSocial forms through their own widgets, found by object name, and checks what a
// click leaves behind: rows of the temporary company's databases, the core's event collection,
// recorded dialogs and requests counted by a fake service. One fixture holds a ready form, the
// other opens forms by dispatcher code under the sending edition, and the remaining tests save
// pictures. The order matters throughout: the company exists before a form, settings and staging
// rows are in place before the tables open, and dialog answers are queued before the click that
// asks for them.
class FormCriarESocial : public ::testing::Test {
 protected:
  FormCriarESocial() {
    // Runs after the form member is already built, so the form's constructor has not seen this
    // number; the btnCNPJ check reads it at click time.
    EmpresaAtual().CPF_CNPJ = QStringLiteral("12345678000195");
    form.resize(1280, 720);
    form.show();
  }
  template <typename T>
  T* Controle(const char* nome) {
    // The lookup matches both the object name and the type T, so a control that keeps its name but
    // changes its class also comes back null. The name goes into the failure text because the
    // caller dereferences the result at once.
    T* controle = form.findChild<T*>(QLatin1String(nome));
    EXPECT_NE(controle, nullptr) << nome;
    return controle;
  }

  // Declared before the form so that it is built first and destroyed last: the form lives entirely
  // inside the temporary company. Keep this order.
  TESocialTemporario empresa;
  TFormCriarESocial form;
};

TEST_F(FormCriarESocial, OPainelGuardaEReleAsConfiguracoes) {
  Controle<QLineEdit>("edtCaminho")->setText(ArquivoDaPKI("cliente.pfx"));
  Controle<QLineEdit>("edtSenha")->setText(SenhaDaPKI());
  Controle<QLineEdit>("edtAguardar")->setText("7");
  Controle<QCheckBox>("cbxSalvarSOAP")->setChecked(true);
  Controle<QSpinBox>("seTimeOut")->setValue(8000);
  Controle<QPushButton>("btnSalvarConfig")->click();

  // A second form built after the save has to read the settings back from storage, so these checks
  // cannot pass on values still sitting in the first form's widgets.
  TFormCriarESocial outro;
  EXPECT_EQ(outro.findChild<QLineEdit*>("edtSenha")->text(), SenhaDaPKI());
  EXPECT_EQ(outro.findChild<QLineEdit*>("edtAguardar")->text(), "7");
  EXPECT_TRUE(outro.findChild<QCheckBox*>("cbxSalvarSOAP")->isChecked());
  const dfe::TWebServicesConf& web = outro.Nucleo().ComponenteeSocial1().Configuracoes().WebServices();
  // The waiting field is in seconds and the component holds milliseconds, so "7" becomes 7000; the
  // timeout spin box is passed on unchanged, 8000 to 8000.
  EXPECT_EQ(web.AguardarConsultaRet, 7000);
  EXPECT_EQ(web.TimeOut, 8000);
  EXPECT_TRUE(web.Salvar);
  EXPECT_EQ(outro.findChild<QComboBox*>("cbVersaoDF")->currentText(), "veS01_02_00");
  EXPECT_EQ(outro.findChild<QLineEdit*>("edtSenha")->echoMode(), QLineEdit::Password);

  // The Windows store is not there: the user is told to name the file.
  Controle<QPushButton>("sbtnGetCert")->click();
  EXPECT_EQ(empresa.Dialogos.Mensagens.last(),
            "Certificado do repositório do Windows não disponível neste sistema; informe o arquivo PFX.");
  Controle<QPushButton>("btnCNPJ")->click();
  EXPECT_EQ(empresa.Dialogos.Mensagens.last(), "12345678000195");
  empresa.Dialogos.Limpa();
}

TEST_F(FormCriarESocial, MarcarORotuloEGerarLevaAsLinhasEsperando) {
  TCriarESocial& nucleo = form.Nucleo();
  // The certificate is set straight in the core's options here and saved, without the panel's
  // fields, since this test is about generating and not about the settings.
  nucleo.Opcoes.Caminho = ArquivoDaPKI("cliente.pfx");
  nucleo.Opcoes.Senha = SenhaDaPKI();
  ASSERT_TRUE(nucleo.GravarConfiguracao());
  // Status '2' marks the row as waiting. Generating moves it to '3', which is what the query after
  // the click looks for.
  empresa.ExecutaNoESocial(
      "INSERT INTO S1010 (IDS1010, OPERACAO, TPAMB, PROCEMI, VERPROC, TPINSC, NRINSC, CODRUBR, IDETABRUBR, INIVALID, "
      "DSCRUBR, NATRUBR, TPRUBR, CODINCCP, CODINCIRRF, CODINCFGTS, ESOCIALSTATUS) VALUES (1, 'I', '1', '1', '1.0', "
      "'1', '12345678000195', '1000', 'RUBR', '2024-03', 'Salario', '1000', '1', '11', '11', '11', '2')");
  // Opened after the insert, so that the row is already in the table when it is read.
  ASSERT_TRUE(DMeSocial().AbreTabelas());
  Controle<QCheckBox>("cbS1010")->setChecked(true);
  EXPECT_TRUE(nucleo.Marcado("S-1010"));
  Controle<QPushButton>("btnGerar")->click();
  EXPECT_EQ(empresa.ConsultaESocial("SELECT ESOCIALSTATUS FROM S1010"), QStringList{"3"});
  EXPECT_TRUE(Controle<QPlainTextEdit>("MemoResp")->toPlainText().contains("Tipo Evento.: S-1010"));
  EXPECT_EQ(Controle<QTabWidget>("pgWebservice")->currentIndex(), 3);

  // Hiding the panel must leave a way back: the button's text turns to ">" while the panel is
  // gone.
  Controle<QToolButton>("mBotaoEscondePanelOpcoes")->click();
  EXPECT_FALSE(Controle<QWidget>("PanelOpcoes")->isVisible());
  EXPECT_EQ(Controle<QToolButton>("mBotaoEscondePanelOpcoes")->text(), ">");
}

// The hidden commands reach the core from their buttons: a query for the
// employer the panel shows, a load whose refusal is told.
TEST_F(FormCriarESocial, ComandosOcultosChegamAoNucleo) {
  Controle<QLineEdit>("edtIdEmpregador")->setText("98765432000198");
  // Queued before the click, because the click runs the whole command, question included, before
  // it returns.
  empresa.Dialogos.CancelaEntrada();
  Controle<QPushButton>("btnConsIdeEveTrab")->click();
  EXPECT_EQ(empresa.Dialogos.TitulosDasEntradas,
            QStringList{"WebServices: Consulta Identificadores Eventos Trabalhador"});
  // The panel's value reaches the core's options even though the question was cancelled.
  EXPECT_EQ(form.Nucleo().Opcoes.IdEmpregador, "98765432000198");

  QTemporaryDir pasta;
  const QString estranho = pasta.filePath("estranho.xml");
  QFile arquivo(estranho);
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  // Well-formed XML whose root is no eSocial event, so the refusal comes from recognising the
  // event and not from parsing the file.
  arquivo.write("<nada/>");
  arquivo.close();
  empresa.Dialogos.RespondeArquivo(estranho);
  Controle<QPushButton>("btnCarregarXML")->click();
  EXPECT_EQ(empresa.Dialogos.TitulosDosArquivos.value(0), "Selecione o Evento (Arquivo XML)");
  EXPECT_EQ(empresa.Dialogos.Mensagens.value(0), "Nenhum evento reconhecido no arquivo " + estranho + ".");
  empresa.Dialogos.Limpa();
}

TEST(Capturas, TFormCriarESocial) {
  TESocialTemporario empresa;
  TFormCriarESocial form;
  form.show();
  // Leaves any maximized state, in which the resize below would not settle the picture's size.
  form.showNormal();
  form.resize(1280, 760);
  form.findChild<QCheckBox*>("cbS1010")->setChecked(true);
  EXPECT_TRUE(SalvaCaptura(form, QStringLiteral("TFormCriarESocial")));
  form.findChild<QTabWidget*>("pgcEventos")->setCurrentIndex(2);
  EXPECT_TRUE(SalvaCaptura(form, QStringLiteral("TFormCriarESocial-naoperiodicos")));
}

// The status window follows the component: up while a lot is sent or
// consulted, hidden when it is idle; one window for the whole run.
TEST(Capturas, TfrmStatus) {
  TESocialTemporario empresa;
  TFormCriarESocial form;
  form.show();
  TComponenteeSocial& componente = form.Nucleo().ComponenteeSocial1();
  componente.SetStatus(1);
  // Existe is asked before Instancia is called, so the window is shown to come from the status
  // change and not from the lookup.
  ASSERT_TRUE(TfrmStatus::Existe());
  TfrmStatus& janela = TfrmStatus::Instancia();
  EXPECT_TRUE(janela.isVisible());
  EXPECT_EQ(janela.size(), QSize(481, 53));
  EXPECT_EQ(janela.lblStatus()->text(), "Enviando lote do eSocial...");
  EXPECT_TRUE(SalvaCaptura(janela, QStringLiteral("TfrmStatus")));
  componente.SetStatus(2);
  // Addresses are compared: going from sending to consulting must reuse the same window and change
  // just its text.
  EXPECT_EQ(&TfrmStatus::Instancia(), &janela);
  EXPECT_EQ(janela.lblStatus()->text(), "Consultando lote do eSocial...");
  // Status 0 hides the window without destroying it, so the reference taken above is still good
  // for the next check.
  componente.SetStatus(0);
  EXPECT_FALSE(janela.isVisible());
  // The sending commands are offered; the event files and the queries are not.
  for (const char* nome : {"btnEnviar", "btnConsultar", "btnGerarEnviar"})
    EXPECT_TRUE(form.findChild<QPushButton*>(nome)->isVisible()) << nome;
}

// ---------------------------------------------------------------------------
// The sending program's form: what its openings show, one send per opening,
// the protocol a caller hands on.

class FExemploEsocial : public ::testing::Test {
 protected:
  FExemploEsocial() {
    // The edition is global to the process. It is set before a test can open a form, because what
    // a form offers depends on it, and the destructor puts the main edition back for the tests
    // that follow.
    DefineEdicao(EdicaoEnvioESocial());
    EmpresaAtual().CPF_CNPJ = QStringLiteral("12345678000195");
  }
  ~FExemploEsocial() override {
    // The destructor's body runs before the members go, so the forms are deleted while the company
    // and the folder still exist. A form that was already destroyed has left a null QPointer, and
    // deleting null does nothing.
    for (const QPointer<TFExemploEsocial>& form : m_abertos) delete form.data();
    // Takes the four opening codes back out of the dispatcher, which outlives the fixture;
    // otherwise later tests would still find these commands.
    for (const int codigo : {2, 3, 4, kCodigoEnviaDoFormulario}) RemoveComando(TDespachante::AbreESocial, codigo);
    DefineEdicao(EdicaoPrincipal());
  }

  void Configura(int porta) { ConfiguraServicosDeTeste(porta, m_pasta.path()); }
  void InsereRubricas(int quantas) {
    for (int i = 1; i <= quantas; ++i) InsereRubricaEsperando(empresa, i);
    // The tables are opened once the rows are in. A failed ASSERT leaves this helper but not the
    // calling test, which carries on with its next line.
    ASSERT_TRUE(DMeSocial().AbreTabelas());
  }
  // The form a dispatcher code opened, as the sending program opens it.
  TFExemploEsocial* Abre(int codigo, const QString& texto = QString()) {
    // The dispatcher hands back no form, so the new one is found among the top-level windows as
    // the TFExemploEsocial not yet in m_abertos. With the form of code 2 still open, a call with
    // code 3 skips it and returns the second one. Each form found is recorded, which also gives
    // the destructor its list.
    RegistraExemploEsocial();
    AbreESocial(codigo, texto);
    for (QWidget* janela : QApplication::topLevelWidgets())
      if (auto* form = qobject_cast<TFExemploEsocial*>(janela); form && !m_abertos.contains(form)) {
        m_abertos << form;
        return form;
      }
    // Reached when the code opened no new form. The null result is why callers test the pointer
    // with ASSERT_NE before using it.
    ADD_FAILURE() << "o código " << codigo << " não abriu o formulário";
    return nullptr;
  }
  QStringList Coluna(const QString& sql) const { return empresa.ConsultaESocial(sql); }

  TESocialTemporario empresa;
  QTemporaryDir m_pasta;
  QList<QPointer<TFExemploEsocial>> m_abertos;
};

TEST_F(FExemploEsocial, CadaAberturaMostraOQueOProgramaOferece) {
  TFExemploEsocial* config = Abre(2);
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->windowTitle(), "Gerador eSocial");
  EXPECT_FALSE(config->findChild<QTabWidget*>("pgWebservice")->isVisible());
  EXPECT_TRUE(config->findChild<QWidget*>("PanelOpcoes")->isVisible());
  EXPECT_EQ(config->findChild<QWidget*>("PanelOpcoes")->width(), 400);
  // Never offered here, whatever the opening.
  for (const char* nome : {"pgcEventos", "btnGerarEnviar", "btnCarregarINI", "btnConsIdeEveEmp", "btnConsIdeEveTab",
                           "btnConsIdeEveTrab", "btnDownloadEventos", "rgTipoAmb", "cbxVisualizar", "edtPathLogs",
                           "edtPathSchemas", "edtFormatoAlerta", "ckSalvar"})
    EXPECT_TRUE(config->findChild<QWidget*>(nome)->isHidden()) << nome;
  // A folder field goes with its button.
  EXPECT_TRUE(config->findChild<QWidget*>("sbtnPathSalvar")->isHidden());
  auto* arquivos = config->findChild<QWidget*>("tsArquivos");
  // QTabWidget keeps its pages in an inner stacked widget, so a page's parent is that stack and
  // its grandparent is the tab widget. The cast gives null if the page is ever nested differently.
  auto* paginas = qobject_cast<QTabWidget*>(arquivos->parentWidget()->parentWidget());
  ASSERT_NE(paginas, nullptr);
  EXPECT_FALSE(paginas->isTabVisible(paginas->indexOf(arquivos)));

  TFExemploEsocial* certificado = Abre(3);
  ASSERT_NE(certificado, nullptr);
  // Opened for the certificate alone, the panel is 800 wide instead of the 400 of code 2, and the
  // button that would hide it is gone.
  EXPECT_EQ(certificado->findChild<QWidget*>("PanelOpcoes")->width(), 800);
  EXPECT_TRUE(certificado->findChild<QWidget*>("mBotaoEscondePanelOpcoes")->isHidden());
  EXPECT_FALSE(certificado->findChild<QTabWidget*>("pgWebservice")->isVisible());
  // isHidden looks at the button's own flag, whereas isVisible would also be false because of a
  // hidden ancestor.
  EXPECT_FALSE(certificado->findChild<QPushButton*>("btnGerar")->isHidden());

  TFExemploEsocial* comandos = Abre(4, "1.2.202612.0000000000000000009");
  ASSERT_NE(comandos, nullptr);
  EXPECT_FALSE(comandos->findChild<QWidget*>("PanelOpcoes")->isVisible());
  for (const char* nome : {"btnGerar", "btnCarregarXML", "btnEnviar", "btnConsultar"})
    EXPECT_TRUE(comandos->findChild<QPushButton*>(nome)->isVisible()) << nome;
  EXPECT_EQ(comandos->findChild<QLineEdit*>("mUltimoProtocolo")->text(), "1.2.202612.0000000000000000009");
  // Opening with a protocol loads and generates nothing; the protocol is just placed in its field.
  EXPECT_EQ(comandos->Nucleo().ComponenteeSocial1().Eventos().Count(), 0);
}

// "Envia pro eSocial" of an event window: generated at once, sent once.
TEST_F(FExemploEsocial, EnviaProESocialGeraNaAberturaEEnviaUmaVezSo) {
  TServicoFalso::TCenario cenario;
  cenario.lote = true;
  const TServicoFalso falso(cenario);
  // The port must be configured before the form opens, since the settings have to be there when
  // the opening generates. The fake service stays in scope until the end of the test.
  Configura(falso.Porta());
  InsereRubricas(2);
  TFExemploEsocial* form = Abre(kCodigoEnviaDoFormulario, "S-1010");
  ASSERT_NE(form, nullptr);
  // Both rows are already at '3' before a button is pressed: this opening code generates by itself
  // for the event named in its text.
  EXPECT_EQ(Coluna("SELECT ESOCIALSTATUS FROM S1010 ORDER BY IDS1010"), (QStringList{"3", "3"}));
  EXPECT_FALSE(form->findChild<QWidget*>("PanelOpcoes")->isVisible());
  EXPECT_TRUE(form->findChild<QCheckBox*>("cbS1010")->isChecked());

  auto* enviar = form->findChild<QPushButton*>("btnEnviar");
  enviar->click();
  EXPECT_FALSE(enviar->isEnabled());
  EXPECT_EQ(Coluna("SELECT ESOCIALSTATUS FROM S1010 ORDER BY IDS1010"), (QStringList{"5", "5"}));
  EXPECT_EQ(falso.Requisicoes().size(), 2);
  // Calls the handler directly, past the disabled button, to show that the form itself refuses a
  // second send: the request count stays at 2.
  form->btnEnviarClick();
  EXPECT_EQ(falso.Requisicoes().size(), 2);
  EXPECT_EQ(form->Nucleo().ComponenteeSocial1().Eventos().Count(), 0);
}

// "Envia pro eSocial" of a pay window: its chosen header alone is generated
// and marked; a header that no longer waits is refused with the windows' text.
TEST_F(FExemploEsocial, EnviaProESocialDeUmaRemuneracaoGeraSoALinhaEscolhida) {
  // Nothing is sent in this test, so a closed port is enough.
  Configura(PortaFechada());
  PreparaEmpresaDaFolha();
  DuasRemuneracoesEsperando();
  const QStringList chaves = Coluna("SELECT IDS1200_1 FROM S1200_1 ORDER BY IDS1200_1");
  ASSERT_EQ(chaves.size(), 2);
  // The text carries the event and the header's key, split by a bar. The second key is chosen, so
  // a form that ignored the key and took the first row would be caught.
  TFExemploEsocial* form = Abre(kCodigoEnviaDoFormulario, "S-1200|" + chaves.at(1));
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->findChild<QCheckBox*>("cbS1200")->isChecked());
  TGeradosCollection& gerados = form->Nucleo().ComponenteeSocial1().Eventos().Gerados();
  ASSERT_EQ(gerados.Count(), 1) << empresa.Dialogos.Mensagens.join('|').toStdString();
  const QByteArray xml = LeArquivoDeTeste(gerados.Item(0).NomeArquivo + ".xml");
  EXPECT_TRUE(xml.contains("<cpfTrab>11144477735</cpfTrab>")) << xml.toStdString();
  EXPECT_FALSE(xml.contains("12345678909"));
  // The first header still waits at '2' and the chosen one is at '3'.
  EXPECT_EQ(Coluna("SELECT ESOCIALSTATUS FROM S1200_1 ORDER BY IDS1200_1"), (QStringList{"2", "3"}));
  // Generating from the staging table registers the message at once, under the generated event's
  // own Id.
  EXPECT_EQ(Coluna("SELECT TIPO || '|' || ESOCIALIDXML FROM MSGESOCIAL"),
            QStringList{"S-1200|" + gerados.Item(0).Evento->Id});

  // The same key again: its row is now at '3' and no longer waiting, so the opening must generate
  // nothing and leave the message table as it was.
  TFExemploEsocial* outra = Abre(kCodigoEnviaDoFormulario, "S-1200|" + chaves.at(1));
  ASSERT_NE(outra, nullptr);
  // With an empty list the index is -1 and value() gives an empty string, so a missing message
  // fails the comparison instead of reading out of range.
  EXPECT_EQ(empresa.Dialogos.Mensagens.value(empresa.Dialogos.Mensagens.size() - 1),
            "Não gerado! Funcionario não configurado para gerar eSocial");
  EXPECT_EQ(outra->Nucleo().ComponenteeSocial1().Eventos().Gerados().Count(), 0);
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM MSGESOCIAL"), QStringList{"1"});
  EXPECT_EQ(Coluna("SELECT ESOCIALSTATUS FROM S1200_1 ORDER BY IDS1200_1"), (QStringList{"2", "3"}));
}

// The messages window hands on a protocol: consulted without a question; an
// empty field asks, and a cancelled question sends nothing.
TEST_F(FExemploEsocial, ConsultarUsaOProtocoloRecebidoEPerguntaQuandoVazio) {
  TServicoFalso::TCenario cenario;
  cenario.lote = true;
  // Makes the first consultation answer that the lot is still being processed, which leaves the
  // row at '4' with something left to consult.
  cenario.emProcessamento = 1;
  const TServicoFalso falso(cenario);
  Configura(falso.Porta());
  InsereRubricas(1);
  {
    // This core lives in its own block and is gone before the form opens, so the form can know the
    // protocol just from the text it is given.
    TCriarESocial nucleo;
    nucleo.PreparaFormulario();
    nucleo.Marca("S-1010");
    nucleo.GeraArquivos(true);
    EXPECT_TRUE(nucleo.btnEnviarClick());
  }
  EXPECT_TRUE(empresa.Dialogos.Mostrou("Atenção: pedindo pra aguardar uns minutos e consultar de novo!"));
  EXPECT_EQ(Coluna("SELECT ESOCIALSTATUS FROM S1010"), QStringList{"4"});

  TFExemploEsocial* form = Abre(4, "1.2.202612.0000000000000000001");
  ASSERT_NE(form, nullptr);
  form->findChild<QPushButton*>("btnConsultar")->click();
  EXPECT_TRUE(empresa.Dialogos.Entradas.isEmpty());
  EXPECT_EQ(Coluna("SELECT ESOCIALSTATUS FROM MSGESOCIAL"), QStringList{"5"});
  // Counts the requests since the service started, those of the core above included. The same
  // figure is checked after the cancelled question, where it must not have moved.
  EXPECT_EQ(falso.Requisicoes().size(), 3);

  TFExemploEsocial* vazio = Abre(4);
  ASSERT_NE(vazio, nullptr);
  EXPECT_TRUE(vazio->findChild<QLineEdit*>("mUltimoProtocolo")->text().isEmpty());
  empresa.Dialogos.CancelaEntrada();
  vazio->findChild<QPushButton*>("btnConsultar")->click();
  EXPECT_EQ(empresa.Dialogos.Entradas, QStringList{"Protocolo"});
  EXPECT_EQ(falso.Requisicoes().size(), 3);
}

// "Carregar XML": what was loaded is told on "Dados", put in front, and goes
// with "Enviar"; a cancelled choice and a refused file change nothing, and
// the refused event is never sent.
TEST_F(FExemploEsocial, CarregarXMLMostraOsDadosEUmArquivoRecusadoNaoFica) {
  TServicoFalso::TCenario cenario;
  cenario.lote = true;
  const TServicoFalso falso(cenario);
  Configura(falso.Porta());
  // Two signed sample files; the second, stripped of its signature and given
  // an element its schema does not know, is refused when signed again.
  QStringList arquivos;
  {
    TCriarESocial origem;
    origem.PreparaFormulario();
    TDadosDoExemplo dados;
    dados.NrInsc = QStringLiteral("12345678000195");
    // A fixed date keeps the sample events independent of the day the test runs.
    dados.Hoje = QDate(2026, 12, 14);
    GeraEventosExemplo(origem.ComponenteeSocial1(), {TTipoEvento::teS1070, TTipoEvento::teS1070}, dados);
    origem.ComponenteeSocial1().GeraEventos();
    const TGeradosCollection& gerados = origem.ComponenteeSocial1().Eventos().Gerados();
    ASSERT_EQ(gerados.Count(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
      arquivos << m_pasta.filePath(QStringLiteral("evento%1.xml").arg(i));
      ASSERT_TRUE(QFile::copy(gerados.Item(i).NomeArquivo + ".xml", arquivos.last()));
    }
  }
  QFile quebrado(arquivos.at(1));
  ASSERT_TRUE(quebrado.open(QIODevice::ReadOnly));
  QString texto = QString::fromUtf8(quebrado.readAll());
  quebrado.close();
  // The signature may span several lines, so the dot has to match line breaks too; without that
  // option the pattern could leave it in place.
  texto.remove(QRegularExpression(QStringLiteral("<Signature.*</Signature>"),
                                  QRegularExpression::DotMatchesEverythingOption));
  texto.replace(QStringLiteral("<ideEvento>"), QStringLiteral("<ideEvento><naoExiste>1</naoExiste>"));
  // The altered text is shorter or longer than the old one, and truncating keeps the tail of the
  // previous content from staying at the end of the file.
  ASSERT_TRUE(quebrado.open(QIODevice::WriteOnly | QIODevice::Truncate));
  quebrado.write(texto.toUtf8());
  quebrado.close();

  TFExemploEsocial* form = Abre(4);
  ASSERT_NE(form, nullptr);
  auto* paginas = form->findChild<QTabWidget*>("pgWebservice");
  auto* dados = form->findChild<QPlainTextEdit*>("MemoDados");
  TComponenteeSocial& componente = form->Nucleo().ComponenteeSocial1();
  empresa.Dialogos.RespondeArquivo(arquivos.at(0));
  form->findChild<QPushButton*>("btnCarregarXML")->click();
  EXPECT_EQ(empresa.Dialogos.TitulosDosArquivos.value(0), "Selecione o Evento (Arquivo XML)");
  ASSERT_EQ(componente.Eventos().Count(), 1);
  // The loaded event is saved again under a name of the component's choosing, which the message
  // lines must quote; it is read from the collection and not built here.
  const QString salvo = componente.Eventos().Gerados().Item(0).NomeArquivo + ".xml";
  EXPECT_TRUE(QFileInfo::exists(salvo)) << salvo.toStdString();
  const QStringList linhas{"XML de Eventos Carregado com Sucesso!", " ", "Tipo Evento.: S-1070",
                           "Evento Salvo: " + salvo};
  EXPECT_EQ(paginas->currentWidget(), dados) << paginas->tabText(paginas->currentIndex()).toStdString();
  EXPECT_EQ(dados->toPlainText(), linhas.join('\n'));
  EXPECT_EQ(form->findChild<QPlainTextEdit*>("MemoResp")->toPlainText(), linhas.join('\n'));
  EXPECT_TRUE(Coluna("SELECT IDMSGESOCIAL FROM MSGESOCIAL").isEmpty()) << "registered only when sent";

  // The empty string plays the cancelled file choice, and the second file is the one altered
  // above.
  for (const QString& escolha : {QString(), arquivos.at(1)}) {
    // The page, and the messages on the next line, are reset on each turn, so a jump to another
    // page or a leftover message cannot pass for the result of this click.
    paginas->setCurrentIndex(0);
    empresa.Dialogos.Mensagens.clear();
    empresa.Dialogos.RespondeArquivo(escolha);
    form->findChild<QPushButton*>("btnCarregarXML")->click();
    EXPECT_EQ(componente.Eventos().Count(), 1) << escolha.toStdString();
    EXPECT_EQ(dados->toPlainText(), linhas.join('\n'));
    EXPECT_EQ(paginas->currentIndex(), 0);
    EXPECT_EQ(empresa.Dialogos.Mensagens.size(), escolha.isEmpty() ? 0 : 1) << "a refused file says why";
  }

  form->findChild<QPushButton*>("btnEnviar")->click();
  ASSERT_FALSE(falso.Requisicoes().isEmpty());
  // The first request is the lot itself. It must hold one event, the good file's, with no trace of
  // the refused one.
  const QByteArray lote = falso.Requisicoes().first().corpo;
  EXPECT_EQ(lote.count("<evento Id="), 1);
  EXPECT_FALSE(lote.contains("naoExiste"));
}

// A certificate chosen is kept in the fields only, unless the user saves it.
TEST_F(FExemploEsocial, EscolherOCertificadoPerguntaSeSalva) {
  TFExemploEsocial* form = Abre(3);
  ASSERT_NE(form, nullptr);
  empresa.Dialogos.RespondeArquivo(ArquivoDaPKI("cliente.pfx"));
  // The answer is queued together with the file, because one click asks for both in turn.
  empresa.Dialogos.Responde("N", "Salva a configuração?");
  form->findChild<QPushButton*>("sbtnCaminhoCert")->click();
  EXPECT_EQ(form->findChild<QLineEdit*>("edtCaminho")->text(), ArquivoDaPKI("cliente.pfx"));
  // COALESCE turns a null path into an empty string, so "not saved" compares equal whether the
  // column is null or empty.
  EXPECT_EQ(empresa.ConsultaEmpresa("SELECT COALESCE(CERTIFCAMINHO, '') FROM CADEMP"), QStringList{""});

  empresa.Dialogos.RespondeArquivo(ArquivoDaPKI("cliente.pfx"));
  empresa.Dialogos.Responde("S", "Salva a configuração?");
  form->findChild<QPushButton*>("sbtnCaminhoCert")->click();
  EXPECT_EQ(empresa.ConsultaEmpresa("SELECT CERTIFCAMINHO FROM CADEMP"), QStringList{ArquivoDaPKI("cliente.pfx")});

  // The Windows store answers as it always has, and the question follows.
  empresa.Dialogos.Responde("N", "Salva a configuração?");
  form->findChild<QPushButton*>("sbtnGetCert")->click();
  // One question for each of the three clicks: two file choices and the Windows store.
  EXPECT_EQ(empresa.Dialogos.Perguntas.size(), 3);
}

// The commands as a caller with a protocol opens them, and the certificate alone.
TEST(Capturas, TFExemploEsocial) {
  TESocialTemporario empresa;
  // A guard object instead of two plain calls, so the main edition returns however the test ends.
  // Being declared after the company, it is undone before the company is destroyed.
  struct TEdicaoDoEnvio {
    TEdicaoDoEnvio() { DefineEdicao(EdicaoEnvioESocial()); }
    ~TEdicaoDoEnvio() { DefineEdicao(EdicaoPrincipal()); }
  } edicao;
  for (const auto& [codigo, nome] : {std::pair{4, "TFExemploEsocial"}, std::pair{3, "TFExemploEsocial-Certificado"}}) {
    TFExemploEsocial form;
    form.show();
    form.showNormal();
    form.resize(1280, 760);
    // The opening is prepared directly on the form, without the dispatcher, so there are no
    // commands to remove afterwards. Each turn of the loop builds a fresh form, and the second
    // picture inherits nothing from the first.
    form.PreparaParaCodigo(codigo, QStringLiteral("1.2.202612.0000000000000000001"));
    EXPECT_TRUE(SalvaCaptura(form, QLatin1String(nome)));
  }
}

}  // namespace
