/*
 * Tests the base screen in and out of an MDI area, the coloured title strip, the close button, the
 * working-date dialog with its date editor, and font substitution. The screen tests create their
 * screens on the heap, open them with Mostra and watch them through QPointer, which turns null
 * only after the event loop has carried out the deferred delete. The area, the working date and
 * the user's font size are globals, so a test sets them before it builds the object that reads
 * them. Inner widgets are found by object name, which makes those names part of what is tested.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/Fontes.h"
#include "foundation/Globais.h"
#include "foundation/forms/AlteraData.h"
#include "foundation/forms/BarraVerde.h"
#include "foundation/forms/BotaoFechar.h"
#include "foundation/forms/EditorDeData.h"
#include "foundation/forms/FormBase.h"
#include "JanelaComArea.h"

namespace {

// processEvents called outside a running event loop leaves deferred deletes pending, so they are
// sent explicitly. Several rounds are run because one deletion can post further events, such as a
// subwindow going after its screen.
void ProcessaEventos() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// An area of screens as the main window gives one, for the length of a test.
struct TAreaDeTeste {
  // The area is sized and shown before it is registered, so a screen opened in it has a visible
  // parent and can take focus.
  TAreaDeTeste() {
    area.resize(1000, 600);
    area.show();
    DefineAreaDosFormularios(&area);
  }
  // The destructor body runs before the member `area` is destroyed, so the global pointer is
  // cleared while the area still exists. Tests without this struct then find no area.
  ~TAreaDeTeste() { DefineAreaDosFormularios(nullptr); }
  QMdiArea area;
};

TEST(FormBasico, TomaOTamanhoDaFonteDoUsuarioNaCriacao) {
  // The setting is shared by the whole process. The checks below are EXPECT and not ASSERT, so a
  // failure still reaches the line that puts the old size back.
  const int antes = ConfiguracaoDoUsuario().TamanhoDaFonte;
  for (int tamanho : {9, 10, 12}) {
    ConfiguracaoDoUsuario().TamanhoDaFonte = tamanho;
    TFormBasico form;
    EXPECT_EQ(form.font().pointSize(), tamanho);
  }
  ConfiguracaoDoUsuario().TamanhoDaFonte = antes;
}

TEST(FormBasico, AbreMaximizadoNaAreaEVoltaMaximizadoAoSerAtivado) {
  TAreaDeTeste teste;
  QPointer<TFormBasico> form = new TFormBasico;
  form->Mostra();
  ASSERT_EQ(teste.area.subWindowList().size(), 1);
  QMdiSubWindow* sub = teste.area.subWindowList().first();
  EXPECT_EQ(sub->widget(), form.data());
  EXPECT_TRUE(sub->isMaximized());

  // A request for normal size must not last: the subwindow is expected to be maximized again as
  // soon as the call returns.
  sub->showNormal();
  EXPECT_TRUE(sub->isMaximized());
  // A second screen takes the activation, so that activating the first one again is a real change
  // and not a repeated request.
  auto* outro = new TFormBasico;
  outro->Mostra();
  teste.area.setActiveSubWindow(sub);
  EXPECT_TRUE(sub->isMaximized());
  teste.area.closeAllSubWindows();
  ProcessaEventos();
}

TEST(FormBasico, FecharLimpaAbertoELevaASubjanelaJunto) {
  TAreaDeTeste teste;
  QPointer<TFormBasico> form = new TFormBasico;
  form->Mostra();
  ASSERT_TRUE(form->Aberto);
  bool abertoNoFechamento = true;
  QObject::connect(form, &QObject::destroyed, [&] { abertoNoFechamento = false; });
  form->close();
  // Aberto is read straight after close, while the object still exists: deletion waits for
  // ProcessaEventos. Deleting at once inside close would leave this line dereferencing a null
  // QPointer.
  EXPECT_FALSE(form->Aberto);
  ProcessaEventos();
  EXPECT_TRUE(form.isNull());
  EXPECT_FALSE(abertoNoFechamento);
  EXPECT_TRUE(teste.area.subWindowList().isEmpty());
}

TEST(FormBasico, FecharASubjanelaFechaOForm) {
  TAreaDeTeste teste;
  QPointer<TFormBasico> form = new TFormBasico;
  form->Mostra();
  // Closes from the wrapper's side, the opposite direction of the test above: the subwindow must
  // take its screen with it.
  teste.area.subWindowList().first()->close();
  ProcessaEventos();
  EXPECT_TRUE(form.isNull());
  EXPECT_TRUE(teste.area.subWindowList().isEmpty());
}

TEST(FormBasico, SemAreaAbreComoJanelaMaximizada) {
  QPointer<TFormBasico> form = new TFormBasico;
  form->Mostra();
  EXPECT_TRUE(form->isWindow());
  EXPECT_TRUE(form->isMaximized());
  form->close();
  ProcessaEventos();
  EXPECT_TRUE(form.isNull());
}

TEST(FormBasico, AguardaFechamentoVoltaQuandoOFormFecha) {
  TAreaDeTeste teste;
  QPointer<TFormBasico> form = new TFormBasico;
  bool fechouAntesDeVoltar = false;
  // The timer fires inside the wait of AguardaFechamento, which must keep events running. The flag
  // is set after close but before control can go back to the waiting loop, so it is already true
  // when the wait returns.
  QTimer::singleShot(10, [&] {
    ASSERT_FALSE(form.isNull());
    form->close();
    fechouAntesDeVoltar = true;
  });
  AguardaFechamento(form);
  EXPECT_TRUE(fechouAntesDeVoltar);
  ProcessaEventos();
  EXPECT_TRUE(form.isNull());
}

// A screen of two fields and a button pressed by Alt+G.
struct TTelaDeCampos : TFormBasico {
  TTelaDeCampos() {
    // The label comes first but takes no keyboard focus, so `primeiro` is the first field that
    // can. Creation order also sets the Tab order: primeiro, segundo, button.
    auto* coluna = new QVBoxLayout(this);
    auto* rotulo = new QLabel(QStringLiteral("Só mostra"), this);
    primeiro = new QLineEdit(this);
    segundo = new QLineEdit(this);
    auto* gera = new QPushButton(QStringLiteral("&Gera"), this);
    for (QWidget* w : {static_cast<QWidget*>(rotulo), static_cast<QWidget*>(primeiro),
                       static_cast<QWidget*>(segundo), static_cast<QWidget*>(gera)})
      coluna->addWidget(w);
    QObject::connect(gera, &QPushButton::clicked, [this] { ++geradas; });
  }
  QLineEdit* primeiro;
  QLineEdit* segundo;
  int geradas = 0;
};

// Opened as a clerk opens it, from the main window's menu by the keyboard: the
// menu has the keyboard while the screen opens, and gives it back to the
// main window when it closes.
TEST(FormBasico, TelaAbertaNaAreaTomaOTecladoNoPrimeiroCampoEAtendeSuasTeclas) {
  TJanelaComArea principal;
  ASSERT_TRUE(principal.lembretes->hasFocus());
  QPointer<TTelaDeCampos> tela;
  QMenu menu(&principal.janela);
  menu.addAction(QStringLiteral("Abre"), [&tela] {
    tela = new TTelaDeCampos;
    tela->Mostra();
  });
  // popup returns at once, unlike exec, so the test can go on and send the keys itself.
  menu.popup(principal.janela.mapToGlobal(QPoint(10, 10)));
  QApplication::processEvents();
  // The menu opens with no entry highlighted: Down selects the only one and Return triggers it,
  // which creates the screen while the menu is closing.
  QTest::keyClick(&menu, Qt::Key_Down);
  QTest::keyClick(&menu, Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_FALSE(tela.isNull());
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(tela->primeiro));
  // Typing and the screen's own keys go to the screen, not to the main window.
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
  EXPECT_EQ(tela->primeiro->text(), QStringLiteral("abc"));
  EXPECT_EQ(principal.lembretes->text(), QString());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
  QTest::qWait(300);  // the button shows itself pressed before it acts
  EXPECT_EQ(tela->geradas, 1);
}

TEST(FormBasico, TelaQueEscolheSeuCampoFicaComEle) {
  TJanelaComArea principal;
  QPointer<TTelaDeCampos> tela = new TTelaDeCampos;
  // Focus is chosen before Mostra, so opening must keep a field already picked and fall back to
  // the first one only when there is none.
  tela->segundo->setFocus();
  tela->Mostra();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(tela->segundo));
}

TEST(FormBasico, FecharUmaTelaDevolveOTecladoATelaDeBaixo) {
  TJanelaComArea principal;
  QPointer<TTelaDeCampos> embaixo = new TTelaDeCampos;
  embaixo->Mostra();
  // Moves off the first field on purpose. Coming back to `segundo` later shows that the old focus
  // was restored, and not that the first field was simply chosen again.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(embaixo->segundo));
  QPointer<TTelaDeCampos> emCima = new TTelaDeCampos;
  emCima->Mostra();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(emCima->primeiro));
  emCima->close();
  ProcessaEventos();
  EXPECT_TRUE(emCima.isNull());
  // Back on the field it was left on, and its keys are its own again.
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(embaixo->segundo));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
  QTest::qWait(300);
  EXPECT_EQ(embaixo->geradas, 1);
}

TEST(BarraVerde, TipoOpcaoEscolheIconeECorDaFaixa) {
  struct Caso {
    const char* tipo;
    bool mais;
    QColor cor;
  };
  const Caso casos[] = {
      {"1", true, QColor(25, 121, 202)},  {"2", false, QColor(164, 0, 82)},  {"3", false, QColor(3, 148, 173)},
      {"4", false, QColor(158, 142, 213)}, {"5", false, QColor(52, 102, 153)}, {"6", false, QColor(0, 162, 232)},
      {"7", false, QColor(162, 163, 187)}, {"8", false, QColor(91, 91, 91)},   {"9", false, QColor(119, 105, 146)},
      {"10", false, QColor(105, 106, 172)},
  };
  for (const Caso& caso : casos) {
    TmBarraVerdeSup barra;
    barra.SetCabecalhoTexto("Cadastro");
    barra.SetTipoOpcao(caso.tipo);
    EXPECT_EQ(barra.CorDaFaixa(), caso.cor) << caso.tipo;
    EXPECT_EQ(barra.IconeMais(), caso.mais) << caso.tipo;
    // The colour is checked twice: as the strip reports it, and as the palette of the inner frame
    // that paints it.
    EXPECT_EQ(barra.findChild<QFrame*>("Shape1")->palette().color(QPalette::Window), caso.cor) << caso.tipo;
  }
}

TEST(BarraVerde, ValorForaDaTabelaMantemACorQueTinha) {
  TmBarraVerdeSup barra;
  EXPECT_EQ(barra.CorDaFaixa(), QColor(25, 121, 202));
  EXPECT_EQ(barra.CorPadrao(), QColor(25, 121, 202));
  barra.SetCabecalhoTexto("Eventos");
  // Type 8 gives a grey different from the starting blue, so a fall back to the default colour
  // would be noticed.
  barra.SetTipoOpcao("8");
  // The values just outside 1 to 10 at both ends, a letter and an empty string: none of them may
  // change the colour.
  for (const char* tipo : {"0", "11", "x", ""}) {
    barra.SetTipoOpcao(tipo);
    EXPECT_EQ(barra.CorDaFaixa(), QColor(91, 91, 91)) << tipo;
  }
  // A new default must not repaint a strip whose type has already set its colour.
  barra.SetCorPadrao(QColor(1, 2, 3));
  EXPECT_EQ(barra.CorDaFaixa(), QColor(91, 91, 91));
}

TEST(BarraVerde, TituloVazioEscondeIconeETitulo) {
  TmBarraVerdeSup barra;
  // isVisible is true only when the parents are visible too, so the bar is shown before the icon
  // is checked.
  barra.show();
  barra.SetCabecalhoTexto("Muda a Data");
  barra.SetTipoOpcao("10");
  auto* titulo = barra.findChild<QLabel*>("mLabelCabecalhoTexto");
  auto* icone = barra.findChild<QLabel*>("ImagemCaption");
  EXPECT_EQ(titulo->text(), "Muda a Data");
  EXPECT_TRUE(icone->isVisible());
  barra.SetCabecalhoTexto("");
  EXPECT_TRUE(titulo->text().isEmpty());
  EXPECT_FALSE(icone->isVisible());
}

TEST(BotaoFechar, CliqueNoBotaoAvisaOForm) {
  TmBotaoFechar fechar;
  int cliques = 0;
  QObject::connect(&fechar, &TmBotaoFechar::Clicado, [&] { ++cliques; });
  auto* botao = fechar.findChild<QToolButton*>("mBotao");
  ASSERT_NE(botao, nullptr);
  EXPECT_EQ(botao->text(), "&Fechar");
  EXPECT_EQ(botao->toolTip(), "Fecha a tela atual");
  botao->click();
  EXPECT_EQ(cliques, 1);
}

// The working-date dialog shown the way the menu shows it, driven from inside.
struct TDialogoDeData {
  // show is used in place of exec so that the test keeps control; the outcome is read from
  // result() afterwards.
  TDialogoDeData() { dialogo.show(); }
  QString Texto(const char* nome) const { return dialogo.findChild<QLabel*>(nome)->text(); }
  TEditorDeData* Calendario() const { return dialogo.findChild<TEditorDeData*>("Calendario"); }
  void Clica(const char* nome) const { dialogo.findChild<QPushButton*>(nome)->click(); }
  TMudaAData dialogo;
};

TEST(MudaAData, CancelarOuFecharNaoMudaADataAtual) {
  for (const char* saida : {"mBotaoCancela", "mBotaoFechar"}) {
    DataAtual = QDate(2024, 1, 31);
    TDialogoDeData teste;
    EXPECT_EQ(teste.dialogo.windowTitle(), "Muda a Data Atual");
    EXPECT_EQ(teste.Calendario()->date(), QDate(2024, 1, 31));
    // Another date is picked before leaving, so a dialog that stored it on cancel would change
    // DataAtual and fail the check.
    teste.Calendario()->setDate(QDate(2024, 3, 15));
    // mBotaoFechar is the composite close widget, with the real button inside it as mBotao, so
    // Clica, which looks for a QPushButton, can't press it.
    if (QLatin1String(saida) == QLatin1String("mBotaoFechar"))
      teste.dialogo.findChild<TmBotaoFechar*>(saida)->findChild<QToolButton*>("mBotao")->click();
    else
      teste.Clica(saida);
    EXPECT_EQ(teste.dialogo.result(), QDialog::Rejected) << saida;
    EXPECT_EQ(DataAtual, QDate(2024, 1, 31)) << saida;
  }
}

TEST(MudaAData, OkGravaADataEscolhidaEMostraADataEmVigor) {
  DataAtual = QDate(2024, 1, 31);
  TDialogoDeData teste;
  EXPECT_EQ(teste.Texto("StaticText1"), "quarta-feira, 31 janeiro, 2024");
  teste.Calendario()->setDate(QDate(2024, 3, 15));
  // The label keeps the date in force while another is being picked; it does not follow the
  // calendar.
  EXPECT_EQ(teste.Texto("StaticText1"), "quarta-feira, 31 janeiro, 2024");
  teste.Clica("mBotaoOk");
  EXPECT_EQ(teste.dialogo.result(), QDialog::Accepted);
  EXPECT_EQ(DataAtual, QDate(2024, 3, 15));
}

TEST(MudaAData, DataDigitadaValeAoConfirmar) {
  struct Caso {
    const char* digitado;
    QDate esperada;
  };
  const Caso casos[] = {
      {"15/03/2024", QDate(2024, 3, 15)},
      {"5/3/24", QDate(2024, 3, 5)},
      {"15/03/99", QDate(1999, 3, 15)},
      {"01/02/yy", QDate(2024, 1, 31)},  // not a date: the one in force stays
  };
  for (const Caso& caso : casos) {
    DataAtual = QDate(2024, 1, 31);
    TDialogoDeData teste;
    // The text is placed in the inner line edit at once, without passing key by key, so pressing
    // Ok must do the interpreting.
    teste.Calendario()->findChild<QLineEdit*>()->setText(caso.digitado);
    teste.Clica("mBotaoOk");
    EXPECT_EQ(DataAtual, caso.esperada) << caso.digitado;
  }
}

TEST(EditorDeData, AnoDeDoisDigitosCaiNoSeculoEmVolta) {
  struct Caso {
    int doisDigitos, anoAtual, esperado;
  };
  // A two-digit year falls in the hundred years from 80 before the current one to 19 after it. For
  // 2024 that is 1944 to 2043, so 43 gives 2043 and 44 gives 1944; for 2019 the break lies between
  // 38 and 39.
  const Caso casos[] = {
      {24, 2024, 2024}, {43, 2024, 2043}, {44, 2024, 1944}, {99, 2024, 1999},
      {0, 2024, 2000},  {20, 2019, 2020}, {39, 2019, 1939}, {38, 2019, 2038},
  };
  for (const Caso& c : casos) EXPECT_EQ(TEditorDeData::AnoCompleto(c.doisDigitos, c.anoAtual), c.esperado) << c.doisDigitos << " em " << c.anoAtual;
}

// No date shows as nothing, a missing date and the zero date alike; digits
// typed into the empty field make a date, and erasing them empties it again.
TEST(EditorDeData, SemDataNaoMostraNadaAteSerDigitadaEApagadaEsvazia) {
  TEditorDeData editor;
  editor.show();
  // Without an active window the editor would not get the focus that the typing below depends on.
  QApplication::setActiveWindow(&editor);
  for (const QDate& vazia : {QDate(), QDate(1899, 12, 30)}) {
    editor.DefineData(vazia);
    EXPECT_TRUE(editor.Vazia());
    EXPECT_EQ(editor.text().trimmed(), "");
    EXPECT_EQ(editor.Data(), QDate());
  }
  editor.setFocus();
  // Only digits are typed; the editor supplies the slashes.
  QTest::keyClicks(&editor, "15032024");
  EXPECT_EQ(editor.text(), "15/03/2024");
  EXPECT_EQ(editor.Data(), QDate(2024, 3, 15));

  QTest::keyClick(&editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&editor, Qt::Key_Delete);
  // Makes the editor read its text now instead of waiting for it to lose focus.
  editor.interpretText();
  EXPECT_TRUE(editor.Vazia());
  EXPECT_EQ(editor.text().trimmed(), "");
}

TEST(Fontes, FaceDoWindowsSemInstalarCaiNumaSubstitutaInstalada) {
  for (const char* familia : {"Segoe UI", "Segoe UI Light", "Segoe UI Semibold"}) {
    const QStringList familias = FamiliasDaFonte(familia);
    EXPECT_EQ(familias.first(), familia);
    EXPECT_TRUE(familias.contains("Segoe UI"));
    const QFont fonte = FonteEmPixels(familia, 13);
    EXPECT_EQ(fonte.pixelSize(), 13);
    // Qt names the face with its foundry: "Nimbus Sans [urw]".
    const QString escolhida = QFontInfo(fonte).family().section(QLatin1String(" ["), 0, 0);
    // QFontInfo tells the font really in use, not the one requested. It must be one of the listed
    // families, either the one asked for or a listed substitute.
    EXPECT_TRUE(familias.contains(escolhida)) << familia << " -> " << escolhida.toStdString();
  }
  // "Light" in the name must also reach the weight, so that a substitute family is drawn light.
  // Below, a size of 0 points becomes 9.
  EXPECT_EQ(FonteEmPixels("Segoe UI Light", 29).weight(), QFont::Light);
  EXPECT_EQ(FonteEmPontos("Segoe UI", 0).pointSize(), 9);
}

}  // namespace
