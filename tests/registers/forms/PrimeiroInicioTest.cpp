// A new user's first start, from an empty folder to a saved worker, played
// with the real program's windows, menus and keys in the order the README
// gives them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <vector>

#include "Capturas.h"
#include "DialogosRoteirizados.h"
#include "EmpresaTemporaria.h"
#include "datamodules/ArqMenus.h"
#include "shell/EscolheUsuario.h"
#include "shell/InicioDoPrograma.h"
#include "shell/MenuPrincipal.h"
#include "database/forms/uNovoCadBrowse.h"
#include "foundation/ValoresLembrados.h"
#include "foundation/forms/BotaoFechar.h"
#include "foundation/forms/EditorDeData.h"
#include "registers/CamadaDeRegistros.h"
#include "registers/forms/CadastroEmpresas.h"
#include "registers/forms/CadastroFiliais.h"
#include "registers/forms/CadastroFuncionariosNovo.h"
#include "registers/forms/Escemp.h"
#include "registers/forms/RegistroDosCadastros.h"
#include "registers/forms/RegistroDosCadastrosDaEmpresa.h"
#include "registers/forms/RegistroDosCadastrosDePessoal.h"
#include "Digitacao.h"

namespace {

// Menu captions carry trailing blanks to line up their arrows.
QAction* ItemDoMenu(const QList<QAction*>& acoes, const QStringList& caminho) {
  for (QAction* acao : acoes) {
    if (acao->text().trimmed() != caminho.first()) continue;
    if (caminho.size() == 1) return acao;
    if (acao->menu()) return ItemDoMenu(acao->menu()->actions(), caminho.mid(1));
  }
  return nullptr;
}

// Each step waits until its window is up, does what the user does there and
// names the picture taken before acting.
}  // namespace

