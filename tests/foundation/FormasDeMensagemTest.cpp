/*
 * Tests the message and question windows: their drawn layout, how they resize to text and screen,
 * their keys, and the global functions that open them. The fixture installs the Qt dialogs and a
 * 1024 by 768 screen, then restores what it replaced. Layout tests build a form, call one of its
 * Prepara methods and read the geometry, some before and some after show, as part of the work
 * happens on showing. Tests of the global functions, which block in a modal window, first start a
 * timer that finds the window and acts on it from inside the wait.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>

#include "DialogosRoteirizados.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "foundation/Tela.h"
#include "foundation/forms/AbreCalculadora.h"
#include "foundation/forms/DialogosQt.h"
#include "foundation/forms/Mens1.h"
#include "foundation/forms/Quest1.h"

namespace {

// The real windows for the length of a test, on a screen of a known size.
class FormasDeMensagem : public ::testing::Test {
 protected:
  // InstalaDialogos hands back the previous dialogs. m_qt is declared before m_anterior, so it is
  // already built when its address is installed, and the old screen size is saved before the body
  // replaces it.
  FormasDeMensagem() : m_anterior(InstalaDialogos(&m_qt)), m_tela(TamanhoDaTela()) {
    DefineTamanhoDaTela(QSize(1024, 768));
  }
  // Runs before m_qt is destroyed, so the installed pointer never outlives its object. The user
  // level and the calculator are reset here too, since some tests change them.
  ~FormasDeMensagem() override {
    InstalaDialogos(m_anterior);
    DefineTamanhoDaTela(m_tela);
    NivelDoUsuario = 0;
    RegistraCalculadora(nullptr);
  }

  // Acts on each modal window the code under test opens, while it waits in it.
  // The action must close the window; what was seen is kept in `Vistas`.
  void AoAbrirModal(std::function<void(QDialog*)> acao) {
    // The modal wait runs its own event loop, which keeps this timer ticking every 10 ms. A window
    // left open would be logged and acted on again at the next tick. Call this once in a test: a
    // second call would add another connection and handle each window twice.
    m_acao = std::move(acao);
    m_vigia.setInterval(10);
    QObject::connect(&m_vigia, &QTimer::timeout, [this] {
      if (auto* janela = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        Vistas << janela->objectName();
        m_acao(janela);
      }
    });
    m_vigia.start();
  }

  // Object names of the modal windows in the order they were seen; an empty list means nothing was
  // opened.
  QStringList Vistas;

 private:
  TDialogosQt m_qt;
  IDialogos* m_anterior;
  QSize m_tela;
  QTimer m_vigia;
  std::function<void(QDialog*)> m_acao;
};

int g_calculadorasAbertas = 0;
// Counts the openings and shows no window, so the form under test keeps the focus.
void CalculadoraDeTeste(QWidget*) { ++g_calculadorasAbertas; }

TEST_F(FormasDeMensagem, FormaDeMensagemComoFoiDesenhada) {
  TFormMensagem forma;
  EXPECT_EQ(forma.size(), QSize(497, 300));
  EXPECT_EQ(forma.minimumSize(), QSize(497, 300));
  EXPECT_TRUE(forma.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(forma.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(forma.windowFlags() & Qt::WindowMaximizeButtonHint);

  auto* frase = forma.findChild<QLabel*>("mFrase");
  auto* corpo = forma.findChild<QTextEdit*>("mMensagem");
  auto* ok = forma.findChild<QPushButton*>("BtnOk");
  auto* calculadora = forma.findChild<QLabel*>("ImageCalculadora");
  auto* imagem = forma.findChild<QLabel*>("Imagem");
  auto* faixa = forma.findChild<QWidget*>("Shape1");
  // Stops here if a child is missing, as the lines below dereference them all.
  ASSERT_TRUE(frase && corpo && ok && calculadora && imagem && faixa);
  // The form is not shown yet, so isVisible would be false for every child. isHidden tells the
  // ones hidden on purpose.
  EXPECT_TRUE(frase->isHidden());
  EXPECT_EQ(corpo->geometry(), QRect(140, 32, 320, 165));
  EXPECT_TRUE(corpo->isReadOnly());
  EXPECT_EQ(corpo->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(corpo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(ok->size(), QSize(90, 33));
  EXPECT_EQ(ok->text(), "&Ok");
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(calculadora->size(), QSize(30, 30));
  EXPECT_EQ(calculadora->toolTip(), "Calculadora BriscaCalc");
  EXPECT_EQ(calculadora->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(imagem->geometry(), QRect(92, 40, 32, 32));
  EXPECT_EQ(faixa->geometry(), QRect(0, 0, 65, 300));
  EXPECT_EQ(forma.palette().color(QPalette::Window), QColor(248, 248, 248));
  EXPECT_EQ(faixa->palette().color(QPalette::Window), QColor(235, 235, 235));
}

TEST_F(FormasDeMensagem, AvisoDeUmaLinhaEmDozePontos) {
  TFormMensagem forma;
  forma.PreparaAviso("Registro gravado.");
  EXPECT_EQ(forma.mMensagem->font().pointSize(), 12);
  EXPECT_EQ(forma.mMensagem->toPlainText(), "Registro gravado.");
  EXPECT_EQ(forma.mFrase->text(), "Aviso");
  // The form grows by 10 pixels for a line plus a fixed 20, from 300 to 330.
  EXPECT_EQ(forma.size(), QSize(497, 300 + 10 + 20));
  EXPECT_EQ(forma.BtnOk->x(), (497 - 80) / 2);
  // The body and the picture follow the form's growth.
  EXPECT_EQ(forma.mMensagem->height(), 165 + 30);
  // The calculator keeps its distance from the bottom edge: 262 in the drawn form, 292 after
  // growing by 30.
  EXPECT_EQ(forma.ImageCalculadora->y(), 300 - 38 + 30);
  EXPECT_EQ(forma.Shape1->height(), 330);
  forma.show();
  EXPECT_EQ(forma.windowTitle(), "Aviso");
  // Size and button position are checked again because showing the form must not undo what
  // PreparaAviso laid out.
  EXPECT_EQ(forma.size(), QSize(497, 330));
  EXPECT_EQ(forma.BtnOk->x(), (497 - 80) / 2);
}

TEST_F(FormasDeMensagem, AvisoDeVariasLinhasMantemAFonte) {
  TFormMensagem forma;
  forma.PreparaAviso("primeira\nsegunda\nterceira");
  EXPECT_EQ(forma.LinhasDoCorpo(), 3);
  EXPECT_EQ(forma.mMensagem->font().pixelSize(), 13);
  // Three lines add 3 * 10 and the fixed 20, giving 350. The font stays at 13 pixels; the 12
  // points are for a single line.
  EXPECT_EQ(forma.height(), 300 + 30 + 20);

  // Wrapped lines count as lines.
  TFormMensagem longa;
  // Six words of 40 letters with no line break, too long for the 320-pixel body. The exact number
  // of wrapped lines depends on the font, so only a minimum is checked.
  longa.PreparaAviso(QString(40, 'x').append(' ').repeated(6));
  EXPECT_GE(longa.LinhasDoCorpo(), 2);
  EXPECT_EQ(longa.mMensagem->font().pixelSize(), 13);
}

TEST_F(FormasDeMensagem, AvisoNumaTelaBaixaLimitaAAltura) {
  // Thirty lines would add 300 pixels, but the growth is limited to the screen height less 60,
  // here 140. With the fixed 20 the form ends at 460, still taller than this screen.
  DefineTamanhoDaTela(QSize(1024, 200));
  TFormMensagem forma;
  QStringList linhas;
  for (int i = 0; i < 30; ++i) linhas << "linha";
  forma.PreparaAviso(linhas.join('\n'));
  EXPECT_EQ(forma.height(), 300 + (200 - 60) + 20);
}

TEST_F(FormasDeMensagem, MostraMensagemTemOProprioTextoComoTitulo) {
  TFormMensagem curta;
  curta.PreparaMostraMensagem("Versão 800A");
  EXPECT_EQ(curta.mFrase->text(), "Versão 800A");
  EXPECT_EQ(curta.size(), QSize(497, 300));
  curta.show();
  EXPECT_EQ(curta.windowTitle(), "Versão 800A");

  TFormMensagem longa;
  // Wide enough to pass any limit in use here, so the width stops at the screen's less 20, which
  // is 1004.
  longa.PreparaMostraMensagem(QString(600, 'M'));
  EXPECT_EQ(longa.width(), 1024 - 20);
}

TEST_F(FormasDeMensagem, ListaComLinhaDe58CaracteresFica800Larga) {
  struct Caso {
    QSize tela;
    int tamanhoDaLinha;
    int largura;
  };
  // A line of 58 characters switches the width from 497 to 800, and 57 does not. The screen's
  // width less 20 is the ceiling, so a 700-pixel screen gives 680; a larger screen or a longer
  // line does not go beyond 800.
  for (const Caso& c : {Caso{{1024, 768}, 58, 800}, Caso{{1024, 768}, 57, 497}, Caso{{700, 768}, 58, 680},
                        Caso{{1920, 1080}, 80, 800}}) {
    DefineTamanhoDaTela(c.tela);
    TFormMensagem forma;
    forma.PreparaLista("Log das atualizações", {"curta", QString(c.tamanhoDaLinha, 'x')});
    EXPECT_EQ(forma.width(), c.largura) << c.tela.width() << " " << c.tamanhoDaLinha;
    EXPECT_EQ(forma.mMensagem->toPlainText(), "curta\n" + QString(c.tamanhoDaLinha, 'x'));
  }
}

TEST_F(FormasDeMensagem, AlturaDaListaSegueAsLinhasEATela) {
  QStringList linhas;
  for (int i = 0; i < 20; ++i) linhas << QString("passo %1").arg(i);
  // 32 of frame + 32 of body top + 22 lines of 17 pixels + 73.
  const int altura = 32 + 32 + 22 * 17 + 73;

  DefineTamanhoDaTela(QSize(1280, 1200));
  TFormMensagem alta;
  alta.PreparaLista("Log das atualizações", linhas);
  // The 20 lines count as 22, so the height is 32 + 32 + 374 + 73 = 511, and the form is centred
  // at 600 - 255 = 345.
  EXPECT_EQ(alta.height(), altura);
  EXPECT_EQ(alta.y(), 1200 / 2 - altura / 2);

  DefineTamanhoDaTela(QSize(1024, 768));
  TFormMensagem baixa;
  baixa.PreparaLista("Log das atualizações", linhas);
  // On this lower screen the same list gets 648, the screen less 120, which is more than the 511
  // its lines add up to. The screen rule is therefore not a plain maximum applied to that sum.
  EXPECT_EQ(baixa.height(), 768 - 120);
  EXPECT_EQ(baixa.BtnOk->x(), baixa.width() / 2 - 45);

  TFormMensagem curta;
  curta.PreparaLista("Log das atualizações", {"um"});
  // One line would ask for only 32 + 32 + 3 * 17 + 73 = 188, so the drawn height of 300 holds as
  // the minimum.
  EXPECT_EQ(curta.height(), 300);
}

TEST_F(FormasDeMensagem, F10EOCliqueNaCalculadoraSoAgemComCalculadora) {
  TFormMensagem forma;
  forma.PreparaAviso("x");
  forma.show();
  // The counter is global and keeps its value between tests.
  g_calculadorasAbertas = 0;
  QTest::keyClick(forma.BtnOk, Qt::Key_F10);
  QTest::mouseClick(forma.ImageCalculadora, Qt::LeftButton);
  EXPECT_EQ(g_calculadorasAbertas, 0);
  EXPECT_TRUE(forma.isVisible());

  RegistraCalculadora(&CalculadoraDeTeste);
  QTest::keyClick(forma.BtnOk, Qt::Key_F10);
  // The read-only body must pass F10 on as well, so the key works wherever it arrives. With the
  // button and the mouse click this makes three openings.
  QTest::keyClick(forma.mMensagem->viewport(), Qt::Key_F10);
  QTest::mouseClick(forma.ImageCalculadora, Qt::LeftButton);
  EXPECT_EQ(g_calculadorasAbertas, 3);
  EXPECT_TRUE(forma.isVisible());

  // Escape must not dismiss a message; only the button does, here pressed by Return.
  QTest::keyClick(&forma, Qt::Key_Escape);
  EXPECT_TRUE(forma.isVisible());
  QTest::keyClick(forma.BtnOk, Qt::Key_Return);
  EXPECT_FALSE(forma.isVisible());
}

TEST_F(FormasDeMensagem, MensagemPeloSistemaAbreAFormaEFechaNoOk) {
  QString corpo;
  QString titulo;
  AoAbrirModal([&](QDialog* janela) {
    corpo = janela->findChild<QTextEdit*>("mMensagem")->toPlainText();
    titulo = janela->windowTitle();
    janela->findChild<QPushButton*>("BtnOk")->click();
  });
  // A null value that still has a type is shown as the text "<Null>", not as 0 or as an empty
  // body.
  Mensagem(QVariant(QMetaType(QMetaType::Int)));
  EXPECT_EQ(Vistas, QStringList{"FormMensagem"});
  EXPECT_EQ(corpo, "<Null>");
  EXPECT_EQ(titulo, "Aviso");

  MensagemLista("Log das atualizações", {"a", "b"});
  EXPECT_EQ(titulo, "Log das atualizações");
  EXPECT_EQ(corpo, "a\nb");
}

TEST_F(FormasDeMensagem, FormaDePerguntaComoFoiDesenhada) {
  TFormPergunta forma;
  EXPECT_EQ(forma.windowTitle(), "Atencão");
  EXPECT_EQ(forma.size(), QSize(491, 240));
  EXPECT_EQ(forma.minimumWidth(), 350);
  EXPECT_TRUE(forma.windowFlags() & Qt::WindowStaysOnTopHint);
  auto* sim = forma.findChild<QPushButton*>("BtnSim");
  auto* nao = forma.findChild<QPushButton*>("BtnNao");
  auto* corpo = forma.findChild<QTextEdit*>("mMensagem");
  auto* resposta = forma.findChild<QLabel*>("Resposta");
  auto* imagem = forma.findChild<QLabel*>("Imagem");
  ASSERT_TRUE(sim && nao && corpo && resposta && imagem);
  EXPECT_EQ(sim->text(), "&Sim");
  EXPECT_EQ(nao->text(), "&Nao");
  EXPECT_EQ(sim->size(), QSize(95, 30));
  EXPECT_EQ(nao->size(), QSize(95, 30));
  EXPECT_EQ(corpo->geometry(), QRect(72, 39, 400, 89));
  EXPECT_EQ(corpo->focusPolicy(), Qt::NoFocus);
  EXPECT_TRUE(resposta->isHidden());
  EXPECT_EQ(imagem->geometry(), QRect(17, 39, 32, 32));
  // Tab goes from No to Yes and back: the body takes no focus.
  forma.show();
  // Starts from a known button, so that two Tabs show the full cycle.
  nao->setFocus();
  QTest::keyClick(nao, Qt::Key_Tab);
  EXPECT_EQ(forma.focusWidget(), sim);
  QTest::keyClick(sim, Qt::Key_Tab);
  EXPECT_EQ(forma.focusWidget(), nao);
}

TEST_F(FormasDeMensagem, PerguntaPosicionaOsBotoesEOPadrao) {
  struct Caso {
    const char* padrao;
    const char* resposta;
  };
  // Only the exact capital "S" makes Yes the default; lower case, empty or longer text falls to
  // "N". The answer is already set before a key is pressed.
  for (const Caso& c : {Caso{"S", "S"}, Caso{"N", "N"}, Caso{"s", "N"}, Caso{"", "N"}, Caso{"SIM", "N"}}) {
    TFormPergunta forma;
    forma.PreparaPergunta("Confirma?", c.padrao);
    EXPECT_EQ(forma.RespostaDada(), c.resposta) << c.padrao;
    EXPECT_EQ(forma.width(), 470);
    // The buttons are placed from the middle of a 470-pixel form: Yes at 235 - 50 - 95 = 90 and No
    // at 235 + 75 - 95 = 215.
    EXPECT_EQ(forma.BtnSim->x(), 470 / 2 - 50 - 95);
    EXPECT_EQ(forma.BtnNao->x(), 470 / 2 + 75 - 95);
    forma.show();
    EXPECT_EQ(forma.focusWidget(), QString(c.resposta) == "S" ? forma.BtnSim : forma.BtnNao) << c.padrao;
  }
}

TEST_F(FormasDeMensagem, PrimeiraLinhaLongaAlargaAPergunta) {
  // The limit lies between these two lengths: 50 characters in the first line keep the width of
  // 470, and 51 add 200.
  for (int tamanho : {50, 51}) {
    TFormPergunta forma;
    forma.PreparaPergunta(QString(tamanho, 'x') + "\nsegunda linha", "N");
    // Read before show, because the widening comes with showing. The No button must then move by
    // the same 200 pixels, and the body grow from 379 to 579.
    const int botaoNao = forma.BtnNao->x();
    forma.show();
    const int alargamento = tamanho > 50 ? 200 : 0;
    EXPECT_EQ(forma.width(), 470 + alargamento) << tamanho;
    EXPECT_EQ(forma.BtnNao->x(), botaoNao + alargamento) << tamanho;
    EXPECT_EQ(forma.mMensagem->width(), 470 - 72 - 19 + alargamento) << tamanho;
  }
}

TEST_F(FormasDeMensagem, PerguntaUsaAFonteDoUsuario) {
  InicializaGlobais();
  ConfiguracaoDoUsuario().TamanhoDaFonte = 11;
  TFormPergunta forma;
  forma.PreparaPergunta("Confirma?", "S");
  EXPECT_EQ(forma.font().pointSize(), 11);
  // The body is checked apart from the form, since a text widget with a font of its own would not
  // inherit the 11 points.
  EXPECT_EQ(forma.mMensagem->font().pointSize(), 11);
}

TEST_F(FormasDeMensagem, TeclasDaPergunta) {
  TFormPergunta forma;
  forma.PreparaPergunta("Confirma?", "N");
  forma.show();
  ASSERT_EQ(forma.focusWidget(), forma.BtnNao);
  // Only Left leaves No and only Right leaves Yes. Up, Down and the outward arrow must keep the
  // focus where it is, with no wrapping round.
  for (Qt::Key tecla : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Right}) {
    QTest::keyClick(forma.BtnNao, tecla);
    EXPECT_EQ(forma.focusWidget(), forma.BtnNao) << tecla;
  }
  QTest::keyClick(forma.BtnNao, Qt::Key_Left);
  EXPECT_EQ(forma.focusWidget(), forma.BtnSim);
  for (Qt::Key tecla : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left}) {
    QTest::keyClick(forma.BtnSim, tecla);
    EXPECT_EQ(forma.focusWidget(), forma.BtnSim) << tecla;
  }
  QTest::keyClick(forma.BtnSim, Qt::Key_Right);
  EXPECT_EQ(forma.focusWidget(), forma.BtnNao);
  // Puts the focus on Yes before Escape. The answer must still be "N" afterwards, which shows that
  // it follows the button pressed and not the focus.
  QTest::keyClick(forma.BtnNao, Qt::Key_Left);

  QTest::keyClick(&forma, Qt::Key_Escape);
  EXPECT_TRUE(forma.isVisible());
  EXPECT_EQ(forma.RespostaDada(), "N");
  QTest::keyClick(forma.BtnSim, Qt::Key_Return);
  EXPECT_FALSE(forma.isVisible());
  EXPECT_EQ(forma.RespostaDada(), "S");
}

// "S" and "N", with Alt or alone (as the manual tells the clerk to answer),
// whichever button has the focus.
TEST_F(FormasDeMensagem, SENRespondemComOuSemAlt) {
  struct Caso {
    Qt::Key tecla;
    Qt::KeyboardModifiers modificadores;
    const char* padrao;
    const char* resposta;
  };
  // The default is the opposite of the expected answer in these cases, so a window that ignored
  // the key and returned its default would fail.
  for (const Caso& c : {Caso{Qt::Key_S, Qt::AltModifier, "N", "S"}, Caso{Qt::Key_N, Qt::AltModifier, "S", "N"},
                        Caso{Qt::Key_S, Qt::NoModifier, "N", "S"}, Caso{Qt::Key_N, Qt::NoModifier, "S", "N"}}) {
    TFormPergunta forma;
    forma.PreparaPergunta("Confirma?", c.padrao);
    forma.show();
    // Mnemonics are shortcuts and work only in the active window, so the test waits for the
    // activation before sending keys.
    QApplication::setActiveWindow(&forma);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&forma, 60000));
    QTest::keyClick(forma.focusWidget(), c.tecla, c.modificadores);
    // A mnemonic presses its button with a short visible delay.
    EXPECT_TRUE(QTest::qWaitFor([&forma] { return !forma.isVisible(); }, 60000));
    EXPECT_EQ(forma.RespostaDada(), c.resposta);
  }
}

TEST_F(FormasDeMensagem, PerguntaPeloSistema) {
  std::function<void(QDialog*)> proxima;
  // The watcher is started once and calls whatever `proxima` holds at that moment, so the action
  // can be changed between questions.
  AoAbrirModal([&](QDialog* janela) { proxima(janela); });

  // Closing the window without a button returns the default, and "s" is again taken as "N".
  proxima = [](QDialog* janela) { janela->close(); };
  EXPECT_EQ(Pergunta("Confirma?", "S"), "S");
  EXPECT_EQ(Pergunta("Confirma?", "s"), "N");
  EXPECT_EQ(Pergunta("Confirma?", "N"), "N");

  proxima = [](QDialog* janela) { janela->findChild<QPushButton*>("BtnNao")->click(); };
  EXPECT_EQ(Pergunta("Exclui o registro?", "S"), "N");
  proxima = [](QDialog* janela) { janela->findChild<QPushButton*>("BtnSim")->click(); };
  EXPECT_EQ(Pergunta("Exclui o registro?", "N"), "S");
  // Return goes to the focused button, which is the default one, so "S" comes back.
  proxima = [](QDialog* janela) { QTest::keyClick(janela->focusWidget(), Qt::Key_Return); };
  EXPECT_EQ(Pergunta("Exclui o registro?", "S"), "S");
  EXPECT_EQ(Vistas.size(), 6);
  EXPECT_EQ(Vistas.first(), "FormPergunta");
}

TEST_F(FormasDeMensagem, TemPermissaoPeloNivelDoUsuario) {
  QString mostrada;
  AoAbrirModal([&](QDialog* janela) {
    mostrada = janela->findChild<QTextEdit*>("mMensagem")->toPlainText();
    janela->close();
  });
  const QString aviso = "Atencao: USUARIO NAO TEM PERMISSAO PARA ALTERAR INFORMACOES!";

  // Level 0 is let through whatever the limit. Other levels must be below it: with a limit of 4,
  // level 3 passes and level 4 is refused.
  NivelDoUsuario = 0;
  EXPECT_TRUE(TemPermissao(4, aviso));
  NivelDoUsuario = 3;
  EXPECT_TRUE(TemPermissao(4, "SEM BIP"));
  NivelDoUsuario = 4;
  EXPECT_FALSE(TemPermissao(4, "SEM BIP"));
  // "SEM BIP" in capitals refuses without opening a window. In lower case, as further down, it is
  // ordinary text and is shown.
  EXPECT_TRUE(Vistas.isEmpty());

  EXPECT_FALSE(TemPermissao(4, aviso));
  EXPECT_EQ(Vistas, QStringList{"FormMensagem"});
  EXPECT_EQ(mostrada, aviso);
  NivelDoUsuario = 5;
  EXPECT_FALSE(TemPermissao(2, "sem bip"));
  EXPECT_EQ(mostrada, "sem bip");
}

// The field being typed in gets the keyboard back when a message or a
// question closes, whichever button closed it.
TEST_F(FormasDeMensagem, OCampoRecebeOFocoDeVoltaAoFecharAMensagem) {
  AoAbrirModal([](QDialog* janela) {
    // One action serves both forms: it clicks Ok on a message or No on a question, and rejects the
    // window if neither is there.
    for (const char* botao : {"BtnOk", "BtnNao"})
      if (auto* b = janela->findChild<QPushButton*>(botao); b && b->isVisible()) return b->click();
    janela->reject();
  });
  const std::function<void()> chamadas[] = {
      [] { Aviso("Erro: CPF Inválido!"); },
      [] { MostraMensagem(QStringLiteral("Pronto")); },
      [] { MensagemLista("Erros", {"um", "dois"}); },
      [] { Pergunta("Continua?", "N"); },
  };
  for (const auto& chamada : chamadas) {
    QWidget janela;
    // An extra field ahead of the one in use, so that a focus sent to the first field of the
    // window would be caught.
    auto* antes = new QLineEdit(&janela);
    auto* campo = new QLineEdit(&janela);
    auto* layout = new QVBoxLayout(&janela);
    layout->addWidget(antes);
    layout->addWidget(campo);
    janela.show();
    QApplication::setActiveWindow(&janela);
    campo->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), campo);
    // Blocks until the watcher closes the window. The events processed next let the focus change
    // take effect before it is checked.
    chamada();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), campo);
    QTest::keyClicks(QApplication::focusWidget(), "123");
    EXPECT_EQ(campo->text(), "123");
  }
  // One window for each of the four calls; a missing or repeated one would change the count.
  EXPECT_EQ(Vistas.size(), 4);
}

}  // namespace
