#include "foundation/forms/DialogosQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>

#include "foundation/forms/FormProgresso.h"
#include "foundation/forms/Mens1.h"
#include "foundation/forms/Quest1.h"

TDialogosQt::TDialogosQt() = default;
TDialogosQt::~TDialogosQt() = default;

namespace {

// A message or a question takes the keyboard for its length; then the field
// that was being typed in gets it back, in its window, so the keys that follow
// go on where they left off and not nowhere.
class TFocoDeVolta {
 public:
  TFocoDeVolta() : m_campo(QApplication::focusWidget()) {}
  ~TFocoDeVolta() {
    if (!m_campo || !m_campo->isVisible() || !m_campo->isEnabled()) return;
    if (QWidget* janela = m_campo->window()) janela->activateWindow();
    m_campo->setFocus(Qt::OtherFocusReason);
  }
  TFocoDeVolta(const TFocoDeVolta&) = delete;
  TFocoDeVolta& operator=(const TFocoDeVolta&) = delete;

 private:
  QPointer<QWidget> m_campo;
};

}  // namespace

// Every call owns a fresh form for the length of its modal loop.

void TDialogosQt::Aviso(const QString& texto) {
  TFocoDeVolta foco;
  TFormMensagem forma;
  forma.PreparaAviso(texto);
  QApplication::beep();
  forma.raise();
  forma.exec();
}

void TDialogosQt::MostraMensagem(const QString& texto) {
  TFocoDeVolta foco;
  TFormMensagem forma;
  forma.PreparaMostraMensagem(texto);
  QApplication::beep();
  forma.exec();
}

void TDialogosQt::MensagemLista(const QString& titulo, const QStringList& linhas) {
  TFocoDeVolta foco;
  TFormMensagem forma;
  forma.PreparaLista(titulo, linhas);
  QApplication::beep();
  forma.raise();
  forma.exec();
}

QString TDialogosQt::Pergunta(const QString& pergunta, const QString& padrao) {
  TFocoDeVolta foco;
  TFormPergunta forma;
  forma.PreparaPergunta(pergunta, padrao);
  forma.exec();
  return forma.RespostaDada();
}

void TDialogosQt::CursorOcupado(bool ocupado) {
  if (ocupado)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

QString FiltroDoDialogo(const QString& filtro) {
  // Descriptions and patterns alternate; the descriptions already show the patterns.
  const QStringList partes = filtro.split(QLatin1Char('|'));
  QStringList descricoes;
  for (int i = 0; i < partes.size(); i += 2)
    if (!partes.at(i).trimmed().isEmpty()) descricoes << partes.at(i);
  return descricoes.join(QStringLiteral(";;"));
}

namespace {

QString EscolheNoDialogo(TEscolhaDeArquivo escolha, const QString& titulo, const QString& proposto,
                         const QString& filtro, const QString& extensao) {
  TFocoDeVolta foco;
  QFileDialog dialogo(QApplication::activeWindow(), titulo, proposto, FiltroDoDialogo(filtro));
  dialogo.setAcceptMode(escolha == TEscolhaDeArquivo::Salvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialogo.setFileMode(escolha == TEscolhaDeArquivo::Salvar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!extensao.isEmpty()) dialogo.setDefaultSuffix(extensao);
  // A folder is where the dialog starts; only a file's name is offered.
  if (!proposto.isEmpty() && !QFileInfo(proposto).isDir()) dialogo.selectFile(proposto);
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return QString();
  return dialogo.selectedFiles().constFirst();
}

}  // namespace

QString TDialogosQt::EscolheArquivo(TEscolhaDeArquivo escolha, const QString& proposto, const QString& filtro) {
  return EscolheNoDialogo(escolha, QString(), proposto, filtro, QString());
}

QString TDialogosQt::EscolheArquivoParaAbrir(const QString& titulo, const QString& pasta, const QString& filtro,
                                             const QString& extensao) {
  return EscolheNoDialogo(TEscolhaDeArquivo::Abrir, titulo, pasta, filtro, extensao);
}

QString TDialogosQt::CaixaDeEntrada(const QString& titulo, const QString& pergunta, const QString& padrao) {
  return EntradaDeTexto(titulo, pergunta, padrao).value_or(padrao);
}

std::optional<QString> TDialogosQt::EntradaDeTexto(const QString& titulo, const QString& pergunta,
                                                   const QString& padrao) {
  TFocoDeVolta foco;
  bool ok = false;
  const QString texto =
      QInputDialog::getText(QApplication::activeWindow(), titulo, pergunta, QLineEdit::Normal, padrao, &ok);
  if (!ok) return std::nullopt;
  return texto;
}

void TDialogosQt::MostraEspera(const QString& texto) {
  if (texto.isEmpty()) {
    m_espera.reset();
    return;
  }
  if (!m_espera) {
    m_espera = std::make_unique<QLabel>();
    m_espera->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_espera->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_espera->setMargin(16);
    m_espera->setAlignment(Qt::AlignCenter);
  }
  m_espera->setText(texto);
  m_espera->adjustSize();
  if (const QScreen* tela = QGuiApplication::primaryScreen())
    m_espera->move(tela->availableGeometry().center() - m_espera->rect().center());
  m_espera->show();
  // Painted now: the wait that follows holds the event loop.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
TFormProgresso& TDialogosQt::MostraProgresso(const QString& titulo, const QString& passo, int atual, int total) {
  if (!m_progresso) m_progresso = std::make_unique<TFormProgresso>(QApplication::activeWindow());
  m_progresso->Mostra(titulo, passo, atual, total);
  if (!m_progresso->isVisible()) m_progresso->show();
  return *m_progresso;
}

void TDialogosQt::Progresso(const QString& titulo, const QString& passo, int atual, int total) {
  MostraProgresso(titulo, passo, atual, total);
  // The work runs on this thread: the window is drawn now or never. Clicks
  // and keys wait for the work's end.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool TDialogosQt::ProgressoInterrompivel(const QString& titulo, const QString& passo, int atual, int total) {
  TFormProgresso& janela = MostraProgresso(titulo, passo, atual, total);
  janela.OfereceCancela();
  // Here the window also takes the user's "Cancela"; being modal, it is the
  // only one that takes anything.
  QApplication::processEvents();
  return !janela.PediuParaParar();
}

void TDialogosQt::FimDoProgresso() { m_progresso.reset(); }
