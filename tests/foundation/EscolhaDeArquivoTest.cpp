/*
 * Tests the file and input dialogs in both forms: the real Qt ones and the scripted ones that
 * stand in for them in other tests. A real dialog blocks its caller until it is closed, so each
 * test first arms QuandoAbrir with what to do and only then makes the call. The scripted ones
 * answer from replies queued beforehand and fail the test when there is none.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "DialogosRoteirizados.h"
#include "foundation/forms/DialogosQt.h"

namespace {

TEST(EscolhaDeArquivo, FiltroNaFormaDosDialogos) {
  // The input alternates description and mask, separated by "|". Only the descriptions are kept,
  // joined by ";;", because Qt reads the mask from the parentheses inside them.
  EXPECT_EQ(FiltroDoDialogo("HTML (*.HTML)|*.HTML"), "HTML (*.HTML)");
  EXPECT_EQ(FiltroDoDialogo("HTML (*.HTML)|*.HTML|XML (*.XML)|*.XML"), "HTML (*.HTML);;XML (*.XML)");
  EXPECT_EQ(FiltroDoDialogo(""), "");
}

// Acts on the modal window the call below opens, once it is up.
void QuandoAbrir(std::function<void(QWidget*)> acao) {
  // The timer keeps firing inside the dialog's own event loop, which is what lets code run while
  // the caller is blocked.
  auto* vigia = new QTimer;
  vigia->setInterval(10);
  QObject::connect(vigia, &QTimer::timeout, [vigia, acao] {
    if (QWidget* janela = QApplication::activeModalWidget()) {
      // Stopped before the action runs, so that it acts on one window only. The timer is in the
      // middle of its own signal here, so it is released with deleteLater rather than deleted at
      // once.
      vigia->stop();
      vigia->deleteLater();
      acao(janela);
    }
  });
  vigia->start();
}

TEST(EscolhaDeArquivo, DialogosDoProgramaDevolvemOEscolhidoOuNadaAoCancelar) {
  TDialogosQt qt;
  QTemporaryDir pasta;
  const QString proposto = pasta.filePath("Cadastro.HTML");
  QuandoAbrir([](QWidget* janela) { qobject_cast<QDialog*>(janela)->reject(); });
  // Cancelling a file choice gives an empty name, whereas cancelling the input box below gives
  // back the default text.
  EXPECT_EQ(qt.EscolheArquivo(TEscolhaDeArquivo::Salvar, proposto, "HTML (*.HTML)|*.HTML"), QString());

  QuandoAbrir([](QWidget* janela) { qobject_cast<QDialog*>(janela)->accept(); });
  EXPECT_EQ(qt.EscolheArquivo(TEscolhaDeArquivo::Salvar, proposto, "HTML (*.HTML)|*.HTML"), proposto);

  QuandoAbrir([](QWidget* janela) { qobject_cast<QDialog*>(janela)->reject(); });
  EXPECT_EQ(qt.CaixaDeEntrada("Senha", "Digite o código:", "123"), "123");
  QuandoAbrir([](QWidget* janela) {
    janela->findChild<QLineEdit*>()->setText("456");
    qobject_cast<QDialog*>(janela)->accept();
  });
  EXPECT_EQ(qt.CaixaDeEntrada("Senha", "Digite o código:", "123"), "456");
}

// A file to open: the window says what to choose and starts in the folder given.
TEST(EscolhaDeArquivo, AberturaComTituloComecaNaPasta) {
  TDialogosQt qt;
  QTemporaryDir pasta;
  // The dialog can be inspected only while it is open, so its properties are copied out here and
  // checked after the call returns.
  QString titulo;
  QString inicio;
  QString extensao;
  QuandoAbrir([&](QWidget* janela) {
    auto* dialogo = qobject_cast<QFileDialog*>(janela);
    titulo = dialogo->windowTitle();
    inicio = dialogo->directory().absolutePath();
    extensao = dialogo->defaultSuffix();
    dialogo->reject();
  });
  EXPECT_EQ(qt.EscolheArquivoParaAbrir("Selecione o Evento (Arquivo XML)", pasta.path(),
                                       "Arquivos XML (*.xml)|*.xml|Todos os Arquivos (*.*)|*.*", "xml"),
            QString());
  EXPECT_EQ(titulo, "Selecione o Evento (Arquivo XML)");
  EXPECT_EQ(inicio, QDir(pasta.path()).absolutePath());
  EXPECT_EQ(extensao, "xml");
}

TEST(EscolhaDeArquivo, DialogosRoteirizadosRespondemOuReprovam) {
  TDialogosRoteirizados roteiro;
  roteiro.RespondeArquivo("/tmp/x.XML");
  roteiro.RespondeEntrada("abc");
  EXPECT_EQ(Dialogos().EscolheArquivo(TEscolhaDeArquivo::Abrir, "a.XML", "XML (*.XML)|*.XML"), "/tmp/x.XML");
  EXPECT_EQ(Dialogos().CaixaDeEntrada("T", "P", "d"), "abc");
  // The proposed name and the filter are both recorded, in that order; for the input box it is the
  // prompt that is kept.
  EXPECT_EQ(roteiro.ArquivosPropostos, (QStringList{"a.XML", "XML (*.XML)|*.XML"}));
  EXPECT_EQ(roteiro.Entradas, QStringList{"P"});
  // The only reply was used up above, so this second request has to fail.
  EXPECT_NONFATAL_FAILURE(Dialogos().EscolheArquivo(TEscolhaDeArquivo::Salvar, "b.HTML", ""),
                          "escolha de arquivo sem resposta roteirizada");
  // Exactly one failure is allowed, so the inner comparison must pass: without a reply the box
  // returns its default, "d".
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(Dialogos().CaixaDeEntrada("T", "P", "d"), "d"),
                          "caixa de entrada sem resposta roteirizada");
}

}  // namespace
