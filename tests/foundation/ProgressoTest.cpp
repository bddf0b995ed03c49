// Long work keeps a window on the screen that names the step under way.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <stdexcept>

#include "Capturas.h"
#include "DialogosRoteirizados.h"
#include "foundation/forms/DialogosQt.h"
#include "foundation/forms/FormProgresso.h"

namespace {

TEST(Progresso, TrabalhoDentroDeOutroUsaAMesmaJanelaAteOFimDoPrimeiro) {
  TDialogosRoteirizados dialogos;
  {
    TProgresso empresa(QStringLiteral("Abrindo a empresa 001"));
    EXPECT_FALSE(dialogos.ProgressoAberto) << "nothing shows before a step";
    {
      TProgresso modelos(QStringLiteral("Criando os modelos das empresas"));
      modelos.Passo(2, 5, QStringLiteral("Atualização 01/02/2024"));
    }
    EXPECT_TRUE(dialogos.ProgressoAberto) << "the inner work leaves the window to the outer one";
    empresa.Passo(QStringLiteral("Copiando os arquivos da empresa"));
  }
  EXPECT_FALSE(dialogos.ProgressoAberto);
  EXPECT_EQ(dialogos.Progressos,
            (QStringList{"Criando os modelos das empresas: 2 de 5: Atualização 01/02/2024",
                         "Abrindo a empresa 001: Copiando os arquivos da empresa"}));
}

TEST(Progresso, TrabalhoQueFalhaNaoDeixaAJanelaAberta) {
  TDialogosRoteirizados dialogos;
  try {
    TProgresso trabalho(QStringLiteral("Atualizando"));
    trabalho.Passo(QStringLiteral("primeiro passo"));
    throw std::runtime_error("falhou");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(dialogos.ProgressoAberto);
  // A later piece of work opens its window again.
  TProgresso outro(QStringLiteral("Outro"));
  outro.Passo(QStringLiteral("passo"));
  EXPECT_TRUE(dialogos.ProgressoAberto);
}

TEST(Progresso, JanelaMostraTituloPassoEQuantoFalta) {
  TDialogosQt qt;
  IDialogos* anteriores = InstalaDialogos(&qt);
  {
    TProgresso trabalho(QStringLiteral("Criando os modelos das empresas"));
    trabalho.Passo(3, 12, QStringLiteral("Atualização 15/03/2023"));
    TFormProgresso* janela = qt.JanelaDeProgresso();
    ASSERT_NE(janela, nullptr);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(janela->isModal()) << "nothing else is clicked while the work runs";
    EXPECT_EQ(janela->mTitulo->text(), QStringLiteral("Criando os modelos das empresas"));
    EXPECT_EQ(janela->mPasso->text(), QStringLiteral("3 de 12: Atualização 15/03/2023"));
    EXPECT_EQ(janela->mBarra->maximum(), 12);
    EXPECT_EQ(janela->mBarra->value(), 3);
    EXPECT_TRUE(SalvaCaptura(*janela, QStringLiteral("TFormProgresso")));
    trabalho.Passo(QStringLiteral("Copiando os arquivos da empresa"));
    EXPECT_EQ(janela->mBarra->maximum(), 0) << "an uncounted step only shows that work goes on";
  }
  EXPECT_EQ(qt.JanelaDeProgresso(), nullptr);
  InstalaDialogos(anteriores);
}

}  // namespace
