/*
 * Drives the company choice dialog through its menu command and checks what it leaves behind: the
 * current company record, the connection, the database files, the remembered code and the
 * messages. Most tests build TInstalacaoComDuasEmpresas, open the dialog with Abre(), type with
 * Digita and click a button, holding the dialog in a QPointer because it can be gone after
 * closing. The commands, the home screen callbacks, the main window and the current company are
 * shared by the whole process, so the fixture resets them when it ends. The last test does without
 * the fixture and takes back its own registrations.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "DuasEmpresasNaLista.h"
#include "BaseTemporaria.h"
#include "EmpresaTemporaria.h"
#include "datamodules/ArqMenus.h"
#include "datamodules/JanelaPrincipal.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/ValoresLembrados.h"
#include "registers/CadEmpresa.h"
#include "registers/RotinasDaEmpresa.h"
#include "registers/forms/Escemp.h"

namespace {

// Compared whole with the recorded messages, so the wording and accents must match the program's
// exactly.
const QString kEmpregador = "Erro: tipo de identificação do empregador em Dados Complementares inválido!";
const QString kEstabelecimento =
    "Erro: tipo de identificação do estabelecimento em Dados Complementares inválido!";

// Records what the choice asks of the main window.
struct TJanelaFalsa final : IJanelaPrincipal {
  // Registered for exactly as long as the object lives; clearing the pointer on destruction keeps
  // later code from calling a dead window.
  TJanelaFalsa() { DefineJanelaPrincipal(this); }
  ~TJanelaFalsa() override { DefineJanelaPrincipal(nullptr); }
  void Fecha() override {}
  void FechaTodosForms() override {}
  void EscondeMenusDaEmpresa() override { ++escondeu; }
  int escondeu = 0;
};

// A fresh installation whose list holds 001 and 002, none open, the last
// chosen code "001", the choice registered and the home screen a recorder.
void FechaEscolhas();

struct TInstalacaoComDuasEmpresas {
  TInstalacaoComDuasEmpresas() {
    CadastraDuasEmpresasNaLista(base.Pasta());
    RegistraEscolhaDaEmpresa();
    // Both callbacks capture this, so they must be replaced before the counters they increment go
    // away; the destructor does that.
    DefineTelaPrincipalDaEmpresa({[this] { ++telaMostrada; }, [this] { ++resumos; }});
  }
  // Open dialogs go first, while the database and the callbacks still exist. Then the callbacks
  // and the commands 1 and 5 are taken back, the company data module is destroyed and a new
  // current company is put in place. The members are destroyed after this body, so base is still
  // there for every step.
  ~TInstalacaoComDuasEmpresas() {
    FechaEscolhas();
    DefineTelaPrincipalDaEmpresa({});
    DefineAposMudarDataAtual({});
    RemoveComando(TDespachante::AbreEmpresas, 1);
    RemoveComando(TDespachante::AbreEmpresas, 5);
    DestroiDMDaEmpresa();
    CriaEmpresaAtual();
  }
  // Arquivo("001") gives Dados/ZEV001.FDB under the base folder, and Arquivo("001", "ES") gives
  // Dados/ZEV001ES.FDB.
  QString Arquivo(const QString& codigo, const QString& sufixo = "") const {
    return base.Pasta() + "Dados/ZEV" + codigo + sufixo + ".FDB";
  }
  // The choice as the menu opens it.
  TEscolheEmpresa* Abre() {
    AbreEmpresas(1);
    TEscolheEmpresa* escolha = nullptr;
    // Hidden dialogs are passed over, since one closed earlier may still await deletion. With none
    // visible the result is null, so callers assert it before use.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* e = qobject_cast<TEscolheEmpresa*>(w); e && e->isVisible()) escolha = e;
    if (escolha) {
      escolha->activateWindow();
      // hasFocus() is true only inside the active window, so the focus checks depend on this wait.
      // The 60000 ms are an upper limit: the wait ends as soon as the window is active.
      EXPECT_TRUE(QTest::qWaitForWindowActive(escolha, 60000));
    }
    return escolha;
  }

  // Declared before base, so it is registered before the base is built and unregistered after the
  // base is gone.
  TJanelaFalsa janela;
  TBaseTemporaria base;
  int telaMostrada = 0;
  int resumos = 0;
};

// No choice left open for the next test.
void FechaEscolhas() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<TEscolheEmpresa*>(w)) w->close();
  // Runs the deletions that closing may have scheduled; otherwise a closed dialog could live on
  // into the next test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Replaces the whole content of the field by key strokes. An empty texto sends no keys, so the
// call then just empties the field.
void Digita(QComboBox* campo, const QString& texto) {
  campo->setFocus();
  campo->lineEdit()->selectAll();
  campo->lineEdit()->del();
  QTest::keyClicks(campo->lineEdit(), texto);
}

TEST(EscolhaDaEmpresa, PrimeiraEscolhaPropoeOUltimoCodigoEOkAbreAEmpresaEAMostra) {
  TInstalacaoComDuasEmpresas inst;
  QPointer<TEscolheEmpresa> escolha = inst.Abre();
  ASSERT_TRUE(escolha);
  // Checked before anything is chosen: opening the dialog is enough to hide the company menus.
  EXPECT_GE(inst.janela.escondeu, 1);
  // The code comes from the remembered QDL/Edit1 value that the fixture stored, and the name from
  // the row of that code.
  EXPECT_EQ(escolha->wwDBLookUpCodigo->currentText(), "001");
  EXPECT_EQ(escolha->wwDBLookUpNome->currentText(), "PADARIA ESTRELA LTDA");
  EXPECT_EQ(escolha->wwDBLookUpCodigo->toolTip(), "Código da empresa sem espaços");
  EXPECT_EQ(escolha->wwDBLookUpNome->toolTip(), "Nome da empresa");
  EXPECT_EQ(escolha->wwDBLookUpCodigo->view()->minimumWidth(), 650);
  EXPECT_EQ(escolha->wwDBLookUpCodigo->count(), 2);
  EXPECT_EQ(escolha->mBotaoOk->text(), "&Ok");
  EXPECT_EQ(escolha->mBotaoCancela->text(), "&Cancela");
  EXPECT_FALSE(escolha->mTxtDadosDaEmpresa->isVisible());

  // A new company's row has no establishment type yet: it is told and the
  // company opens all the same.
  escolha->mBotaoOk->click();
  EXPECT_FALSE(escolha && escolha->isVisible());
  EXPECT_EQ(inst.base.Dialogos.Mensagens, QStringList{kEstabelecimento});
  EXPECT_EQ(EmpresaAtual().Codigo.trimmed(), "001");
  EXPECT_TRUE(EmpresaAtual().BDDaEmpresa.Conectado);
  EXPECT_TRUE(QFileInfo::exists(inst.Arquivo("001")));
  EXPECT_TRUE(QFileInfo::exists(inst.Arquivo("001", "ES")));
  // A company gets its database when it is opened, not when it is listed, so 002 has no file yet.
  EXPECT_FALSE(QFileInfo::exists(inst.Arquivo("002")));
  EXPECT_EQ(inst.telaMostrada, 1);
  EXPECT_EQ(inst.resumos, 1);
  EXPECT_EQ(ValoresLembrados(kArquivoDoRegistro)->value("QDL/Edit1").toString(), "001");
}

TEST(EscolhaDaEmpresa, EscolhaPeloNomeEPeloCodigoInexistente) {
  TInstalacaoComDuasEmpresas inst;
  QPointer<TEscolheEmpresa> escolha = inst.Abre();
  ASSERT_TRUE(escolha);
  // Enter goes from the code to the name.
  escolha->wwDBLookUpCodigo->setFocus();
  QTest::keyClick(escolha->wwDBLookUpCodigo->lineEdit(), Qt::Key_Return);
  EXPECT_TRUE(escolha->wwDBLookUpNome->hasFocus() || escolha->wwDBLookUpNome->lineEdit()->hasFocus());

  Digita(escolha->wwDBLookUpCodigo, "002");
  EXPECT_EQ(escolha->wwDBLookUpNome->currentText(), "OFICINA DO ZE ME");
  // The name stored in capitals is shown in mixed case. The two bars enclose nothing because only
  // a code and a name were saved for this company.
  EXPECT_EQ(escolha->mTxtDadosDaEmpresa->text(), "Oficina do Ze Me||");
  // A code not in the list leaves the list on the row it stood on.
  Digita(escolha->wwDBLookUpCodigo, "999");
  EXPECT_EQ(escolha->wwDBLookUpNome->currentText(), "OFICINA DO ZE ME");
  inst.base.Dialogos.Limpa();
  // The code field reads 999, yet Ok opens 002: the choice goes by the row the list stands on, not
  // by the text typed.
  escolha->mBotaoOk->click();
  EXPECT_EQ(EmpresaAtual().Codigo.trimmed(), "002");
  EXPECT_EQ(EmpresaAtual().Nome.trimmed(), "OFICINA DO ZE ME");
  EXPECT_TRUE(QFileInfo::exists(inst.Arquivo("002")));

  // With the code empty, choosing a name brings its code.
  escolha = inst.Abre();
  ASSERT_TRUE(escolha);
  // The proposal has moved from 001 to 002, the company opened by the last Ok.
  EXPECT_EQ(escolha->wwDBLookUpCodigo->currentText(), "002");
  Digita(escolha->wwDBLookUpCodigo, "");
  escolha->wwDBLookUpNome->setFocus();
  const int linha = escolha->wwDBLookUpNome->findText("PADARIA ESTRELA LTDA");
  ASSERT_GE(linha, 0);
  escolha->wwDBLookUpNome->setCurrentIndex(linha);
  // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the signal
  // is sent by hand.
  emit escolha->wwDBLookUpNome->activated(linha);
  EXPECT_EQ(escolha->wwDBLookUpCodigo->currentText(), "001");
  escolha->close();

  // By keys alone: the code, Enter to the name, Enter chooses.
  escolha = inst.Abre();
  ASSERT_TRUE(escolha);
  Digita(escolha->wwDBLookUpCodigo, "001");
  QTest::keyClick(escolha->wwDBLookUpCodigo->lineEdit(), Qt::Key_Return);
  ASSERT_TRUE(escolha->wwDBLookUpNome->lineEdit()->hasFocus() || escolha->wwDBLookUpNome->hasFocus());
  inst.base.Dialogos.Limpa();
  // Sent to whichever widget has the focus, as it may be the combo box or the line edit inside it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(escolha && escolha->isVisible());
  EXPECT_EQ(EmpresaAtual().Codigo.trimmed(), "001");
}

// Cancel depends on the code field. With a code in it the open company stays; with none the
// company is closed, the record goes back to $$$ and the home screen is still asked for.
TEST(EscolhaDaEmpresa, CancelaSemCodigoFechaAEmpresaAbertaEAindaCriaATelaPrincipal) {
  TInstalacaoComDuasEmpresas inst;
  QPointer<TEscolheEmpresa> escolha = inst.Abre();
  ASSERT_TRUE(escolha);
  escolha->mBotaoOk->click();
  ASSERT_TRUE(DMDaEmpresa().Conectada());

  escolha = inst.Abre();
  ASSERT_TRUE(escolha);
  // Cancel with a code keeps the open company.
  escolha->mBotaoCancela->click();
  EXPECT_FALSE(escolha && escolha->isVisible());
  EXPECT_EQ(EmpresaAtual().Codigo.trimmed(), "001");
  EXPECT_TRUE(DMDaEmpresa().Conectada());

  escolha = inst.Abre();
  ASSERT_TRUE(escolha);
  Digita(escolha->wwDBLookUpCodigo, "");
  // Taken just before the click, so that calls made by the earlier Ok and Cancel do not count.
  const int telas = inst.telaMostrada;
  escolha->mBotaoCancela->click();
  // $$$ is the code the current record carries while no company is open.
  EXPECT_EQ(EmpresaAtual().Codigo, "$$$");
  EXPECT_FALSE(DMDaEmpresa().Conectada());
  EXPECT_FALSE(EmpresaAtual().BDDaEmpresa.Conectado);
  EXPECT_EQ(inst.telaMostrada, telas + 1);
}

TEST(EscolhaDaEmpresa, OutraEmpresaNaoHerdaAConfiguracaoDaAnterior) {
  TInstalacaoComDuasEmpresas inst;
  QPointer<TEscolheEmpresa> escolha = inst.Abre();
  ASSERT_TRUE(escolha);
  escolha->mBotaoOk->click();
  // Written straight into the table of 001 and then read back into the current record. Without the
  // rereading, the record would hold nothing to inherit and the test would prove nothing.
  DMDaEmpresa().ConnectionDaEmpresa().Executa(
      "UPDATE CADEMP SET CPF_CNPJ = '11.222.333/0001-81', CAEPF = '123', "
      "TPINSCEMPREGADOR = '1', IDENTIFICA = '1'");
  ASSERT_TRUE(DMDaEmpresa().AbreConfigEmpresa());
  EmpresaAtual().LeConfiguracao();
  ASSERT_EQ(EmpresaAtual().CPF_CNPJ.trimmed(), "11.222.333/0001-81");

  escolha = inst.Abre();
  ASSERT_TRUE(escolha);
  Digita(escolha->wwDBLookUpCodigo, "002");
  escolha->mBotaoOk->click();
  ASSERT_EQ(EmpresaAtual().Codigo.trimmed(), "002");
  // Three empty fields joined by bars give "||". COALESCE is needed because in SQL joining a NULL
  // makes the whole result NULL, which would hide a field that was filled.
  const QStringList linha = ConsultaNoArquivo(
      inst.Arquivo("002"),
      "SELECT COALESCE(TRIM(CPF_CNPJ), '') || '|' || COALESCE(TRIM(CAEPF), '') || '|' || COALESCE(TRIM(IDENTIFICA), '') "
      "FROM CADEMP");
  EXPECT_EQ(linha, QStringList{"||"});
  // The file alone is not enough: the record in memory must have dropped the values of 001 too.
  EXPECT_TRUE(EmpresaAtual().CPF_CNPJ.trimmed().isEmpty());
}

TEST(EscolhaDaEmpresa, ConfirmacaoImediataAbreAEmpresaRecemCadastradaComOQueFoiDigitado) {
  TInstalacaoComDuasEmpresas inst;
  // The company register leaves the new company in the record, with what the
  // user typed for its configuration, and asks for the confirm-at-once.
  TClssCadEmpresa& empresa = EmpresaAtual();
  // The search table has to stand on 002 before LeRegistro fills the record. The two values are
  // set after that, or the reading could overwrite them.
  DMPrincipal().TabelaPesquisaCadEmpresas().Localiza({"CODIGO"}, {"002"});
  empresa.LeRegistro();
  empresa.CPF_CNPJ = "22.333.444/0001-05";
  empresa.Identifica = "1";
  // Command 5 opens the company in the record without showing the dialog or asking anything, while
  // command 1 shows the dialog.
  AbreEmpresas(5);
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(qobject_cast<TEscolheEmpresa*>(w) && w->isVisible());
  EXPECT_EQ(inst.base.Dialogos.Perguntas, QStringList{});
  EXPECT_EQ(EmpresaAtual().Codigo.trimmed(), "002");
  EXPECT_EQ(EmpresaAtual().CPF_CNPJ.trimmed(), "22.333.444/0001-05");
  EXPECT_EQ(ConsultaNoArquivo(inst.Arquivo("002"), "SELECT TRIM(CPF_CNPJ) || '|' || IDENTIFICA FROM CADEMP"),
            QStringList{"22.333.444/0001-05|1"});
  // The type "1" set above was saved with the new company, so the message a company without a type
  // brings does not appear.
  EXPECT_FALSE(inst.base.Dialogos.Mostrou(kEstabelecimento));
}

TEST(EscolhaDaEmpresa, TiposDeIdentificacaoInvalidosAvisamEAEmpresaFicaAberta) {
  struct Caso {
    const char* empregador;
    const char* estabelecimento;
    QStringList mensagens;
  };
  // Employer types 1 and 2 and establishment types 1, 3 and 4 bring no message; the other values
  // tried here do. When both are wrong, as in "0" with an empty type, the employer message comes
  // first.
  const Caso casos[] = {
      {"1", "1", {}},
      {"2", "3", {}},
      {"2", "4", {}},
      {"3", "1", {kEmpregador}},
      {"", "1", {kEmpregador}},
      {"1", "2", {kEstabelecimento}},
      {"0", "", {kEmpregador, kEstabelecimento}},
  };
  TInstalacaoComDuasEmpresas inst;
  QPointer<TEscolheEmpresa> escolha = inst.Abre();
  ASSERT_TRUE(escolha);
  // Creates and connects 001, which the UPDATE in the loop needs.
  escolha->mBotaoOk->click();
  for (const Caso& caso : casos) {
    // Changed in the table before the dialog opens, because choosing 001 again is what reads and
    // checks the two types.
    DMDaEmpresa().ConnectionDaEmpresa().Executa("UPDATE CADEMP SET TPINSCEMPREGADOR = ?, IDENTIFICA = ?",
                                                {QString(caso.empregador), QString(caso.estabelecimento)});
    escolha = inst.Abre();
    ASSERT_TRUE(escolha);
    // Cleared after opening, so only the messages brought by Ok are compared with the case.
    inst.base.Dialogos.Limpa();
    escolha->mBotaoOk->click();
    EXPECT_EQ(inst.base.Dialogos.Mensagens, caso.mensagens) << caso.empregador << "/" << caso.estabelecimento;
    EXPECT_EQ(EmpresaAtual().Codigo.trimmed(), "001");
    EXPECT_TRUE(DMDaEmpresa().Conectada());
  }
}

TEST(EscolhaDaEmpresa, SemOsRegistrosPrincipaisOFormularioFecha) {
  TJanelaFalsa janela;
  // Built with false, unlike the fixture's base; on this one the choice cannot open the company
  // table.
  TBaseTemporaria base(false);
  CriaEmpresaAtual();
  RegistraEscolhaDaEmpresa();
  AbreEmpresas(1);
  // Lets events queued while opening run before looking for a dialog that is still visible.
  QCoreApplication::processEvents();
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(qobject_cast<TEscolheEmpresa*>(w) && w->isVisible());
  const QStringList& ditas = base.Dialogos.Mensagens;
  // Other messages may come earlier, so only the order of these two is fixed: the second must
  // follow the first directly. indexOf gives -1 for an absent text, which is why primeira is
  // asserted before 1 is added to it.
  const qsizetype primeira = ditas.indexOf("Nao Consegui Abrir os Arquivos Para Escolha da Empresa");
  ASSERT_GE(primeira, 0) << ditas.join(" / ").toStdString();
  EXPECT_EQ(ditas.indexOf("Nao consegui abrir a tabela de Empresas!"), primeira + 1);
  EXPECT_EQ(EmpresaAtual().Codigo, "$$$");
  // No fixture does it here, so the callbacks and the two commands are taken back by hand.
  DefineTelaPrincipalDaEmpresa({});
  DefineAposMudarDataAtual({});
  RemoveComando(TDespachante::AbreEmpresas, 1);
  RemoveComando(TDespachante::AbreEmpresas, 5);
}

}  // namespace
