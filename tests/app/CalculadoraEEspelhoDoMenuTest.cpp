#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QToolButton>

#include "BaseTemporaria.h"
#include "datamodules/ArqMenus.h"
#include "shell/InicioDoPrograma.h"
#include "shell/MenuPrincipal.h"
#include "foundation/Tela.h"
#include "foundation/ValoresLembrados.h"
#include "foundation/forms/AbreCalculadora.h"
#include "foundation/forms/MenuBar.h"
#include "foundation/forms/uBriscaCalculadora.h"

namespace {

QList<TCalculadoraInterna*> CalculadorasVisiveis() {
  QList<TCalculadoraInterna*> abertas;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* c = qobject_cast<TCalculadoraInterna*>(w); c && c->isVisible()) abertas << c;
  return abertas;
}

TEST(CalculadoraDoPrograma, MenuAbreUmaCalculadoraNovaACadaVez) {
  TBaseTemporaria base(false);
  RegistraComandosDoApp();
  const int antes = static_cast<int>(CalculadorasVisiveis().size());
  ExecutaComando(TComando{TDespachante::Calculadora, kSemCodigo, 1});
  ExecutaComando(TComando{TDespachante::Calculadora, kSemCodigo, 1});
  const QList<TCalculadoraInterna*> abertas = CalculadorasVisiveis();
  EXPECT_EQ(abertas.size(), antes + 2);
  EXPECT_TRUE(base.Dialogos.Mensagens.isEmpty());
  for (TCalculadoraInterna* c : abertas) c->close();
  // What the program registered goes away with the test.
  RegistraCalculadora(nullptr);
  for (auto [d, codigo] : {std::pair{TDespachante::AbreSobre, 1}, std::pair{TDespachante::MudaDataAtual, 1},
                           std::pair{TDespachante::Calculadora, kSemCodigo}})
    RemoveComando(d, codigo);
}

TEST(EspelhoDoMenu, JanelaPrincipalGuardaOEspelhoEscondido) {
  const QString pastaAntes = QDir::currentPath();
  const QSize telaAntes = TamanhoDaTela();
  DefineTamanhoDaTela({1366, 768});
  ValoresLembrados(kArquivoDoRegistro)->remove("Tovan");
  {
    TBaseTemporaria base(false);
    TMenuPrincipal janela;
    ASSERT_TRUE(janela.FormCreate({base.Pasta()}, QDir::currentPath()));
    auto* espelho = janela.findChild<TMenuBar*>("ToolBar3");
    ASSERT_NE(espelho, nullptr);
    EXPECT_TRUE(espelho->isHidden());
    EXPECT_EQ(espelho->Menu(), janela.menuBar());
    EXPECT_EQ(espelho->Botoes().size(), janela.menuBar()->actions().size());
    EXPECT_EQ(espelho->Botoes().first()->text(), "Arquivo");
    janela.hide();
  }
  DefineTamanhoDaTela(telaAntes);
  QDir::setCurrent(pastaAntes);
}

}  // namespace
