// The ends of a month's road walked with keys alone, as a clerk does: a new
// worker typed with his daughter in the dependants grid, then the analytic
// sheet's preview exported to PDF. No click, no slot called; the windows open
// by the menus' commands. A step that needs the mouse fails the walk.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "ContabilidadeDeTeste.h"
#include "DialogosRoteirizados.h"
#include "FolhaDeTeste.h"
#include "datamodules/ArqMenus.h"
#include "datamodules/Inicializacao.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/forms/uNovoCadBrowse.h"
#include "foundation/BDPrincipal.h"
#include "foundation/Globais.h"
#include "foundation/Tela.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/uDMMovimento.h"
#include "registers/CadEmpresa.h"
#include "registers/CamadaDeRegistros.h"
#include "registers/RotinasDaEmpresa.h"
#include "registers/SessaoSemJanela.h"
#include "registers/forms/CadastroFuncionariosNovo.h"
#include "registers/forms/RegistroDosCadastrosDePessoal.h"
#include "reports/forms/RegistroDosRelatorios.h"
#include "reports/forms/RelPreview.h"
#include "reports/forms/RelPreviewForm.h"
#include "reports/uDMRelatorios.h"
#include "Digitacao.h"

namespace {

// The February 2024 payroll of the reports' tests, copied for this walk (it
// writes a worker) and opened as the program opens company 001, with the
// worker register, the printouts and the preview on their menu commands.
class PercursoPeloTeclado : public ::testing::Test {
 protected:
  PercursoPeloTeclado() : telaAntes(TamanhoDaTela()), pastaAntes(QDir::currentPath()) {
    pasta = CriaFolhaDeTesteEm(dir);
    RegistraCamadaDeRegistros();
    RegistraDMRelatorios();
    RegistraCadastrosDePessoal();
    RegistraRelatorios();
    RegistraPreviewDeRelatorios();
    DefineTamanhoDaTela({1366, 768});
    sessao = std::make_unique<TSessaoSemJanela>(QDir(pasta).absolutePath());
    PreparaPastaBase(BDPrincipal().PastaBase);
    UsuarioAtual = QStringLiteral("TESTE     ");
    NivelDoUsuario = 0;
    DataAtual = QDate(2024, 2, 29);
    TClssCadEmpresa& empresa = EmpresaAtual();
    EXPECT_TRUE(DMPrincipal().AbreTabelas());
    EXPECT_TRUE(empresa.Localiza(QStringLiteral("CODIGO"), QStringLiteral("001")));
    empresa.LeRegistro();
    EXPECT_TRUE(AbreEmpresaEscolhida(empresa));
    EXPECT_TRUE(DMDaEmpresa().AbreTabelas());
    CriaDMRelatorios();
    CriaDMMovimento();
  }
  ~PercursoPeloTeclado() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) w->close();
    Processa();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DestroiDMMovimento();
    DestroiDMRelatorios();
    sessao.reset();
    DefineTamanhoDaTela(telaAntes);
    QDir::setCurrent(pastaAntes);
  }

  QStringList Empresa(const QString& sql) const { return SqlDeTeste(pasta + QStringLiteral("Dados/ZEV001.FDB"), sql); }

  QTemporaryDir dir;
  QString pasta;
  QSize telaAntes;
  QString pastaAntes;
  TDialogosRoteirizados dialogos;
  std::unique_ptr<TSessaoSemJanela> sessao;
};

