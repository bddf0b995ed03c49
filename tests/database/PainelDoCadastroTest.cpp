/*
 * Drives the register browse panel with real key strokes and clicks over a temporary database and
 * checks what the user, the dataset and the database each end up with. A test with data inserts
 * its rows by SQL, opens the dataset and panel with Abre, acts on the widget that has the focus,
 * and then compares the grid's rows with a fresh query. Rows inserted after Abre need a Reler
 * before the grid can show them. Answers to dialogs are prepared in base.Dialogos before the
 * action that asks, since the question comes up while the key or click is still being handled. The
 * tests of layout alone build the panel with no dataset, and the cell texts are checked on the
 * view's columns without a panel.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUuid>

#include "BaseTemporaria.h"
#include "Capturas.h"
#include "database/Conexao.h"
#include "database/ErroDeBanco.h"
#include "database/GeradorDeID.h"
#include "database/ModeloDaTabela.h"
#include "database/Tabela.h"
#include "database/forms/AgrupamentoDaGrade.h"
#include "database/forms/CartaoDaLinhaAtual.h"
#include "database/forms/CartoesDaGrade.h"
#include "database/forms/ExportaGrade.h"
#include "database/forms/FiltroDaGrade.h"
#include "database/forms/uNovoCadBrowse.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"

namespace {

// The cities of a fresh main database in the browse panel, wired as the
// register screens wire it: new keys from the counter, every post and delete
// written at once, deletes confirmed by a question, the state letters checked
// as they are typed.
class PainelDoCadastro : public ::testing::Test {
 protected:
  // The initialisers follow the order of the fields, because tabela is built on the connection and
  // pesquisa on tabela. The UUID gives each fixture a connection name of its own.
  PainelDoCadastro()
      : base(false),
        c("painel-" + QUuid::createUuid().toString()),
        tabela(c, "TabelaCadCidades", "SELECT * FROM CIDADES ORDER BY NOME", "CIDADES", "IDCIDADE"),
        pesquisa(tabela, "TabelaPesquisaCadCidades") {
    c.DefineBanco(base.ArquivoPrincipal());
    c.Conecta();
    // The key is taken when the row opens, not when it is posted, so a row later dropped with Esc
    // has already asked GeraID for one.
    tabela.AfterInsert = [this](TTabela& t) { t.DefineValor("IDCIDADE", GeraID(c, "CIDADES", "IDCIDADE")); };
    // One handler serves both events. The final Reler runs the ORDER BY NOME again, and the tests
    // rely on it: a row typed above "Olinda" as "Recife" stands below it once posted. A test that
    // replaces AfterPost loses the count, the write and the new order together.
    tabela.AfterPost = tabela.AfterDelete = [this](TTabela& t) {
      ++gravacoes;
      if (t.TemAlteracoesPendentes()) t.AplicaAlteracoes();
      t.Reler();
    };
    // Only the answer "S" lets the delete go on; with any other answer the handler returns false
    // and the row stays.
    tabela.BeforeDelete = [](TTabela&) {
      return Pergunta("Confirma a eliminação do registro?", "N") == QLatin1String("S");
    };
  }

  // Goes straight to the database, round the dataset: no AfterPost runs, gravacoes stays as it
  // was, and an open dataset does not see the row until it is read again. The code is built from
  // the key, so key 5 gives "2600005".
  void Insere(const QString& nome, const QString& uf) {
    const qint64 id = GeraID(c, "CIDADES", "IDCIDADE");
    c.Executa("INSERT INTO CIDADES (IDCIDADE, CODCIDADE, NOME, UF) VALUES (?, ?, ?, ?)",
              {id, QString::number(2600000 + id), nome, uf});
  }
  // The order is by name whichever column is asked for, so the lists of two calls line up row by
  // row: names Natal, Olinda, Recife go with states PB, PE, PE. The column is pasted into the SQL
  // as it is, which lets a test pass an expression such as a COALESCE.
  QStringList NoBanco(const QString& coluna = "NOME") {
    return base.Consulta("SELECT " + coluna + " FROM CIDADES ORDER BY NOME");
  }

  // Opens the register and shows it in a panel of `largura`, as a register screen does.
  void Abre(int largura = 900) {
    // The validator refuses a value by throwing, and the thrown text is what the user is shown.
    // Each character must be a letter or a blank: "PE" passes, an empty text passes because the
    // loop has nothing to look at, and "R1" is refused at its "1".
    AbreRegistro(tabela, pesquisa, [this] {
      tabela.DefineValidador("UF", [](const QVariant& v) {
        for (QChar ch : v.toString())
          if (!ch.isLetter() && ch != ' ') throw EErroDeBanco("UF inválida: " + v.toString());
      });
    });
    dono = std::make_unique<QWidget>();
    dono->resize(largura, 420);
    // The panel belongs to dono, its Qt parent, which deletes it; painel is only a pointer to it
    // and must not be deleted by a test.
    painel = new TmMaisNovoMeuBrowse(dono.get());
    TVisaoDoCadastro visao;
    visao.Nome = "ViewCidades";
    visao.Acrescenta("NOME", "Nome", TEditorDaColuna::Texto, 220);
    visao.Acrescenta("UF", "UF", TEditorDaColuna::Texto, 50);
    visao.Acrescenta("CODCIDADE", "Código IBGE", TEditorDaColuna::Texto, 100).SomenteLeitura = true;
    painel->SourcePrincipal1->DefineDataSet(&tabela);
    painel->SourcePesquisa1->DefineDataSet(&pesquisa);
    painel->DefineVisao(visao);
    painel->Prepara();
    dono->show();
    dono->activateWindow();
    // Qt gives the keyboard focus only to a widget of the active window. Without this wait
    // QApplication::focusWidget() could still be null when the first key is sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dono.get(), 60000));
    grade()->setFocus();
  }

  QTableView* grade() const { return painel->mMeuBrowse1DBTableView1; }
  // Reads the grouping model, so filtering, grouping and a row still being typed all show in the
  // result. The column number comes from the filter and is used on the grouping as it is: both
  // layers must keep the same column numbers.
  QStringList NaGrade(const QString& campo = "NOME") const {
    QStringList linhas;
    const int coluna = painel->Filtro()->ColunaDoCampo(campo);
    for (int l = 0; l < painel->Agrupamento()->rowCount(); ++l)
      linhas << painel->Agrupamento()->index(l, coluna).data().toString();
    return linhas;
  }
  // Keys go where the user's keys go: to the widget with the focus.
  static void Tecla(Qt::Key tecla) { QTest::keyClick(QApplication::focusWidget(), tecla); }
  // The focus is looked up again for each character, because the first one typed on a cell can
  // open an editor that takes the focus for the rest. Characters go through Latin-1 to a plain
  // char, and the texts typed in these tests keep to unaccented letters and digits.
  static void Digita(const QString& texto) {
    for (QChar ch : texto) QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
  }

  // The order of these fields is also the order of their lifetimes: C++ destroys them from the
  // last to the first. The window with its panel goes first, then the lookup table, the table and
  // the connection, and the temporary database last, so nothing is destroyed while a later field
  // still uses it.
  TBaseTemporaria base;
  TConexao c;
  TTabela tabela;
  TTabelaDePesquisa pesquisa;
  std::unique_ptr<QWidget> dono;
  TmMaisNovoMeuBrowse* painel = nullptr;
  // Counts the runs of the shared AfterPost and AfterDelete handler. Zero shows that an action
  // posted and deleted nothing, even where the database would look the same.
  int gravacoes = 0;
};

TEST_F(PainelDoCadastro, ControlesDoPainelPeloNome) {
  Abre();
  for (const char* nome : {"mMeuBrowse1", "mMeuBrowse1DBTableView1", "SourcePrincipal1", "SourcePesquisa1",
                           "cxFilterControl1", "PanelBarraNavegacao3", "PanelBotoes", "mBotaoNovo", "mBotaoElimina",
                           "mBotaoGravar", "PanelPesquisa", "mTextoProcurar", "Image1", "Image2",
                           "mBotaoExportarHTML", "PopupMenu1"})
    EXPECT_NE(painel->findChild<QObject*>(nome), nullptr) << nome;
  EXPECT_EQ(painel->PanelBarraNavegacao3->height(), 50);
  EXPECT_EQ(painel->PanelBarraNavegacao3->palette().color(QPalette::Window), QColor(91, 91, 91));
  // The ampersand marks the letter that works with Alt, so these texts fix the shortcuts as well
  // as the captions: Alt+N, Alt+E and Alt+G.
  const QList<std::tuple<QPushButton*, QString, QString>> botoes = {
      {painel->mBotaoNovo, "&Novo", "Novo registro"},
      {painel->mBotaoElimina, "&Eliminar", "Elimina o registro atual"},
      {painel->mBotaoGravar, "&Gravar", "Grava o registro atual"},
  };
  for (const auto& [botao, texto, dica] : botoes) {
    EXPECT_EQ(botao->text(), texto);
    EXPECT_EQ(botao->toolTip(), dica);
  }
  EXPECT_EQ(painel->mBotaoExportarHTML->text(), "Salvar &Html");
  // The keyboard's way to the search box.
  EXPECT_EQ(painel->mRotuloProcurar->buddy(), painel->mTextoProcurar);
  // A label's mnemonic hands the focus to its buddy, so Alt+R reaches the search box only while
  // both this text and the buddy above hold.
  EXPECT_EQ(painel->mRotuloProcurar->text(), "Procu&rar:");
  ASSERT_EQ(painel->PopupMenu1->actions().size(), 1);
  QMenu* estilos = painel->PopupMenu1->actions().first()->menu();
  ASSERT_NE(estilos, nullptr);
  EXPECT_EQ(painel->PopupMenu1->actions().first()->text(), "&Estilos");
  QStringList escolhas;
  for (QAction* a : estilos->actions()) escolhas << a->text();
  EXPECT_EQ(escolhas, (QStringList{"Padrão", "Zebrado 1", "Zebrado 2", "Plano 1", "Plano 2"}));
  EXPECT_EQ(painel->FolhaDeEstilos().Nome, "GridTableViewStyleSheetDevExpress");
  EXPECT_EQ(painel->LinhasDaGrade(), TLinhasDaGrade::Nenhuma);
  EXPECT_EQ(painel->mMeuBrowse1DBTableView1->verticalHeader()->width(), 50);
  EXPECT_FALSE(painel->cxFilterControl1->isVisible());
  // The view's columns, in its order, under its captions; the others out of sight.
  QStringList titulos;
  // The header is walked by visual position, and logicalIndex turns each position into the model's
  // column. Walking the model's columns instead would give the order of SELECT * and miss a wrong
  // order on screen.
  const QHeaderView* h = grade()->horizontalHeader();
  for (int v = 0; v < h->count(); ++v)
    if (!h->isSectionHidden(h->logicalIndex(v))) titulos << grade()->model()->headerData(h->logicalIndex(v), Qt::Horizontal).toString();
  EXPECT_EQ(titulos, (QStringList{"Nome", "UF", "Código IBGE"}));
}

TEST(PainelDoCadastroSemBase, AlturaDasLinhasSegueAFonteDoUsuario) {
  // The size is set before each panel is built, so every turn checks a new panel and not one that
  // follows a later change. The setting belongs to the program and not to the panel, and it keeps
  // the last size, 12, when the loop ends.
  for (const auto& [fonte, altura] : {std::pair{10, 24}, std::pair{9, 21}, std::pair{12, 28}}) {
    ConfiguracaoDoUsuario().TamanhoDaFonte = fonte;
    QWidget dono;
    TmMaisNovoMeuBrowse painel(&dono);
    EXPECT_EQ(painel.AlturaDasLinhas(), altura) << fonte;
    EXPECT_EQ(painel.FolhaDeEstilos().Fonte.pointSize(), fonte);
  }
}

TEST(PainelDoCadastroSemBase, BarraDeBaixoSegueALargura) {
  QWidget dono;
  TmMaisNovoMeuBrowse painel(&dono);
  dono.resize(1200, 400);
  dono.show();
  QApplication::processEvents();
  // The panel fills its owner, and the search box sits by the bar's width.
  EXPECT_EQ(painel.geometry(), dono.rect());
  EXPECT_EQ(painel.PanelPesquisa->width(), 408);
  // With room to spare the search box is centred in the bar: (1200 - 408) / 2 puts it at 396.
  EXPECT_EQ(painel.PanelPesquisa->x(), (1200 - 408) / 2);
  dono.resize(800, 400);
  QApplication::processEvents();
  EXPECT_EQ(painel.width(), 800);
  // At 800 the centre would be (800 - 408) / 2 = 196, and the box is placed by the buttons
  // instead, 15 pixels after them. QRect::right() is the last pixel inside the rectangle, hence
  // the 1 added to reach the first free one.
  EXPECT_EQ(painel.PanelPesquisa->x(), painel.PanelBotoes->geometry().right() + 1 + 15);
  // Narrower (a panel beside a chooser): the search yields, never covering
  // "Salvar Html"; its pictures go first, then its label, the box stays.
  for (int largura : {800, 560, 480}) {
    // Each width takes one more thing away: at 800 picture and label are both there, at 560 the
    // picture has gone, at 480 the label too. isVisibleTo asks whether the widget itself was
    // hidden below dono, whatever the state of the window.
    dono.resize(largura, 400);
    QApplication::processEvents();
    EXPECT_LT(painel.PanelPesquisa->geometry().right(), painel.mBotaoExportarHTML->x()) << largura;
    EXPECT_GT(painel.PanelPesquisa->geometry().left(), painel.PanelBotoes->geometry().right()) << largura;
    EXPECT_GE(painel.mTextoProcurar->width(), 60) << largura;
    EXPECT_EQ(painel.Image1->isVisibleTo(&dono), largura == 800) << largura;
    EXPECT_EQ(painel.mRotuloProcurar->isVisibleTo(&dono), largura >= 560) << largura;
  }
}

TEST(PainelDoCadastroSemBase, PreparaTiraOsBuracosDosBotoesEscondidos) {
  QWidget dono;
  {
    // With "Novo" hidden, Prepara moves "Eliminar" to its place and puts "Gravar" one pixel after
    // it. AcrescentaNoFim is set to true first to show that Prepara puts it back to false, so a
    // screen that wants it must set it after Prepara.
    TmMaisNovoMeuBrowse painel(&dono);
    const int xDoNovo = painel.mBotaoNovo->x();
    painel.AcrescentaNoFim = true;
    painel.mBotaoNovo->hide();
    painel.Prepara();
    EXPECT_EQ(painel.mBotaoElimina->x(), xDoNovo);
    EXPECT_EQ(painel.mBotaoGravar->x(), painel.mBotaoElimina->x() + painel.mBotaoElimina->width() + 1);
    EXPECT_FALSE(painel.AcrescentaNoFim);
  }
  {
    // With two buttons hidden the third moves up to the first place. The hidden "Novo" keeps its
    // own position, which is why it can still serve as the measure here.
    TmMaisNovoMeuBrowse painel(&dono);
    painel.mBotaoNovo->hide();
    painel.mBotaoElimina->hide();
    painel.Prepara();
    EXPECT_EQ(painel.mBotaoGravar->x(), painel.mBotaoNovo->x());
  }
}

TEST_F(PainelDoCadastro, LinhaDigitadaSoComOTecladoEGravadaAoSair) {
  Insere("Olinda", "PE");
  Abre();
  // Every layer under the grid stays a consistent model through the typing.
  QAbstractItemModelTester adaptador(painel->Modelo(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  // In Fatal mode the tester aborts the run at the first signal or index that breaks the rules of
  // a Qt model, so an inconsistency in the middle of typing cannot be covered up by a right final
  // list.
  QAbstractItemModelTester grupos(painel->Agrupamento(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  painel->FocaCelula(0, "NOME");
  painel->mBotaoNovo->click();
  EXPECT_EQ(painel->CampoAtual(), "NOME");
  EXPECT_TRUE(tabela.EmInsercao());
  Digita("Recife");
  Tecla(Qt::Key_Tab);  // to the state, the name kept
  Digita("PE");
  Tecla(Qt::Key_Return);  // kept, on to the next cell
  EXPECT_EQ(painel->CampoAtual(), "CODCIDADE");
  EXPECT_EQ(NaGrade(), (QStringList{"Recife", "Olinda"}));  // typed at the current row
  EXPECT_EQ(NoBanco(), QStringList{"Olinda"});  // nothing written while the row is typed
  Tecla(Qt::Key_Down);  // leaving the row posts it
  EXPECT_FALSE(tabela.EmInsercao());
  EXPECT_EQ(NoBanco(), (QStringList{"Olinda", "Recife"}));
  EXPECT_EQ(NoBanco("UF"), (QStringList{"PE", "PE"}));
  EXPECT_EQ(NaGrade(), (QStringList{"Olinda", "Recife"}));

  // An existing row edited in place and left.
  painel->FocaCelula(0, "NOME");
  // The first key on a cell replaces its content: typing over "Olinda" leaves "Jaboatao" alone.
  // Enter only keeps the value in the row; it is the Down that leaves the row and writes it.
  Digita("Jaboatao");
  Tecla(Qt::Key_Return);
  Tecla(Qt::Key_Down);
  EXPECT_EQ(NoBanco(), (QStringList{"Jaboatao", "Recife"}));
  EXPECT_TRUE(base.Dialogos.Mensagens.isEmpty()) << base.Dialogos.Mensagens.join('|').toStdString();
}

TEST_F(PainelDoCadastro, NovoInsereNaLinhaAtualEAcrescentaNoFimQuandoPedido) {
  Insere("Belem", "PA");
  Insere("Manaus", "AM");
  Insere("Natal", "RN");
  Abre();
  // The current cell is on the second row and in the second column on purpose: the new row must
  // open at that row, yet start at its first column.
  painel->FocaCelula(1, "UF");
  painel->mBotaoNovo->click();
  // Shown where it was asked for until posted, on its first cell.
  EXPECT_EQ(NaGrade(), (QStringList{"Belem", "", "Manaus", "Natal"}));
  EXPECT_EQ(grade()->currentIndex().row(), 1);
  EXPECT_EQ(painel->CampoAtual(), "NOME");
  Digita("Macapa");
  Tecla(Qt::Key_Return);
  // The row is read back after the post, and "Macapa" falls between "Belem" and "Manaus" by name
  // too, so its place is the same before and after.
  painel->mBotaoGravar->click();
  EXPECT_EQ(NaGrade(), (QStringList{"Belem", "Macapa", "Manaus", "Natal"}));
  EXPECT_EQ(NoBanco(), (QStringList{"Belem", "Macapa", "Manaus", "Natal"}));

  painel->AcrescentaNoFim = true;
  painel->FocaCelula(0, "NOME");
  painel->mBotaoNovo->click();
  // Four rows are stored by now, numbered 0 to 3, so the row added at the end is number 4 although
  // the current cell was on row 0.
  EXPECT_EQ(grade()->currentIndex().row(), 4);
  EXPECT_EQ(NaGrade().last(), "");
}

// The screens' own buttons post the typed row on the dataset itself, while the
// grid's current cell is still on it (a company looked up by its CNPJ).
TEST_F(PainelDoCadastro, LinhaNovaGravadaPorForaDaGradeSaiDelaUmaVez) {
  Insere("Belem", "PA");
  Insere("Natal", "RN");
  // Written at once and not read back: no reset or re-read hides a slip of the grid.
  tabela.AfterPost = [](TTabela& t) { t.AplicaAlteracoes(); };
  Abre();
  // In Warning mode a broken rule is logged and the test goes on, so the counts below still tell
  // what the grid ended up with.
  QAbstractItemModelTester filtro(painel->Filtro(), QAbstractItemModelTester::FailureReportingMode::Warning);
  QAbstractItemModelTester grupos(painel->Agrupamento(), QAbstractItemModelTester::FailureReportingMode::Warning);
  painel->FocaCelula(1, "NOME");
  painel->mBotaoNovo->click();
  Digita("Macapa");
  Tecla(Qt::Key_Tab);
  Digita("AP");
  Tecla(Qt::Key_Return);
  EXPECT_EQ(NaGrade(), (QStringList{"Belem", "Macapa", "Natal"}));
  // This is the situation under test: the grid must still be on the typed row when the dataset
  // posts it from outside.
  ASSERT_EQ(grade()->currentIndex().row(), 1);
  ASSERT_TRUE(tabela.Grava());
  // Brings the model in line with the dataset after a post the grid took no part in. From here on
  // no row is being edited, which LinhaEmEdicao tells with -1.
  painel->Modelo()->Sincroniza();
  EXPECT_EQ(painel->Modelo()->LinhaEmEdicao(), -1);
  // Where the dataset holds it now: at the end, nothing read back puts it in order.
  EXPECT_EQ(NaGrade(), (QStringList{"Belem", "Natal", "Macapa"}));
  EXPECT_EQ(NoBanco(), (QStringList{"Belem", "Macapa", "Natal"}));
  // Three rows on each layer, two stored before and one typed: a row shown both as the edited one
  // and as a stored one would make four.
  EXPECT_EQ(painel->Filtro()->rowCount(), 3);
  EXPECT_EQ(painel->Agrupamento()->rowCount(), 3);
  EXPECT_TRUE(base.Dialogos.Mensagens.isEmpty()) << base.Dialogos.Mensagens.join('|').toStdString();
}

TEST_F(PainelDoCadastro, GravarSemLinhaEmEdicaoNaoFazNada) {
  Insere("Natal", "RN");
  Abre();
  // Takes the first of the two columns that holds a value, or 'nunca' when both are Null.
  // Comparing it before and after catches a write that changed it while leaving the name alone.
  const QStringList antes = NoBanco("COALESCE(ALTERACAO, DIGITACAO, 'nunca')");
  painel->mBotaoGravar->click();
  EXPECT_EQ(gravacoes, 0);
  EXPECT_FALSE(tabela.TemAlteracoesPendentes());
  EXPECT_EQ(NoBanco("COALESCE(ALTERACAO, DIGITACAO, 'nunca')"), antes);
}

TEST_F(PainelDoCadastro, EscDescartaALinhaDigitada) {
  Insere("Natal", "RN");
  Abre();
  painel->mBotaoNovo->click();
  Digita("Mossoro");
  Tecla(Qt::Key_Return);
  EXPECT_EQ(NaGrade(), (QStringList{"Mossoro", "Natal"}));
  // The name was already kept with Enter, so this Esc has to drop the whole row and not just the
  // text of an open editor.
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(tabela.EmInsercao());
  EXPECT_EQ(NaGrade(), (QStringList{"Natal"}));
  EXPECT_EQ(NoBanco(), (QStringList{"Natal"}));
  EXPECT_EQ(gravacoes, 0);
}

TEST_F(PainelDoCadastro, RecusaDoValidadorAparecENaoEntra) {
  Insere("Natal", "RN");
  Abre();
  painel->FocaCelula(0, "UF");
  // Typing replaces "RN" with "R1" in the editor only. The validator throws when Enter tries to
  // keep it, so the dataset still holds "RN" and the "Gravar" below has no bad value to write.
  Digita("R1");
  Tecla(Qt::Key_Return);
  EXPECT_TRUE(base.Dialogos.Mostrou("UF inválida: R1"));
  EXPECT_EQ(NaGrade("UF"), (QStringList{"RN"}));
  painel->mBotaoGravar->click();
  EXPECT_EQ(NoBanco("UF"), (QStringList{"RN"}));
  // A read-only column takes nothing.
  painel->FocaCelula(0, "CODCIDADE");
  const QString codigo = NaGrade("CODCIDADE").first();
  Digita("99");
  Tecla(Qt::Key_Return);
  EXPECT_EQ(NaGrade("CODCIDADE").first(), codigo);
}

TEST_F(PainelDoCadastro, EliminarEF3PassamPelaPerguntaDoRegistro) {
  Insere("Natal", "RN");
  Insere("Recife", "PE");
  Abre();
  painel->FocaCelula(1, "NOME");
  // The same key is tried with both answers: "N" must leave both rows in place, "S" must remove
  // the current one, "Recife" on row 1.
  base.Dialogos.Responde("N", "Confirma a eliminação");
  Tecla(Qt::Key_F3);
  EXPECT_EQ(NoBanco(), (QStringList{"Natal", "Recife"}));
  base.Dialogos.Responde("S", "Confirma a eliminação");
  Tecla(Qt::Key_F3);
  EXPECT_EQ(NoBanco(), (QStringList{"Natal"}));
  EXPECT_EQ(NaGrade(), (QStringList{"Natal"}));
  EXPECT_FALSE(painel->mBotaoElimina->property("Pressionado").toBool());

  base.Dialogos.Responde("S", "Confirma a eliminação");
  painel->mBotaoElimina->click();
  EXPECT_TRUE(NoBanco().isEmpty());

  // With "Eliminar" hidden, F3 deletes nothing and asks nothing.
  Insere("Natal", "RN");
  // The row was inserted round the dataset, so it has to be read again before there is a cell to
  // focus.
  tabela.Reler();
  painel->mBotaoElimina->hide();
  painel->FocaCelula(0, "NOME");
  Tecla(Qt::Key_F3);
  EXPECT_EQ(NoBanco(), (QStringList{"Natal"}));
}

// The grid is worked without the buttons: Insert adds a row, Ctrl+Del
// deletes the current one through the register's question; Del alone does not.
TEST_F(PainelDoCadastro, InsertECtrlDelNaGrade) {
  Insere("Natal", "RN");
  Abre();
  painel->FocaCelula(0, "NOME");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
  EXPECT_TRUE(tabela.EmInsercao());
  Digita("Recife");
  Tecla(Qt::Key_Tab);
  Digita("PE");
  Tecla(Qt::Key_Return);
  Tecla(Qt::Key_Down);
  EXPECT_EQ(NoBanco(), (QStringList{"Natal", "Recife"}));
  painel->FocaCelula(1, "NOME");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  EXPECT_EQ(NoBanco(), (QStringList{"Natal", "Recife"}));
  base.Dialogos.Responde("S", "Confirma a eliminação");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(NoBanco(), (QStringList{"Natal"}));
}

TEST_F(PainelDoCadastro, PesquisaFiltraPeloInicioDaColunaAtual) {
  for (const auto& [nome, uf] : {std::pair{"SAO PAULO", "SP"}, std::pair{"Santos", "SP"},
                                 std::pair{"Sao Bernardo", "SP"}, std::pair{"Osasco", "SP"}})
    Insere(nome, uf);
  Abre();
  painel->FocaCelula(0, "NOME");
  painel->mTextoProcurar->setFocus();
  // The match is by the start of the text and ignores case: "SAO" finds "SAO PAULO" and "Sao
  // Bernardo", while "Santos" differs at its third letter and "Osasco" at its first.
  painel->mTextoProcurar->setText("SAO");
  Tecla(Qt::Key_Return);
  EXPECT_EQ(NaGrade(), (QStringList{"SAO PAULO", "Sao Bernardo"}));
  EXPECT_EQ(tabela.Valor("NOME").toString(), "SAO PAULO");
  EXPECT_EQ(grade()->currentIndex().row(), 0);
  EXPECT_EQ(QApplication::focusWidget(), grade());
  EXPECT_TRUE(painel->cxFilterControl1->isVisible());
  EXPECT_EQ(painel->cxFilterControl1->findChild<QLabel*>("TextoDoFiltro")->text(), "Nome começa com \"SAO\"");
  EXPECT_TRUE(base.Dialogos.Mensagens.isEmpty());

  // No match: said so, and the filter still shows what it holds.
  painel->mTextoProcurar->setText("Rio");
  // The picture starts the search just as Enter in the box does.
  QTest::mouseClick(painel->Image2, Qt::LeftButton);
  EXPECT_EQ(base.Dialogos.Mensagens, QStringList{"Nao Encontrado!"});
  EXPECT_TRUE(NaGrade().isEmpty());

  // The user removes the filter from its line.
  painel->cxFilterControl1->findChild<QToolButton*>("BotaoRemoveFiltro")->click();
  EXPECT_EQ(NaGrade().size(), 4);
  EXPECT_FALSE(painel->cxFilterControl1->isVisible());
}

TEST_F(PainelDoCadastro, EstilosAndamAsLinhasDaGradeACadaEscolha) {
  Abre();
  QMenu* estilos = painel->PopupMenu1->actions().first()->menu();
  // Each choice does two things: it sets the style named, and it moves the grid lines one step on,
  // whichever style was picked. The steps go from none to horizontal, vertical, both and back to
  // none, which is why "Zebrado 1" picked twice gives two different results.
  auto escolhe = [&](const QString& texto) {
    for (QAction* a : estilos->actions())
      if (a->text() == texto) a->trigger();
  };
  escolhe("Zebrado 1");
  EXPECT_EQ(painel->LinhasDaGrade(), TLinhasDaGrade::Horizontais);
  EXPECT_EQ(painel->FolhaDeEstilos().Nome, "cxGridTableViewStyleSheet2");
  escolhe("Zebrado 1");
  EXPECT_EQ(painel->LinhasDaGrade(), TLinhasDaGrade::Verticais);
  escolhe("Plano 2");
  EXPECT_EQ(painel->LinhasDaGrade(), TLinhasDaGrade::Ambas);
  EXPECT_EQ(painel->FolhaDeEstilos().Nome, "cxGridTableViewStyleSheet4");
  EXPECT_TRUE(painel->CaixaDeAgrupamentoVisivel());
  escolhe("Plano 1");
  EXPECT_EQ(painel->LinhasDaGrade(), TLinhasDaGrade::Nenhuma);
  EXPECT_EQ(painel->FolhaDeEstilos().Nome, "cxGridTableViewStyleSheet3");
  EXPECT_FALSE(painel->CaixaDeAgrupamentoVisivel());
  escolhe("Padrão");
  EXPECT_EQ(painel->FolhaDeEstilos().Nome, "GridTableViewStyleSheetDevExpress");
  // Compared with the setting and not with a fixed size, because another test in this file changes
  // that setting.
  EXPECT_EQ(painel->FolhaDeEstilos().Fonte.pointSize(), ConfiguracaoDoUsuario().TamanhoDaFonte);
}

// The program's temporary folder goes to a folder of the test.
class PastaTemporariaDoTeste {
 public:
  // On Unix Qt takes its temporary location from TMPDIR each time it is asked. The test's folder
  // is already made when the variable changes, so it lies in the former location, and the
  // destructor restores the variable before the folder is removed.
  PastaTemporariaDoTeste() : m_anterior(qgetenv("TMPDIR")) { qputenv("TMPDIR", m_pasta.path().toLocal8Bit()); }
  ~PastaTemporariaDoTeste() { qputenv("TMPDIR", m_anterior); }
  // Builds the path the export is expected to propose: the temporary location, a folder with the
  // program's short name, then the file. It asks for the location at the call, so the result holds
  // only while this object lives.
  QString Caminho(const QString& arquivo) const {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
        .filePath(Programa().NomeCurto.trimmed() + "/" + arquivo);
  }

 private:
  QTemporaryDir m_pasta;
  QByteArray m_anterior;
};

TEST_F(PainelDoCadastro, ExportacaoComODialogoFechadoVaiParaONomeProposto) {
  Insere("Natal", "RN");
  Insere("Sao Luis & Sao Jose", "MA");
  Abre();
  PastaTemporariaDoTeste temporaria;
  const QString esperado = temporaria.Caminho("Cadastro.HTML");
  base.Dialogos.RespondeArquivo(QString());  // the save dialog closed
  base.Dialogos.Responde("N", "Abre o arquivo");
  painel->mBotaoExportarHTML->click();
  // Two entries come from a single dialog: the full path proposed and then the filter of file
  // types.
  EXPECT_EQ(base.Dialogos.ArquivosPropostos, (QStringList{esperado, "HTML (*.HTML)|*.HTML"}));
  EXPECT_EQ(base.Dialogos.Perguntas, QStringList{"Abre o arquivo " + esperado + " ?"});
  QFile arquivo(esperado);
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(arquivo.readAll());
  EXPECT_EQ(html.count("<tr>"), 3);  // the titles and one per register row
  EXPECT_TRUE(html.contains("<th>Nome</th><th>UF</th><th>Código IBGE</th>"));
  EXPECT_TRUE(html.contains("<td>Sao Luis &amp; Sao Jose</td><td>MA</td>"));
  // The key is in the dataset but is not a column of the view, so the export must leave it out.
  EXPECT_FALSE(html.contains("IDCIDADE"));
}

TEST_F(PainelDoCadastro, ExportacaoQueNaoGravaAvisaENaoPergunta) {
  Insere("Natal", "RN");
  Abre();
  PastaTemporariaDoTeste temporaria;
  base.Dialogos.RespondeArquivo("/pasta-que-nao-existe/Cadastro.XML");
  // An empty result means that nothing was written. The user then gets one message and is not
  // asked to open a file that does not exist.
  EXPECT_TRUE(ExportaGrade("XML", *grade(), "Cadastro").isEmpty());
  ASSERT_EQ(base.Dialogos.Mensagens.size(), 1);
  EXPECT_TRUE(base.Dialogos.Mensagens.first().startsWith(
      "Erro: não foi possível gravar o arquivo /pasta-que-nao-existe/Cadastro.XML"));
  EXPECT_TRUE(base.Dialogos.Perguntas.isEmpty());

  // The chosen name wins over the proposed one.
  const QString escolhido = temporaria.Caminho("Cidades.XML");
  base.Dialogos.RespondeArquivo(escolhido);
  base.Dialogos.Responde("N", "Abre o arquivo");
  EXPECT_EQ(ExportaGrade("XML", *grade(), "Cadastro"), escolhido);
  QFile xml(escolhido);
  ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(xml.readAll()).contains("<Celula coluna=\"Nome\">Natal</Celula>"));
}

TEST_F(PainelDoCadastro, PastaTemporariaQueNaoSeCriaNuncaViraARaiz) {
  Insere("Natal", "RN");
  Abre();
  // The temporary location is a file: the program's folder cannot be made in it.
  QTemporaryDir pasta;
  const QString arquivoNoLugar = pasta.filePath("nao-e-pasta");
  QFile ocupa(arquivoNoLugar);
  ASSERT_TRUE(ocupa.open(QIODevice::WriteOnly));
  ocupa.close();
  const QByteArray anterior = qgetenv("TMPDIR");
  qputenv("TMPDIR", arquivoNoLugar.toLocal8Bit());
  base.Dialogos.RespondeArquivo(QString());
  const QString escrito = ExportaGrade("HTML", *grade(), "Cadastro");
  // Restored before the checks, because a failed ASSERT leaves the test at once and would leave
  // the variable pointing at the file.
  qputenv("TMPDIR", anterior);
  EXPECT_TRUE(escrito.isEmpty());
  // Two failures are told in turn: the program's folder could not be made, and then the file could
  // not be written at the fallback path, which lies straight under the temporary location. An
  // empty folder name would have given "/Cadastro.HTML", at the root of the disk.
  ASSERT_EQ(base.Dialogos.Mensagens.size(), 2);
  EXPECT_EQ(base.Dialogos.Mensagens.at(0), "Erro: não achei o diretorio temporário");
  EXPECT_TRUE(base.Dialogos.Mensagens.at(1).startsWith("Erro: não foi possível gravar o arquivo " + arquivoNoLugar + "/Cadastro.HTML"));
  EXPECT_FALSE(base.Dialogos.ArquivosPropostos.first().startsWith("/Cadastro"));
  EXPECT_TRUE(base.Dialogos.Perguntas.isEmpty());
}

TEST_F(PainelDoCadastro, TeclaTabEAtalhosAlcancamTodosOsBotoes) {
  Abre();
  painel->mBotaoNovo->setFocus();
  QStringList ordem{QApplication::focusWidget()->objectName()};
  for (int i = 0; i < 4; ++i) {
    Tecla(Qt::Key_Tab);
    ordem << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(ordem, (QStringList{"mBotaoNovo", "mBotaoElimina", "mBotaoGravar", "mTextoProcurar", "mBotaoExportarHTML"}));
  // Alt+H is the export's mnemonic.
  PastaTemporariaDoTeste temporaria;
  base.Dialogos.RespondeArquivo(QString());
  base.Dialogos.Responde("N", "Abre o arquivo");
  painel->mBotaoNovo->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
  // A mnemonic presses its button after a short visible delay.
  EXPECT_TRUE(QTest::qWaitFor([this] { return base.Dialogos.Perguntas.size() == 1; }, 60000));
}

TEST(VisaoDoCadastro, TextoDasCelulasPorTipoDeEditor) {
  TColunaDaVisao moeda;
  moeda.Editor = TEditorDaColuna::Moeda;
  TColunaDaVisao escolhas;
  escolhas.Editor = TEditorDaColuna::Escolhas;
  escolhas.Escolhas = {{"M", "Mensalista"}, {"H", "Horista"}};
  TColunaDaVisao mascara;
  mascara.Editor = TEditorDaColuna::Mascara;
  // Each # takes one character and a backslash marks the next one as fixed text; C++ needs the
  // backslash doubled. The 14 digits of "12345678000195" fill the 14 places in groups of 2, 3, 3,
  // 4 and 2.
  mascara.Mascara = "##\\.###\\.###\\/####\\-##;0;_";
  TColunaDaVisao taxa;
  taxa.Editor = TEditorDaColuna::Taxa;
  TColunaDaVisao data;
  data.Editor = TEditorDaColuna::Data;
  struct Caso {
    const TColunaDaVisao* coluna;
    QVariant valor;
    QString texto;
  };
  // The edges matter most here: "0.005" rounds up to a cent, "-0.001" rounds to zero and loses the
  // parentheses of a negative, a Null gives an empty text, and a code outside the list of choices
  // is shown as it is. The date 30/12/1899 counts as no date and shows nothing.
  const Caso casos[] = {
      {&moeda, QString("1234567.5"), "1.234.567,50"},
      {&moeda, QString("-1234.56"), "(1.234,56)"},
      {&moeda, QString("0.005"), "0,01"},
      {&moeda, QString("-0.001"), "0,00"},
      {&moeda, QVariant(QMetaType(QMetaType::QString)), ""},
      {&escolhas, QString("H"), "Horista"},
      {&escolhas, QString("X"), "X"},
      {&mascara, QString("12345678000195"), "12.345.678/0001-95"},
      {&taxa, QString("8.5000"), "8,5"},
      {&data, QDate(2026, 12, 14), "14/12/2026"},
      {&data, QDate(1899, 12, 30), ""},
      {&data, QDateTime(QDate(1899, 12, 30), QTime(0, 0)), ""},
  };
  for (const Caso& caso : casos) EXPECT_EQ(caso.coluna->Texto(caso.valor), caso.texto) << caso.valor.toString().toStdString();
  // A tick is the letter S whatever its case and the blanks around it; "N" and a Null are both
  // unticked.
  for (const auto& [valor, marcado] : {std::pair{QVariant("S"), true}, std::pair{QVariant("N"), false},
                                       std::pair{QVariant(), false}, std::pair{QVariant(" s "), true}})
    EXPECT_EQ(TColunaDaVisao::Marcado(valor), marcado) << valor.toString().toStdString();
}

TEST_F(PainelDoCadastro, MarcaEscolhasEPesquisaEditamPelaVisao) {
  // The state column as a choice, and the name as a lookup into the states register.
  // The main database may come with its states already; the two used here are there either way.
  for (const auto& [sigla, nome] : {std::pair{"PE", "Pernambuco"}, std::pair{"RN", "Rio Grande do Norte"}})
    if (base.Consulta("SELECT UF FROM ESTADOS WHERE UF = ?", {sigla}).isEmpty())
      c.Executa("INSERT INTO ESTADOS (IDESTADO, UF, NOME) VALUES (?, ?, ?)",
                {GeraID(c, "ESTADOS", "IDESTADO"), sigla, nome});
  // The names are read back and not taken from the list above, since states already in the
  // database may be spelled in another way.
  const QString pernambuco = base.Consulta("SELECT NOME FROM ESTADOS WHERE UF = 'PE'").value(0).trimmed();
  const QString rioGrande = base.Consulta("SELECT NOME FROM ESTADOS WHERE UF = 'RN'").value(0).trimmed();
  TTabela estados(c, "TabelaCadUF", "SELECT * FROM ESTADOS ORDER BY UF", "ESTADOS", "IDESTADO");
  estados.Abre();
  Insere("Natal", "RN");
  Abre();
  TVisaoDoCadastro visao;
  visao.Tipo = TTipoDaVisao::Tabela;
  visao.Acrescenta("NOME", "Nome");
  TColunaDaVisao& uf = visao.Acrescenta("UF", "Estado", TEditorDaColuna::Pesquisa, 180);
  uf.Pesquisa = &estados;
  // The cell stores only this key, while the columns listed below are joined with " - " for the
  // user: "RN" is stored and "RN - " with the state's name is shown.
  uf.ChaveDaPesquisa = "UF";
  uf.ColunasDaPesquisa = {"UF", "NOME"};
  visao.Acrescenta("CODCIDADE", "Capital", TEditorDaColuna::Marca, 60);
  painel->DefineVisao(visao);
  EXPECT_EQ(NaGrade("UF"), (QStringList{"RN - " + rioGrande}));

  // The check box: unset is unticked; the space bar stores "S", then "N".
  const QModelIndex capital = painel->Agrupamento()->index(0, painel->Filtro()->ColunaDoCampo("CODCIDADE"));
  // The cell holds the code made by Insere, not an "S", so the box starts unticked and the first
  // space has to turn it on.
  EXPECT_EQ(capital.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
  painel->FocaCelula(0, "CODCIDADE");
  Tecla(Qt::Key_Space);
  EXPECT_EQ(tabela.Valor("CODCIDADE").toString(), "S");
  Tecla(Qt::Key_Space);
  EXPECT_EQ(tabela.Valor("CODCIDADE").toString(), "N");
  painel->mBotaoGravar->click();
  EXPECT_EQ(NoBanco("CODCIDADE"), QStringList{"N"});

  // The lookup's editor lists the other register and stores its key.
  painel->FocaCelula(0, "UF");
  grade()->edit(grade()->currentIndex());
  auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
  ASSERT_NE(combo, nullptr);
  // The entry is found by the key it carries, not by its text. findData gives -1 when the key is
  // missing, which the check below refuses together with 0, the empty choice.
  const int pe = combo->findData("PE");
  ASSERT_GT(pe, 0);  // after the empty choice
  EXPECT_EQ(combo->itemText(pe), "PE - " + pernambuco);
  combo->setCurrentIndex(pe);
  Tecla(Qt::Key_Return);
  painel->mBotaoGravar->click();
  EXPECT_EQ(NoBanco("UF"), QStringList{"PE"});
}

TEST_F(PainelDoCadastro, AgrupamentoAbreUmaLinhaPorGrupoEEditaAsDeBaixo) {
  Insere("Recife", "PE");
  Insere("Natal", "RN");
  Insere("Olinda", "PE");
  Abre();
  TVisaoDoCadastro visao;
  visao.Acrescenta("NOME", "Nome", TEditorDaColuna::Texto, 200);
  visao.Acrescenta("UF", "UF", TEditorDaColuna::Texto, 50);
  visao.Agrupamento = {"UF"};
  painel->DefineVisao(visao);
  TAgrupamentoDaGrade* grupos = painel->Agrupamento();
  QAbstractItemModelTester consistencia(grupos, QAbstractItemModelTester::FailureReportingMode::Fatal);
  // Lists the rows as the grid shows them, with the group rows in brackets, so one comparison
  // checks both the order of the groups and what lies under each.
  auto comGrupos = [&] {
    QStringList linhas;
    for (int l = 0; l < grupos->rowCount(); ++l)
      linhas << (grupos->EhGrupo(l) ? "[" + grupos->index(l, 0).data(TAgrupamentoDaGrade::kPapelDoGrupo).toString() + "]"
                                    : grupos->index(l, painel->Filtro()->ColunaDoCampo("NOME")).data().toString());
    return linhas;
  };
  EXPECT_EQ(comGrupos(), (QStringList{"[UF: PE]", "Olinda", "Recife", "[UF: RN]", "Natal"}));
  EXPECT_TRUE(painel->CaixaDeAgrupamentoVisivel());
  EXPECT_FALSE(grupos->flags(grupos->index(0, 0)) & Qt::ItemIsEditable);

  // Natal moves to its new group once its state is typed and the row posted.
  painel->FocaCelula(4, "UF");
  Digita("PB");
  Tecla(Qt::Key_Return);
  painel->mBotaoGravar->click();
  EXPECT_EQ(NoBanco("UF"), (QStringList{"PB", "PE", "PE"}));
  // "PB" sorts before "PE", so Natal goes from the last row to the top, under a new group, and the
  // "RN" group goes away with its only row.
  EXPECT_EQ(comGrupos(), (QStringList{"[UF: PB]", "Natal", "[UF: PE]", "Olinda", "Recife"}));

  // Enter past the last cell skips the group row on the way down.
  painel->FocaCelula(1, "UF");
  Tecla(Qt::Key_Return);
  // The rows are now the PB group, Natal, the PE group and Olinda, numbered 0 to 3. Enter on
  // Natal's last column passes over row 2 and stops on Olinda.
  EXPECT_EQ(grade()->currentIndex().row(), 3);

  // The export writes register rows only.
  PastaTemporariaDoTeste temporaria;
  base.Dialogos.RespondeArquivo(QString());
  base.Dialogos.Responde("N", "Abre o arquivo");
  QFile arquivo(ExportaGrade("HTML", *grade(), "Cadastro"));
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  // One row for the titles and three for the cities; the two group rows on the grid are not
  // counted.
  EXPECT_EQ(QString::fromUtf8(arquivo.readAll()).count("<tr>"), 4);
}

TEST_F(PainelDoCadastro, VisaoDeCartoesUmPorLinhaOuOCartaoDaLinhaAtualQueEdita) {
  Insere("Natal", "RN");
  Insere("Recife", "PE");
  Abre();
  TVisaoDoCadastro cartoes;
  cartoes.Tipo = TTipoDaVisao::Cartoes;
  cartoes.Cartoes = TCartoesDaVisao::UmPorLinha;
  cartoes.Acrescenta("NOME", "Nome");
  cartoes.Acrescenta("UF", "UF");
  cartoes.Acrescenta("CODCIDADE", "Capital", TEditorDaColuna::Marca);
  painel->DefineVisao(cartoes);
  EXPECT_TRUE(painel->mMeuBrowse1CardView1->isVisible());
  EXPECT_FALSE(grade()->isVisible());
  EXPECT_EQ(painel->mMeuBrowse1CardView1->model()->rowCount(), 2);

  cartoes.Cartoes = TCartoesDaVisao::LinhaAtual;
  // The same panel takes a new view while it is open, changing from one card per row to a single
  // card that follows the current row.
  painel->DefineVisao(cartoes);
  TCartaoDaLinhaAtual* cartao = painel->mCartaoAtual;
  EXPECT_TRUE(cartao->isVisible());
  painel->FocaCelula(1, "NOME");
  auto* nome = qobject_cast<QLineEdit*>(cartao->Editor("NOME"));
  ASSERT_NE(nome, nullptr);
  EXPECT_EQ(nome->text(), "Recife");
  auto* capital = qobject_cast<QCheckBox*>(cartao->Editor("CODCIDADE"));
  ASSERT_NE(capital, nullptr);
  EXPECT_FALSE(capital->isChecked());  // a code is no "S"

  // Typed in the card, kept with Enter, written when the row is left.
  nome->setFocus();
  // Giving a line edit the focus by code does not select its text. Without this the new name would
  // be typed into "Recife" and not in its place.
  nome->selectAll();
  Digita("Olinda");
  Tecla(Qt::Key_Return);
  EXPECT_EQ(tabela.Valor("NOME").toString(), "Olinda");
  EXPECT_EQ(QApplication::focusWidget(), cartao->Editor("UF"));
  painel->FocaCelula(0, "NOME");
  EXPECT_EQ(NoBanco(), (QStringList{"Natal", "Olinda"}));
  // The card keeps its editors and fills them again for each row, so the pointer fetched for
  // "Recife" now shows "Natal".
  EXPECT_EQ(nome->text(), "Natal");

  // "Novo" in the card view opens an empty card on its first field.
  painel->mBotaoNovo->click();
  EXPECT_TRUE(tabela.EmInsercao());
  EXPECT_EQ(nome->text(), "");
  Digita("Caico");
  Tecla(Qt::Key_Return);
  Digita("RN");
  Tecla(Qt::Key_Return);
  painel->mBotaoGravar->click();
  EXPECT_EQ(NoBanco(), (QStringList{"Caico", "Natal", "Olinda"}));
}

// The panel as a register screen shows it, over a sample of cities.
class Capturas : public PainelDoCadastro {};

TEST_F(Capturas, TmMaisNovoMeuBrowse) {
  for (const auto& [nome, uf] : {std::pair{"Belo Horizonte", "MG"}, std::pair{"Campinas", "SP"},
                                 std::pair{"Curitiba", "PR"}, std::pair{"Florianopolis", "SC"},
                                 std::pair{"Natal", "RN"}, std::pair{"Porto Alegre", "RS"},
                                 std::pair{"Recife", "PE"}, std::pair{"Salvador", "BA"},
                                 std::pair{"Sao Paulo", "SP"}})
    Insere(nome, uf);
  // The cities are read in order of name, so row 3, focused next, is "Florianopolis", with rows
  // above and below it in the picture.
  Abre(1100);
  painel->FocaCelula(3, "NOME");
  QApplication::processEvents();
  EXPECT_TRUE(SalvaCaptura(*dono, "TmMaisNovoMeuBrowse"));
}

}  // namespace