TEST(Capturas, PrimeiroInicio) {
  // With BRISCA_CAPTURAS the base folder is kept there for whoever looks at
  // the pictures; otherwise it goes with the test.
  QTemporaryDir temporaria;
  const QString capturas = qEnvironmentVariable("BRISCA_CAPTURAS");
  const QString pasta = (capturas.isEmpty() ? temporaria.path() : capturas) + QStringLiteral("/primeiro-inicio/");
  QDir(pasta).removeRecursively();
  ASSERT_TRUE(QDir().mkpath(pasta));
  const QString pastaAntes = QDir::currentPath();

  TDialogosRoteirizados dialogos;
  dialogos.Responde("S", "encerrar");
  ValoresLembrados(kArquivoDoLogin)->remove("ZEVLogin");
  RegistraCamadaDeRegistros();
  RegistraEscolhaDaEmpresa();
  RegistraCadastros();
  RegistraCadastrosDeEmpresas();
  RegistraCadastrosDePessoal();

  const auto menu = [](const QStringList& caminho) {
    QAction* acao = ItemDoMenu(MenuPrincipal()->menuBar()->actions(), caminho);
    EXPECT_NE(acao, nullptr) << caminho.join(" > ").toStdString();
    if (acao) acao->trigger();
  };
  const auto principalLivre = []() -> QWidget* {
    TMenuPrincipal* janela = MenuPrincipal();
    // The register windows and the company choice live inside it: the menu is
    // the user's again once they have closed.
    const bool livre = janela && janela->isVisible() && !QApplication::activeModalWidget() &&
                       !Visivel<TEscolheEmpresa>() && !Visivel<TCadastroEmpresas>() &&
                       !Visivel<TCadastroFiliais>() && !Visivel<TCadastroFuncionariosNovo>();
    return livre ? janela : nullptr;
  };
  int entersNoLogin = 0;
  const std::vector<TPasso> passos = {
      {"01-TEscolhaDoUsuario",
       [] { return qobject_cast<TEscolhaDoUsuario*>(QApplication::activeModalWidget()); },
       [&entersNoLogin](QWidget* login) {
         // Enter through the blank name, the blank password and the date;
         // a few more Enters than fields, the way a user insists.
         while (QApplication::activeModalWidget() == login && entersNoLogin++ < 8) {
           Tecla(Qt::Key_Return);
           QApplication::processEvents();
         }
       }},
      {"02-TEscolheEmpresa-vazia",
       [] { return Visivel<TEscolheEmpresa>(); },
       [](QWidget* escolha) { QTest::keyClick(escolha, Qt::Key_C, Qt::AltModifier); }},
      {"03-TMenuPrincipal-sem-empresa", principalLivre,
       [&menu](QWidget*) { menu({"&Arquivo", "&Empresas", "&Cadastra Empresas"}); }},
      {"04-TCadastroEmpresas-nova", [] { return Visivel<TCadastroEmpresas>(); },
       [](QWidget* w) {
         auto* janela = static_cast<TCadastroEmpresas*>(w);
         janela->mMaisNovoMeuBrowse->mBotaoNovo->click();
         Digita("001");
         Tecla(Qt::Key_Return);
         Digita("PADARIA ESTRELA LTDA");
         Tecla(Qt::Key_Return);
       }},
      {"05-TCadastroEmpresas-gravada", [] { return Visivel<TCadastroEmpresas>(); },
       [](QWidget* w) { static_cast<TCadastroEmpresas*>(w)->mBotaoFechar->findChild<QToolButton*>()->click(); }},
      {"06-TMenuPrincipal-escolhe", principalLivre,
       [&menu](QWidget*) { menu({"&Arquivo", "&Empresas", "&Escolhe..."}); }},
      {"07-TEscolheEmpresa-001",
       [] { return Visivel<TEscolheEmpresa>(); },
       [](QWidget* w) {
         auto* escolha = static_cast<TEscolheEmpresa*>(w);
         escolha->Edit1->setFocus();
         escolha->Edit1->selectAll();
         Digita("001");
         escolha->mBotaoOk->click();
       }},
      {"08-TMenuPrincipal-empresa-aberta", principalLivre,
       [&menu](QWidget*) { menu({"&Arquivo", "&Empresas", "Dados Complementares da Empresa"}); }},
      {"09-TCadastroFiliais", [] { return Visivel<TCadastroFiliais>(); },
       [](QWidget* w) {
         auto* janela = static_cast<TCadastroFiliais*>(w);
         QWidget* inscricao = janela->findChild<QLineEdit*>("EditorNRINSCEMPREGADOR");
         ASSERT_NE(inscricao, nullptr);
         inscricao->setFocus();
         Digita("11222333000181");
         Tecla(Qt::Key_Return);
         janela->mBotaoFechar->findChild<QToolButton*>()->click();
       }},
      {"10-TMenuPrincipal-trabalhadores", principalLivre,
       [&menu](QWidget*) {
         menu({"Gestao de &Pessoal", "&Cadastros", "Trabalhadores", "Funcionários, Sócios e Outros"});
       }},
      {"11-TCadastroFuncionariosNovo-novo", [] { return Visivel<TCadastroFuncionariosNovo>(); },
       [](QWidget* w) {
         auto* janela = static_cast<TCadastroFuncionariosNovo*>(w);
         // The register was empty when the pages were built: they still
         // offer their choices and dates.
         EXPECT_TRUE(qobject_cast<QComboBox*>(janela->Editor("SEXO")));
         EXPECT_TRUE(qobject_cast<TEditorDeData*>(janela->Editor("DESLIGAMENTODTDESLIG")));
         janela->mBotaoNovo->click();
         Digita("ANA PRIMEIRA");
         Tecla(Qt::Key_Return);
       }},
      {"12-TCadastroFuncionariosNovo-gravado", [] { return Visivel<TCadastroFuncionariosNovo>(); },
       [](QWidget* w) {
         QTest::keyClick(w, Qt::Key_G, Qt::AltModifier);
         static_cast<TCadastroFuncionariosNovo*>(w)->mBotaoFechar->findChild<QToolButton*>()->click();
       }},
      {"13-TMenuPrincipal-sai", principalLivre,
       [&menu](QWidget*) { menu({"&Arquivo", "&Sair.."}); }},
  };

  size_t passo = 0;
  QStringList naoSalvas;
  QTimer roteiro;
  QTimer::connect(&roteiro, &QTimer::timeout, [&] {
    if (passo >= passos.size()) return;
    QWidget* janela = passos[passo].janela();
    if (!janela) return;
    // The step's window may still be drawing its first frame.
    QApplication::processEvents();
    const TPasso& atual = passos[passo++];
    if (!SalvaCaptura(*janela->window(), QStringLiteral("PrimeiroInicio-") + atual.nome)) naoSalvas << atual.nome;
    atual.age(janela);
  });
  // A step whose window never comes ends the run instead of hanging it.
  QTimer limite;
  limite.setSingleShot(true);
  QTimer::connect(&limite, &QTimer::timeout, [&] {
    ADD_FAILURE() << "parou antes do passo " << (passo < passos.size() ? passos[passo].nome.toStdString() : "fim");
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible()) ADD_FAILURE() << "aberta: " << w->metaObject()->className();
      if (w->isModal() && w->isVisible()) w->close();
    }
    ADD_FAILURE() << "mensagens: " << dialogos.Mensagens.join(" | ").toStdString();
    QCoreApplication::exit(98);
  });
  roteiro.start(50);
  limite.start(120000);
  const int status = RodaZev800a({pasta}, QDir::currentPath());
  roteiro.stop();
  limite.stop();
  QDir::setCurrent(pastaAntes);

  EXPECT_EQ(status, 0);
  EXPECT_EQ(passo, passos.size());
  EXPECT_TRUE(naoSalvas.isEmpty()) << naoSalvas.join(", ").toStdString();
  EXPECT_TRUE(dialogos.Mostrou("Erro: tipo de identificação do estabelecimento em Dados Complementares inválido!"))
      << dialogos.Mensagens.join(" | ").toStdString();
  EXPECT_TRUE(dialogos.Mostrou("Ajustando identificador do empregador para 8 digitos"));
  EXPECT_EQ(ConsultaNoArquivo(pasta + "ZEV.FDB", "SELECT CODIGO || '|' || NOME FROM CADEMP"),
            QStringList{"001|PADARIA ESTRELA LTDA"});
  EXPECT_EQ(ConsultaNoArquivo(pasta + "Dados/ZEV001.FDB", "SELECT NRINSCEMPREGADOR FROM CADEMP"), QStringList{"11222333"});
  EXPECT_EQ(ConsultaNoArquivo(pasta + "Dados/ZEV001.FDB", "SELECT CODIGO || '|' || NOME FROM TRABALHADOR"),
            QStringList{"    1-9|ANA PRIMEIRA"});
  RemoveComando(TDespachante::AbreEmpresas, 1);
  RemoveComando(TDespachante::AbreEmpresas, 5);
}