TEST_F(PercursoPeloTeclado, TrabalhadorComDependenteDigitadoNaGrade) {
  ExecutaComando(TComando{TDespachante::AbreFuncionarios, kSemCodigo});
  Processa();
  auto* cadastro = Aberta<TCadastroFuncionariosNovo>();
  ASSERT_NE(cadastro, nullptr);
  cadastro->activateWindow();
  QApplication::setActiveWindow(cadastro);
  Processa();
  if (!QApplication::focusWidget()) cadastro->setFocus();

  Tecla(Qt::Key_N, Qt::AltModifier);
  ASSERT_EQ(QApplication::focusWidget(), cadastro->Editor(QStringLiteral("NOME"))) << NomeDoFoco().toStdString();
  Digita(QStringLiteral("DIANA COM FILHA"));
  Tecla(Qt::Key_G, Qt::AltModifier);
  EXPECT_TRUE(dialogos.Mensagens.isEmpty()) << dialogos.Mensagens.join(" | ").toStdString();
  const QStringList id = Empresa(QStringLiteral("SELECT IDFUNCIONARIO FROM TRABALHADOR WHERE NOME = 'DIANA COM FILHA'"));
  ASSERT_EQ(id.size(), 1) << "the worker was not saved";

  // Back from the first page past "Grade" to "Filhos", the last; Tab into its grid.
  Tecla(Qt::Key_PageUp, Qt::ControlModifier);
  Tecla(Qt::Key_PageUp, Qt::ControlModifier);
  ASSERT_EQ(cadastro->PageControl1->currentWidget(), cadastro->TabSheetFilhos);
  QAbstractItemView* grade = cadastro->mBrowseFilhos->mMeuBrowse1DBTableView1;
  for (int i = 0; i < 20 && QApplication::focusWidget() != grade; ++i) Tecla(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), grade) << "Tab never reached the dependants grid: " << NomeDoFoco().toStdString();

  // Insert adds her row; F2 opens the name's cell, Enter writes it and goes on.
  Tecla(Qt::Key_Insert);
  Tecla(Qt::Key_F2);
  Digita(QStringLiteral("ELISA"));
  Tecla(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), grade) << NomeDoFoco().toStdString();
  // Her birth date, in its own column, typed the same way.
  auto* modelo = grade->model();
  int nascimento = -1;
  for (int c = 0; c < modelo->columnCount(); ++c)
    if (modelo->headerData(c, Qt::Horizontal).toString() == QLatin1String("Nascimento")) nascimento = c;
  ASSERT_GE(nascimento, 0);
  for (int i = 0; i < 12 && grade->currentIndex().column() != nascimento; ++i) Tecla(Qt::Key_Return);
  ASSERT_EQ(grade->currentIndex().column(), nascimento);
  Tecla(Qt::Key_F2);
  Digita(QStringLiteral("10052018"));
  Tecla(Qt::Key_Return);
  // Alt+G: the grid's own "Gravar", the only one the page shows.
  Tecla(Qt::Key_G, Qt::AltModifier);
  EXPECT_TRUE(dialogos.Mensagens.isEmpty()) << dialogos.Mensagens.join(" | ").toStdString();
  EXPECT_EQ(Empresa(QStringLiteral("SELECT TRIM(NMDEP) || ' ' || DTNASCTO FROM FILHOS WHERE IDFUNCIONARIO = ") +
                    id.first()),
            QStringList{"ELISA 2018-05-10"});
}

TEST_F(PercursoPeloTeclado, FolhaAnaliticaVistaEExportadaEmPdf) {
  ExecutaComando(TComando{TDespachante::AbreRelatorio, 309});
  Processa();
  QWidget* formulario = QApplication::activeWindow();
  ASSERT_NE(formulario, nullptr);
  if (!QApplication::focusWidget()) formulario->setFocus();

  // The preview waits modally: its keys are pressed while it waits.
  const QString pdf = dir.filePath(QStringLiteral("folha-analitica"));
  bool exportou = false;
  QStringList menu;
  QTimer vigia;
  vigia.setInterval(50);
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    auto* preview = Aberta<TRelPreviewForm>();
    if (!preview || preview->Preview()->Running() || preview->Preview()->PageCount() == 0) return;
    vigia.stop();
    // The window manager hands the keyboard to the window just shown.
    preview->activateWindow();
    QApplication::setActiveWindow(preview);
    Processa();
    ASSERT_TRUE(QApplication::focusWidget() && preview->isAncestorOf(QApplication::focusWidget()))
        << NomeDoFoco().toStdString();
    dialogos.RespondeArquivo(pdf);
    // Ctrl+E opens the export menu; the arrows go down to PDF, Enter takes it.
    Tecla(Qt::Key_E, Qt::ControlModifier);
    // A button's key presses it as a visible click, a moment later.
    for (int i = 0; i < 40 && !QApplication::activePopupWidget(); ++i) QTest::qWait(50);
    auto* exportar = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!exportar) {
      ADD_FAILURE() << "Ctrl+E opened no export menu";
    } else {
      for (int i = 0; i < 8 && !(exportar->activeAction() && exportar->activeAction()->text() == "Arquivo PDF...");
           ++i)
        Tecla(Qt::Key_Down);
      for (QAction* a : exportar->actions()) menu << a->text();
      Tecla(Qt::Key_Return);
      exportou = true;
    }
    Processa();
    // Esc closes the preview.
    Tecla(Qt::Key_Escape);
  });
  vigia.start();
  Tecla(Qt::Key_O, Qt::AltModifier);
  for (int i = 0; i < 100 && (vigia.isActive() || Aberta<TRelPreviewForm>()); ++i) QTest::qWait(50);
  vigia.stop();
  EXPECT_TRUE(exportou) << menu.join(", ").toStdString();
  EXPECT_FALSE(Aberta<TRelPreviewForm>()) << "Esc did not close the preview";
  QFile arquivo(pdf + QStringLiteral(".pdf"));
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << menu.join(", ").toStdString();
  EXPECT_TRUE(arquivo.read(5).startsWith("%PDF-"));
  EXPECT_GT(arquivo.size(), 1000);
  EXPECT_TRUE(dialogos.Mensagens.isEmpty()) << dialogos.Mensagens.join(" | ").toStdString();
}

}  // namespace
