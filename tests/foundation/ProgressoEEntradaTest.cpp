// Long work shown step by step with a way to stop it, and the input box that
// tells Cancel from an empty answer, in the program's real windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "foundation/Dialogos.h"
#include "foundation/forms/DialogosQt.h"
#include "foundation/forms/Progresso.h"

namespace {

class ProgressoEEntrada : public ::testing::Test {
 protected:
  ProgressoEEntrada() : m_anterior(InstalaDialogos(&m_qt)) {}
  ~ProgressoEEntrada() override { InstalaDialogos(m_anterior); }

  static TFormProgresso* JanelaDeProgresso() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* p = qobject_cast<TFormProgresso*>(w); p && p->isVisible()) return p;
    return nullptr;
  }

  // Answers the next input box: the text typed, then OK or Cancel.
  static void NaCaixaDeEntrada(const QString& digitado, bool confirma) {
    QTimer::singleShot(0, [digitado, confirma] {
      auto* caixa = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(caixa, nullptr);
      QLineEdit* linha = caixa->findChild<QLineEdit*>();
      linha->selectAll();
      QTest::keyClicks(linha, digitado);
      if (digitado.isEmpty()) linha->clear();
      QTest::keyClick(caixa, confirma ? Qt::Key_Return : Qt::Key_Escape);
    });
  }

  TDialogosQt m_qt;
  IDialogos* m_anterior;
};

// "Cancela" pressed while the second worker is done: the work ends before the
// third, the window names each step as "n de m: texto", and it goes with the work.
TEST_F(ProgressoEEntrada, CancelaParaOTrabalhoAntesDoPassoSeguinte) {
  QStringList feitos;
  QStringList mostrados;
  {
    TProgresso progresso(QStringLiteral("Gerando a folha"), 4);
    const QStringList trabalhadores{"1-9 ANA", "2-7 BRUNO", "3-5 CARLA", "4-3 DANIEL"};
    for (int n = 1; n <= trabalhadores.size(); ++n) {
      if (!progresso.Passo(n, trabalhadores.at(n - 1))) break;
      TFormProgresso* janela = JanelaDeProgresso();
      ASSERT_NE(janela, nullptr);
      mostrados << janela->mLabelPasso->text();
      feitos << trabalhadores.at(n - 1);
      if (n == 2) QTest::mouseClick(janela->mBotaoCancela, Qt::LeftButton);
    }
    EXPECT_TRUE(progresso.Interrompido());
    // Once stopped the work is never offered a step again.
    EXPECT_FALSE(progresso.Passo(4, "4-3 DANIEL"));
  }
  EXPECT_EQ(feitos, (QStringList{"1-9 ANA", "2-7 BRUNO"}));
  EXPECT_EQ(mostrados, (QStringList{"1 de 4: 1-9 ANA", "2 de 4: 2-7 BRUNO"}));
  EXPECT_EQ(JanelaDeProgresso(), nullptr);
}

// Esc and closing the window ask the same as "Cancela"; the window stays up
// until the work ends it, and says it is stopping.
TEST_F(ProgressoEEntrada, EscEFecharPedemParaParar) {
  for (const bool porEsc : {true, false}) {
    TFormProgresso janela;
    janela.Inicia(QStringLiteral("Copiando"), 3);
    EXPECT_TRUE(janela.Passo(1, QStringLiteral("primeiro")));
    if (porEsc)
      QTest::keyClick(&janela, Qt::Key_Escape);
    else
      janela.close();
    EXPECT_TRUE(janela.isVisible());
    EXPECT_FALSE(janela.mBotaoCancela->isEnabled());
    EXPECT_FALSE(janela.Passo(2, QStringLiteral("segundo")));
  }
}

// An inner work shows in the outer one's window and stops with it.
TEST_F(ProgressoEEntrada, TrabalhoDentroDeOutroUsaAMesmaJanela) {
  TProgresso externo(QStringLiteral("Empresas"), 2);
  ASSERT_TRUE(externo.Passo(1, QStringLiteral("001")));
  TFormProgresso* janela = JanelaDeProgresso();
  {
    TProgresso interno(QStringLiteral("Trabalhadores"), 10);
    EXPECT_TRUE(interno.Passo(1, QStringLiteral("1-9")));
    EXPECT_EQ(JanelaDeProgresso(), janela);
    QTest::mouseClick(janela->mBotaoCancela, Qt::LeftButton);
    EXPECT_FALSE(interno.Passo(2, QStringLiteral("2-7")));
  }
  EXPECT_EQ(JanelaDeProgresso(), janela);
  EXPECT_FALSE(externo.Passo(2, QStringLiteral("002")));
}

TEST_F(ProgressoEEntrada, CaixaDeEntradaDistingueCancelaDeRespostaVazia) {
  NaCaixaDeEntrada(QStringLiteral("12"), true);
  EXPECT_EQ(Dialogos().EntradaDeTexto("Vale", "Quantidade?", "5"), std::optional<QString>("12"));
  NaCaixaDeEntrada(QString(), true);
  EXPECT_EQ(Dialogos().EntradaDeTexto("Vale", "Quantidade?", "5"), std::optional<QString>(QString()));
  NaCaixaDeEntrada(QStringLiteral("99"), false);
  EXPECT_EQ(Dialogos().EntradaDeTexto("Vale", "Quantidade?", "5"), std::nullopt);
  // The older box gives its default back on Cancel.
  NaCaixaDeEntrada(QStringLiteral("99"), false);
  EXPECT_EQ(Dialogos().CaixaDeEntrada("Vale", "Quantidade?", "5"), "5");
}

}  // namespace
