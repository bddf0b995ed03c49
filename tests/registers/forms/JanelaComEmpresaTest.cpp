/*
 * Runs the real main window from its first show to an open company, then checks the home screen,
 * the name on the bar, the menus, the F10 calculator and the quick menu. TProgramaComDuasEmpresas
 * prepares the folder, the company list and the callbacks; EntraNaEmpresaProposta shows the
 * window, waits for the choice and presses Ok. The current folder and the screen size belong to
 * the whole process, like the commands and the current company, so the destructor restores the
 * first two and resets the others.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QComboBox>
#include <QTest>
#include <QToolButton>

#include "DuasEmpresasNaLista.h"
#include "BaseTemporaria.h"
#include "EmpresaTemporaria.h"
#include "datamodules/ArqMenus.h"
#include "datamodules/JanelaPrincipal.h"
#include "shell/MenuPrincipal.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/Globais.h"
#include "foundation/Tela.h"
#include "foundation/ValoresLembrados.h"
#include "foundation/forms/AbreCalculadora.h"
#include "foundation/forms/uBriscaCalculadora.h"
#include "registers/CadEmpresa.h"
#include "registers/RotinasDaEmpresa.h"
#include "registers/forms/Escemp.h"
#include "registers/forms/FormPrincipal.h"

namespace {

const QString kEstabelecimento =
    "Erro: tipo de identificação do estabelecimento em Dados Complementares inválido!";

// Null unless a window of type T is on the screen, so it serves both to find a window and to prove
// that there is none.
template <typename T>
T* Visivel() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
  return nullptr;
}

// The real main window on a fresh base folder whose company list holds 001
// and 002, "001" remembered as the last choice, the choice and the home
// screen plugged in as the program plugs them, and no login.
struct TProgramaComDuasEmpresas {
  // The folder and the screen size are read before the body can change them, for the destructor to
  // put back.
  TProgramaComDuasEmpresas() : pastaAntes(QDir::currentPath()), telaAntes(TamanhoDaTela()) {
    // Lays the window out as on a 1366 by 768 screen, whatever the machine has.
    DefineTamanhoDaTela({1366, 768});
    DefineLogin({});
    ValoresLembrados(kArquivoDoRegistro)->remove("Tovan");
    // ASSERT cannot be used in a constructor, so the result is kept for each test to assert.
    criada = janela.FormCreate({base.Pasta()}, QDir::currentPath());
    // Has to come after FormCreate, which is given the base folder, and before the first show,
    // which proposes a company from this list.
    CadastraDuasEmpresasNaLista(base.Pasta());
    RegistraEscolhaDaEmpresa();
    RegistraTelaPrincipal();
    RegistraCalculadoraInterna();
  }
  // Windows are closed before the callbacks and commands behind them are removed. The home screen
  // and the deferred deletions go while the company data module still exists, and only then is the
  // module destroyed. The old folder is restored before base, a member, is destroyed.
  ~TProgramaComDuasEmpresas() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TEscolheEmpresa*>(w) || qobject_cast<TCalculadoraInterna*>(w)) w->close();
    janela.MenuRapido()->hide();
    RegistraCalculadora(nullptr);
    DefineTelaPrincipalDaEmpresa({});
    DefineAposMudarDataAtual({});
    RemoveComando(TDespachante::AbreEmpresas, 1);
    RemoveComando(TDespachante::AbreEmpresas, 5);
    janela.hide();
    delete TFormPrincipal2::Instancia();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DestroiDMDaEmpresa();
    CriaEmpresaAtual();
    DefineTamanhoDaTela(telaAntes);
    QDir::setCurrent(pastaAntes);
  }
  QString Arquivo(const QString& sufixo = "") const { return base.Pasta() + "Dados/ZEV001" + sufixo + ".FDB"; }
  // Null when no label has this object name, so tests assert it before reading its text.
  QLabel* NomeNaBarra() const { return janela.findChild<QLabel*>("mTelaPrincipalNomeDaEmpresa"); }

  // The first show up to the company choice, then Ok on what it proposes.
  TFormPrincipal2* EntraNaEmpresaProposta() {
    // The first show runs once the window is on the screen, as in the program.
    janela.show();
    QPointer<TEscolheEmpresa> escolha;
    // Gives the event loop up to 50 rounds and stops as soon as the choice exists. It is searched
    // as a child of the main window, which is its owner here.
    for (int i = 0; i < 50 && !escolha; ++i) {
      QCoreApplication::processEvents();
      escolha = janela.findChild<TEscolheEmpresa*>();
    }
    EXPECT_TRUE(escolha && escolha->isVisible()) << base.Dialogos.Mensagens.join(" / ").toStdString();
    // The EXPECT above does not stop the function, so null is returned here for the test to
    // assert. An ASSERT would not compile in a function that returns a value.
    if (!escolha) return nullptr;
    EXPECT_FALSE(janela.menuBar()->isVisible()) << "no menu while choosing";
    EXPECT_EQ(escolha->wwDBLookUpCodigo->currentText(), "001");
    EXPECT_EQ(escolha->wwDBLookUpNome->currentText(), "PADARIA ESTRELA LTDA");
    escolha->mBotaoOk->click();
    EXPECT_FALSE(escolha && escolha->isVisible());
    return TFormPrincipal2::Instancia();
  }

  // Declared before janela, so the base is built before the main window and destroyed after it.
  TBaseTemporaria base{false};
  QString pastaAntes;
  QSize telaAntes;
  TMenuPrincipal janela;
  bool criada = false;
};

TEST(JanelaComEmpresa, PrimeiraExibicaoEscolheAUltimaEmpresaEAMostraNaTelaENaBarra) {
  TProgramaComDuasEmpresas programa;
  ASSERT_TRUE(programa.criada);
  // Shows that 001 has no database yet, so the files found further down come from this opening.
  ASSERT_FALSE(QFileInfo::exists(programa.Arquivo()));
  TFormPrincipal2* tela = programa.EntraNaEmpresaProposta();
  ASSERT_TRUE(tela);

  // A new company has no establishment type yet: said once, and it opens.
  EXPECT_EQ(programa.base.Dialogos.Mensagens, QStringList{kEstabelecimento});
  EXPECT_EQ(EmpresaAtual().Codigo.trimmed(), "001");
  EXPECT_TRUE(DMDaEmpresa().Conectada());
  EXPECT_TRUE(QFileInfo::exists(programa.Arquivo()));
  EXPECT_TRUE(QFileInfo::exists(programa.Arquivo("ES")));

  EXPECT_TRUE(tela->isVisible());
  EXPECT_EQ(tela->mLabelNomeEmpresa->text(), "Padaria Estrela Ltda");
  ASSERT_TRUE(programa.NomeNaBarra());
  // The bar adds two spaces and a bullet, U+2022, after the name.
  EXPECT_EQ(programa.NomeNaBarra()->text(), QString("Padaria Estrela Ltda  ") + QChar(0x2022));
  EXPECT_EQ(programa.janela.windowTitle(), Programa().Titulo);
  EXPECT_TRUE(programa.janela.menuBar()->isVisible());
  EXPECT_TRUE(programa.janela.findChild<QToolButton*>("mBotaoMenuRapido")->isVisible());
  EXPECT_EQ(ValoresLembrados(kArquivoDoRegistro)->value("QDL/Edit1").toString(), "001");
  // Nothing left pending reopens the choice.
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const TEscolheEmpresa* resto = programa.janela.findChild<TEscolheEmpresa*>();
  // The dialog may still exist as a hidden child, so only a visible one counts as reopened.
  EXPECT_FALSE(resto && resto->isVisible());
}

TEST(JanelaComEmpresa, F10AbreACalculadoraEBotaoDireitoOAcessoRapido) {
  TProgramaComDuasEmpresas programa;
  ASSERT_TRUE(programa.criada);
  TFormPrincipal2* tela = programa.EntraNaEmpresaProposta();
  ASSERT_TRUE(tela);

  // Checked before the key, so that the calculator seen afterwards is the one F10 opened.
  ASSERT_FALSE(Visivel<TCalculadoraInterna>());
  QTest::keyClick(tela, Qt::Key_F10);
  QCoreApplication::processEvents();
  EXPECT_TRUE(Visivel<TCalculadoraInterna>());

  ASSERT_FALSE(programa.janela.MenuRapido()->isVisible());
  // A right click on the window, at a point of the home screen's background.
  const QPoint ponto = tela->mapTo(&programa.janela, QPoint(tela->width() / 3, tela->height() / 2));
  QWidget* alvo = programa.janela.childAt(ponto);
  // Stops the test if something else covers the point, naming the class and the object in the way.
  ASSERT_TRUE(alvo == tela || tela->isAncestorOf(alvo)) << (alvo ? alvo->metaObject()->className() : "none") << " "
                                                          << (alvo ? alvo->objectName().toStdString() : "");
  // Sent to the native window, not to a widget, so Qt itself finds the widget under the point, as
  // it does for a real mouse.
  QTest::mouseClick(programa.janela.windowHandle(), Qt::RightButton, {}, ponto);
  QCoreApplication::processEvents();
  EXPECT_TRUE(programa.janela.MenuRapido()->isVisible());
  EXPECT_FALSE(programa.janela.MenuRapido()->actions().isEmpty());
}

}  // namespace
