/*
 * Shows a manual page from the program's resources as plain text in a window of its own, placed at
 * a given paragraph. A pointer kept between calls makes a second request raise the open window
 * instead of building another.
 */
#include "reports/forms/AjudaDaVisualizacao.h"

#include <QFile>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

// Q_INIT_RESOURCE may not be used inside a namespace, so this stands outside the unnamed one
// below.
static void IniciaAjuda() { Q_INIT_RESOURCE(ajuda); }

namespace {

const QString kParagrafoDaVisualizacao = QStringLiteral("In the program every printout ends in the preview");

QString PaginaDoManual() {
  IniciaAjuda();
  QFile pagina(QStringLiteral(":/ajuda/relatorios.md"));
  if (!pagina.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(pagina.readAll());
}

}  // namespace

QWidget* AbreAjudaDaVisualizacao(QWidget* dono) {
  // QPointer turns null when the window is destroyed, which WA_DeleteOnClose does on closing, so
  // the next call builds a new one.
  static QPointer<QWidget> aberta;
  if (aberta) {
    aberta->raise();
    aberta->activateWindow();
    return aberta;
  }
  auto* janela = new QWidget(dono, Qt::Window);
  janela->setObjectName(QStringLiteral("TAjudaDaVisualizacao"));
  janela->setAttribute(Qt::WA_DeleteOnClose);
  janela->setWindowTitle(QStringLiteral("Ajuda - Visualizar"));
  janela->resize(900, 640);
  auto* coluna = new QVBoxLayout(janela);
  auto* texto = new QTextBrowser(janela);
  texto->setObjectName(QStringLiteral("mTexto"));
  texto->setOpenLinks(false);
  // The page as it is written: the markdown reader of this Qt drops text
  // around inline code, and the manual is plain enough to read as it stands.
  texto->setPlainText(PaginaDoManual());
  coluna->addWidget(texto);
  // A found paragraph comes back selected; moving the cursor to its start drops the selection. If
  // it is not found, the text stays at its top.
  if (texto->find(kParagrafoDaVisualizacao)) {
    QTextCursor cursor = texto->textCursor();
    cursor.setPosition(cursor.selectionStart());
    texto->setTextCursor(cursor);
    texto->ensureCursorVisible();
  }
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), janela);
  QObject::connect(esc, &QShortcut::activated, janela, &QWidget::close);
  janela->show();
  texto->setFocus();
  aberta = janela;
  return janela;
}
