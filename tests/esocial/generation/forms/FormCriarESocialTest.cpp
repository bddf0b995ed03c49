// The eSocial form on screen, offscreen, over a company with the test
// certificate: its controls drive the core, and the pictures for whoever looks.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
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

#include "Capturas.h"
#include "ESocialTemporario.h"
#include "PKIDeTeste.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/generation/forms/uExemploEsocial.h"
#include "esocial/generation/forms/ufrmStatus.h"
#include "esocial/generation/uDMeSocial.h"
#include "registers/CadEmpresa.h"

namespace {

// Member order matters: empresa is declared before form, so the company is open when the form is
// built and is still there when the form is destroyed. The constructor body runs after both exist.
class FormCriarESocial : public ::testing::Test {
 protected:
  FormCriarESocial() {
    EmpresaAtual().CPF_CNPJ = QStringLiteral("12345678000195");
    form.resize(1280, 720);
    // A Qt child counts as visible only while its window is shown, so without this call the check
    // that PanelOpcoes gets hidden would pass without proving anything.
    form.show();
  }
  template <typename T>
  T* Controle(const char* nome) {
    // findChild gives null when no child has that name and type. The expectation prints the name
    // looked for; an ASSERT could not be used here, since it needs a function returning void.
    T* controle = form.findChild<T*>(QLatin1String(nome));
    EXPECT_NE(controle, nullptr) << nome;
    return controle;
  }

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

  // A second form is built after the save, so what it shows must have come from the stored
  // settings and not from the widgets edited above.
  TFormCriarESocial outro;
  EXPECT_EQ(outro.findChild<QLineEdit*>("edtSenha")->text(), SenhaDaPKI());
  EXPECT_EQ(outro.findChild<QLineEdit*>("edtAguardar")->text(), "7");
  EXPECT_TRUE(outro.findChild<QCheckBox*>("cbxSalvarSOAP")->isChecked());
  const dfe::TWebServicesConf& web = outro.Nucleo().ComponenteeSocial1().Configuracoes().WebServices();
  // The wait is typed in seconds and held in milliseconds, so 7 becomes 7000. The timeout is not
  // converted: 8000 goes in and 8000 comes out.
  EXPECT_EQ(web.AguardarConsultaRet, 7000);
  EXPECT_EQ(web.TimeOut, 8000);
  EXPECT_TRUE(web.Salvar);
  // The test never chooses a version, so this is the value the panel has without any choice by the
  // user.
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
  nucleo.Opcoes.Caminho = ArquivoDaPKI("cliente.pfx");
  nucleo.Opcoes.Senha = SenhaDaPKI();
  ASSERT_TRUE(nucleo.GravarConfiguracao());
  // The row starts with ESOCIALSTATUS 2 and must read 3 once btnGerar has run; that change in the
  // database is the proof that the row was picked up.
  empresa.ExecutaNoESocial(
      "INSERT INTO S1010 (IDS1010, OPERACAO, TPAMB, PROCEMI, VERPROC, TPINSC, NRINSC, CODRUBR, IDETABRUBR, INIVALID, "
      "DSCRUBR, NATRUBR, TPRUBR, CODINCCP, CODINCIRRF, CODINCFGTS, ESOCIALSTATUS) VALUES (1, 'I', '1', '1', '1.0', "
      "'1', '12345678000195', '1000', 'RUBR', '2024-03', 'Salario', '1000', '1', '11', '11', '11', '2')");
  // The row was written behind the module's back, so the tables are read again before generating.
  ASSERT_TRUE(DMeSocial().AbreTabelas());
  // Setting the box from code must be enough for the core to report S-1010 as marked, before a
  // button is pressed.
  Controle<QCheckBox>("cbS1010")->setChecked(true);
  EXPECT_TRUE(nucleo.Marcado("S-1010"));
  Controle<QPushButton>("btnGerar")->click();
  EXPECT_EQ(empresa.ConsultaESocial("SELECT ESOCIALSTATUS FROM S1010"), QStringList{"3"});
  EXPECT_TRUE(Controle<QPlainTextEdit>("MemoResp")->toPlainText().contains("Tipo Evento.: S-1010"));
  // Generating also brings its result page to the front. The index counts from zero, so 3 is the
  // fourth page.
  EXPECT_EQ(Controle<QTabWidget>("pgWebservice")->currentIndex(), 3);

