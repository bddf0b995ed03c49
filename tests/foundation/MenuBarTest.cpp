#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "foundation/forms/MenuBar.h"

namespace {

QStringList Titulos(const TMenuBar& barra) {
  QStringList titulos;
  for (QToolButton* b : barra.Botoes()) titulos << b->text();
  return titulos;
}

TEST(MenuBar, UmBotaoPorItemDoTopoAbrindoSeuSubmenu) {
  QMenuBar menu;
  QMenu* arquivo = menu.addMenu("&Arquivo");
  arquivo->addAction("&Sair..");
  QMenu* gestao = menu.addMenu("Gestao de Pessoal");
  menu.addMenu("&Utilitários")->setEnabled(false);

  TMenuBar barra;
  barra.DefineMenu(&menu);
  EXPECT_EQ(barra.Menu(), &menu);
  EXPECT_EQ(Titulos(barra), (QStringList{"Arquivo", "Gestao de Pessoal", "Utilitários"}));
  EXPECT_EQ(barra.Botoes().at(0)->menu(), arquivo);
  EXPECT_EQ(barra.Botoes().at(1)->menu(), gestao);
  EXPECT_EQ(barra.Botoes().at(0)->popupMode(), QToolButton::InstantPopup);
  EXPECT_FALSE(barra.Botoes().at(2)->isEnabled());
  EXPECT_TRUE(barra.styleSheet().contains("color: white"));

  // The same menu again changes nothing; another rebuilds the buttons.
  QToolButton* primeiro = barra.Botoes().first();
  barra.DefineMenu(&menu);
  EXPECT_EQ(barra.Botoes().first(), primeiro);
  QMenuBar outro;
  outro.addMenu("&Ajuda");
  barra.DefineMenu(&outro);
  EXPECT_EQ(Titulos(barra), QStringList{"Ajuda"});
  barra.DefineMenu(nullptr);
  EXPECT_TRUE(barra.Botoes().isEmpty());
}

}  // namespace
