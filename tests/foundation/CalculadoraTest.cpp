/*
 * Tests the desk calculator twice over: first the bare TCalculadora, fed key by key, then the
 * TCalculadoraInterna window driven by real key presses and button clicks. The calculator tests
 * each build their own object, so nothing carries over between them. The windows instead work on
 * the single state behind EstadoDaCalculadora(), which can also be stored and read back by a later
 * window. Window tests therefore have to clean both the live state and the stored one before they
 * open anything.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "Capturas.h"
#include "DialogosRoteirizados.h"
#include "foundation/Calculadora.h"
#include "foundation/forms/AbreCalculadora.h"
#include "foundation/forms/uBriscaCalculadora.h"

namespace {

// Types the keys separated by blanks; "Del" takes back a character.
void Digita(TCalculadora& c, const QString& teclas) {
  // A token such as "10" is sent as two keys, "1" and "0". The blank itself never reaches the
  // calculator from here, so the test of the space key calls Tecla directly.
  for (const QString& t : teclas.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (t == QLatin1String("Del"))
      c.Apaga();
    else
      for (QChar ch : t) c.Tecla(ch);
  }
}

QStringList Aparadas(const QStringList& linhas) {
  QStringList resultado;
  for (const QString& l : linhas) resultado << l.trimmed();
  return resultado;
}

TEST(Calculadora, ContasDaFitaEDoMostrador) {
  struct Caso {
    const char* teclas;
    const char* mostrador;
  };
  // With "+" or "-" pending, "%" takes the percentage of the first number: 200 + 10 % adds 20 and
  // gives 220, and 50 - 20 % takes off 10 and gives 40. With "*" it is the plain share, 200 * 10 %
  // = 20. It closes the sum by itself, with no "=" after it.
  const Caso casos[] = {
      {"8 / 2 + 1 =", "5"},
      {"200 + 10 %", "220"},
      {"200 * 10 %", "20"},
      {"50 - 20 %", "40"},
      {"1 2 3 Del 4", "124"},
      {"1 , 5 , 2 + 1 =", "2,52"},    // the second comma is ignored
      {". 5 * 4 =", "2"},              // a point is the decimal comma
      {"- 5 * 3 =", "-15"},            // a minus first makes the number negative
      {"8 / 0 + 5 =", ""},             // after 8 / 0 nothing but C or Del gets through
      {"8 / 0 Del 4 =", "2"},
      {"8 / = 4 =", "2"},              // with nothing typed, "=" under a pending "/" is ignored
      {"8 / / 2 =", "4"},              // and so is a second "/"
      {"/ 8 =", ""},                   // a "/" that comes first divides the empty 0, as always
      {"8 + / 2 =", "4"},              // a "/" replacing another operator works as before
      {"2 + 3 = 4 =", "4"},            // after "=" a digit starts anew
      {"2 + 3 = * 4 =", "20"},         // an operator goes on from the result
      {"7 C", ""},
  };
  for (const Caso& caso : casos) {
    TCalculadora c;
    Digita(c, QString::fromUtf8(caso.teclas));
    EXPECT_EQ(c.TextoDoMostrador(), QString::fromUtf8(caso.mostrador)) << caso.teclas;
  }
}

TEST(Calculadora, FitaDeUmaConta) {
  TCalculadora c;
  Digita(c, "8 / 2 + 1 =");
  // One sum leaves six entries: a line for each number with the key that followed it, the rule,
  // the result and an empty line that sets it off from the next sum.
  EXPECT_EQ(Aparadas(c.Fita()),
            (QStringList{"8 /", "2 +", "1 =", "---------------------- =", "5,000000 =", ""}));
  // The result line keeps the 19-character form.
  EXPECT_EQ(c.Fita().at(4), QStringLiteral("           5,000000 ="));
  EXPECT_EQ(c.Entrada().trimmed(), QStringLiteral("5"));
  EXPECT_EQ(c.UltimaTecla(), QLatin1Char('='));
  // The "=" does not replace the pending operator: the last one used, "+", is still shown after
  // the sum is closed.
  EXPECT_EQ(c.RotuloOperacao(), QStringLiteral("Operacao1: +"));
  EXPECT_EQ(c.RotuloTopoDaPilha(), "TopoPilha: " + QStringLiteral("0,000000").rightJustified(19) + ":");

  // The same calculator goes on, so the tape grows; mid(6) skips the six entries of the first sum.
  Digita(c, "200 + 10 %");
  EXPECT_EQ(Aparadas(c.Fita()).mid(6), (QStringList{"200 +", "10 %", "---------------------- =", "220,000000 =", ""}));

  Digita(c, "C");
  EXPECT_TRUE(c.Fita().isEmpty());
  EXPECT_EQ(c.Mostrador(), QStringLiteral(",000000"));
}

// The calculator touches neither clipboard nor window: it fills the string passed in and returns a
// request, which the caller has to carry out.
TEST(Calculadora, EspacoCopiaAEntradaAparada) {
  TCalculadora c;
  Digita(c, "4 2 , 5");
  QString copia;
  EXPECT_EQ(c.Tecla(QLatin1Char(' '), &copia), TCalculadora::TPedido::CopiaEFecha);
  EXPECT_EQ(copia, QStringLiteral("42,5"));
}

// Gives each window test an empty calculator. The "C" clears the live state, and Guarda then
// overwrites the stored one, so that a new window cannot read back the tape of an earlier test.
// The destructor withdraws the registration that one of the tests makes.
class JanelaDaCalculadora : public ::testing::Test {
 protected:
  JanelaDaCalculadora() {
    EstadoDaCalculadora().Tecla(QLatin1Char('C'));
    EstadoDaCalculadora().Guarda();
  }
  ~JanelaDaCalculadora() override { RegistraCalculadora(nullptr); }

  // Finds a button by its exact text. A missing one marks the test as failed but does not stop it,
  // so callers must cope with the null pointer, as Clica does by skipping the click.
  static QPushButton* BotaoDe(TCalculadoraInterna& janela, const QString& texto) {
    for (QPushButton* b : janela.findChildren<QPushButton*>())
      if (b->text() == texto) return b;
    ADD_FAILURE() << "sem o botão " << texto.toStdString();
    return nullptr;
  }
  // Each token is the whole text of one button, so a number of several digits needs blanks between
  // them, unlike in Digita.
  static void Clica(TCalculadoraInterna& janela, const QString& teclas) {
    for (const QString& t : teclas.split(QLatin1Char(' '), Qt::SkipEmptyParts))
      if (QPushButton* b = BotaoDe(janela, t)) b->click();
  }

  // Lives as long as the fixture, so a dialog opened during a test gets a scripted answer instead
  // of waiting for a user.
  TDialogosRoteirizados dialogos;
};

TEST_F(JanelaDaCalculadora, FormaETeclado) {
  TCalculadoraInterna janela;
  janela.show();
  EXPECT_EQ(janela.windowTitle(), QStringLiteral("Brisca Calc      "));
  EXPECT_EQ(janela.width(), TCalculadoraInterna::kLargura);
  EXPECT_EQ(janela.height(), TCalculadoraInterna::kAltura);
  EXPECT_EQ(janela.minimumWidth(), janela.maximumWidth());
  EXPECT_TRUE(janela.windowFlags() & Qt::WindowStaysOnTopHint);
  const QStringList teclado{"Del", "/", "X", "-", "7", "8", "9", "+", "4", "5",
                            "6", "%", "1", "2", "3", "=", "0", ",", "C"};
  for (const QString& t : teclado) {
    QPushButton* b = BotaoDe(janela, t);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width(), 52) << t.toStdString();
    // The "=" key is as tall as two rows of 45.
    EXPECT_EQ(b->height(), t == "=" ? 90 : 45) << t.toStdString();
  }
  // The pointer can be used unchecked because the loop above has already asserted that "=" exists.
  EXPECT_TRUE(BotaoDe(janela, "=")->styleSheet().contains("#da0339"));
  for (const char* rotulo : {"mLabelOperacao1", "mLabelTopoPilha", "mLabelFimPilha"})
    EXPECT_TRUE(janela.findChild<QLabel*>(rotulo)->isHidden()) << rotulo;

  // Keyboard: Enter is "=", Backspace deletes, "." is the comma, "x" is no key.
  QTest::keyClicks(janela.mMostrador, "12.53");
  QTest::keyClick(janela.mMostrador, Qt::Key_Backspace);
  QTest::keyClicks(janela.mMostrador, "x*2");
  QTest::keyClick(janela.mMostrador, Qt::Key_Return);
  EXPECT_EQ(janela.mMostrador->text(), QStringLiteral("25"));
  EXPECT_EQ(janela.mLabelFimPilha->text(), "Fim Pilha: " + QStringLiteral("2,000000").rightJustified(19) + ":");

  // The buttons: "X" multiplies; the on-screen "+" leaves the display empty.
  Clica(janela, "C 3 X 4 =");
  EXPECT_EQ(janela.mMostrador->text(), QStringLiteral("12"));
  Clica(janela, "C 3 +");
  EXPECT_EQ(janela.mMostrador->text(), QString());
  Clica(janela, "2 =");
  EXPECT_EQ(janela.mMostrador->text(), QStringLiteral("5"));
  QTest::keyClick(janela.mMostrador, Qt::Key_Escape);
  EXPECT_FALSE(janela.isVisible());
}

TEST_F(JanelaDaCalculadora, EspacoPoeONumeroNaAreaDeTransferenciaEFecha) {
  TCalculadoraInterna janela;
  janela.show();
  QApplication::clipboard()->clear();
  // The blank at the end of the text is the key under test: it copies the number and closes the
  // window.
  QTest::keyClicks(janela.mMostrador, "1234,5 ");
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1234,5"));
  EXPECT_FALSE(janela.isVisible());
}

TEST_F(JanelaDaCalculadora, FitaSobreviveAoReinicio) {
  {
    // The inner block destroys the first window before the state is replaced, so the tape seen
    // further on can only come from storage.
    TCalculadoraInterna janela;
    janela.show();
    Clica(janela, "8 / 2 + 1 =");
    janela.close();
  }
  // A new run starts from a clean state and reads back what was remembered.
  EstadoDaCalculadora() = TCalculadora();
  TCalculadoraInterna outra;
  outra.show();
  EXPECT_EQ(Aparadas(outra.mFita->toPlainText().split('\n')),
            (QStringList{"8 /", "2 +", "1 =", "---------------------- =", "5,000000 =", ""}));
  // The operator comes back along with the tape, but the display does not: it starts empty
  // although the sum ended in 5.
  EXPECT_EQ(EstadoDaCalculadora().Operador(), QLatin1Char('+'));
  EXPECT_EQ(outra.mMostrador->text(), QString());
}

TEST_F(JanelaDaCalculadora, CadaAberturaEUmaJanelaNovaSemBloquear) {
  // Registering comes first, since AbreCalculadora is then expected to succeed on both calls.
  RegistraCalculadoraInterna();
  ASSERT_TRUE(AbreCalculadora(nullptr));
  ASSERT_TRUE(AbreCalculadora(nullptr));
  QList<TCalculadoraInterna*> abertas;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* c = qobject_cast<TCalculadoraInterna*>(w); c && c->isVisible()) abertas << c;
  EXPECT_EQ(abertas.size(), 2);
  // Both share the one state.
  Clica(*abertas[0], "7");
  Clica(*abertas[1], "+ 1 =");
  EXPECT_EQ(abertas[1]->mMostrador->text(), QStringLiteral("8"));
  QStringList itens;
  for (QAction* a : abertas[0]->MenuDoSistema->actions()) itens << a->text();
  EXPECT_EQ(itens, (QStringList{"&No Topo", "&Sobre o Programa", ""}));
  abertas[0]->AcaoNoTopo->trigger();
  EXPECT_FALSE(abertas[0]->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(abertas[0]->AcaoNoTopo->isChecked());
  // The windows outlive the calls that opened them, so the test deletes them itself and leaves
  // none among the top-level widgets.
  for (TCalculadoraInterna* c : abertas) delete c;
}

TEST(Capturas, CalculadoraInterna) {
  // This test does not use the fixture, so it resets and stores the state itself; otherwise the
  // captured tape could begin with sums from an earlier test.
  EstadoDaCalculadora() = TCalculadora();
  EstadoDaCalculadora().Guarda();
  TCalculadoraInterna janela;
  janela.show();
  for (QChar c : QStringLiteral("8/2+1=")) janela.Tecla(c);
  EXPECT_TRUE(SalvaCaptura(janela, "TCalculadoraInterna"));
}

}  // namespace