  Controle<QToolButton>("mBotaoEscondePanelOpcoes")->click();
  EXPECT_FALSE(Controle<QWidget>("PanelOpcoes")->isVisible());
  EXPECT_EQ(Controle<QToolButton>("mBotaoEscondePanelOpcoes")->text(), ">");
}

// The hidden commands reach the core from their buttons: a query for the
// employer the panel shows, a load whose refusal is told.
TEST_F(FormCriarESocial, ComandosOcultosChegamAoNucleo) {
  // This number differs from the company's own, 12345678000195, so finding it in the core's
  // options shows that the panel was read.
  Controle<QLineEdit>("edtIdEmpregador")->setText("98765432000198");
  // The cancellation is queued before the click, because the input box opens inside it. The title
  // is recorded even so, and the employer must have reached the options although the query goes no
  // further.
  empresa.Dialogos.CancelaEntrada();
  Controle<QPushButton>("btnConsIdeEveTrab")->click();
  EXPECT_EQ(empresa.Dialogos.TitulosDasEntradas,
            QStringList{"WebServices: Consulta Identificadores Eventos Trabalhador"});
  EXPECT_EQ(form.Nucleo().Opcoes.IdEmpregador, "98765432000198");

  QTemporaryDir pasta;
  // The content is well-formed XML whose root is no known event, so the refusal is about
  // recognition and not about parsing. The file is closed before the click so that its bytes are
  // on disk when the form loads it.
  const QString estranho = pasta.filePath("estranho.xml");
  QFile arquivo(estranho);
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write("<nada/>");
  arquivo.close();
  empresa.Dialogos.RespondeArquivo(estranho);
  Controle<QPushButton>("btnCarregarXML")->click();
  // value(0) yields an empty string when the list is empty, so a dialog that never opened fails
  // the comparison instead of stopping the run.
  EXPECT_EQ(empresa.Dialogos.TitulosDosArquivos.value(0), "Selecione o Evento (Arquivo XML)");
  EXPECT_EQ(empresa.Dialogos.Mensagens.value(0), "Nenhum evento reconhecido no arquivo " + estranho + ".");
  empresa.Dialogos.Limpa();
}

TEST(Capturas, TFormCriarESocial) {
  TESocialTemporario empresa;
  TFormCriarESocial form;
  form.show();
  // showNormal drops a maximized or minimized state, so that the size set next is the one in the
  // picture.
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
  // The first status other than idle must bring the window into being; the test itself never
  // creates one before asking Existe.
  componente.SetStatus(1);
  ASSERT_TRUE(TfrmStatus::Existe());
  TfrmStatus& janela = TfrmStatus::Instancia();
  EXPECT_TRUE(janela.isVisible());
  EXPECT_EQ(janela.size(), QSize(481, 53));
  EXPECT_EQ(janela.lblStatus()->text(), "Enviando lote do eSocial...");
  EXPECT_TRUE(SalvaCaptura(janela, QStringLiteral("TfrmStatus")));
  componente.SetStatus(2);
  // The same address after a second status proves that the window is reused and only its text
  // changes.
  EXPECT_EQ(&TfrmStatus::Instancia(), &janela);
  EXPECT_EQ(janela.lblStatus()->text(), "Consultando lote do eSocial...");
  // Status 0 hides the window without destroying it, which is why the reference taken earlier can
  // still be asked about visibility.
  componente.SetStatus(0);
  EXPECT_FALSE(janela.isVisible());
  // The sending commands are offered; the event files and the queries are not.
  for (const char* nome : {"btnEnviar", "btnConsultar", "btnGerarEnviar"})
    EXPECT_TRUE(form.findChild<QPushButton*>(nome)->isVisible()) << nome;
}

}  // namespace
