// Long work that may stop between two steps, and the input box that tells
// Cancel from an empty answer, in the program's real windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "foundation/Dialogos.h"
#include "foundation/forms/DialogosQt.h"
#include "foundation/forms/FormProgresso.h"

namespace {

class ProgressoEEntrada : public ::testing::Test {
 protected:
  ProgressoEEntrada() : m_anterior(InstalaDialogos(&qt)) {}
  ~ProgressoEEntrada() override { InstalaDialogos(m_anterior); }

  // Answers the next input box: the text typed, then Enter or Esc.
  static void NaCaixaDeEntrada(const QString& digitado, bool confirma) {
    QTimer::singleShot(0, [digitado, confirma] {
      auto* caixa = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(caixa, nullptr);
      QLineEdit* linha = caixa->findChild<QLineEdit*>();
      linha->selectAll();
      if (digitado.isEmpty())
        QTest::keyClick(linha, Qt::Key_Backspace);
      else
        QTest::keyClicks(linha, digitado);
      QTest::keyClick(caixa, confirma ? Qt::Key_Return : Qt::Key_Escape);
    });
  }

  TDialogosQt qt;

 private:
  IDialogos* m_anterior;
};

// "Cancela" pressed while the second worker is done: the work ends before the
// third, and every later step is refused.
TEST_F(ProgressoEEntrada, CancelaParaOTrabalhoAntesDoPassoSeguinte) {
  const QStringList trabalhadores{"1-9 ANA", "2-7 BRUNO", "3-5 CARLA", "4-3 DANIEL"};
  QStringList feitos;
  {
    TProgresso progresso(QStringLiteral("Gerando a folha"), TInterrupcao::Permite);
    for (int n = 1; n <= trabalhadores.size(); ++n) {
      if (!progresso.Passo(n, trabalhadores.size(), trabalhadores.at(n - 1))) break;
      TFormProgresso* janela = qt.JanelaDeProgresso();
      ASSERT_NE(janela, nullptr);
      EXPECT_TRUE(janela->mBotaoCancela->isVisible());
      feitos << trabalhadores.at(n - 1);
      if (n == 2) QTest::mouseClick(janela->mBotaoCancela, Qt::LeftButton);
    }
    EXPECT_TRUE(progresso.Interrompido());
    EXPECT_FALSE(progresso.Passo(4, 4, "4-3 DANIEL"));
  }
  EXPECT_EQ(feitos, (QStringList{"1-9 ANA", "2-7 BRUNO"}));
  EXPECT_EQ(qt.JanelaDeProgresso(), nullptr);
}

// Work that cannot stop halfway offers no "Cancela"; where it is offered,
// Esc and closing the window press it, and the window stays until the work
// ends it.
TEST_F(ProgressoEEntrada, EscEFecharPedemParaPararSoOndeSePode) {
  {
    TProgresso copia(QStringLiteral("Copiando a empresa"));
    EXPECT_TRUE(copia.Passo(QStringLiteral("ZEV001.FDB")));
    TFormProgresso* janela = qt.JanelaDeProgresso();
    EXPECT_FALSE(janela->mBotaoCancela->isVisible());
    QTest::keyClick(janela, Qt::Key_Escape);
    EXPECT_TRUE(copia.Passo(QStringLiteral("ZEV001ES.FDB")));
  }
  for (const bool porEsc : {true, false}) {
    TProgresso lote(QStringLiteral("Lote"), TInterrupcao::Permite);
    EXPECT_TRUE(lote.Passo(1, 3, QStringLiteral("primeiro")));
    TFormProgresso* janela = qt.JanelaDeProgresso();
    if (porEsc)
      QTest::keyClick(janela, Qt::Key_Escape);
    else
      janela->close();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_FALSE(janela->mBotaoCancela->isEnabled());
    EXPECT_FALSE(lote.Passo(2, 3, QStringLiteral("segundo")));
  }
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
