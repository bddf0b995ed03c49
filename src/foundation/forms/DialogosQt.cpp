#include "foundation/forms/DialogosQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>

#include "foundation/forms/Mens1.h"
#include "foundation/forms/Progresso.h"
#include "foundation/forms/Quest1.h"

// Every call owns a fresh form for the length of its modal loop.

TDialogosQt::TDialogosQt() = default;

TDialogosQt::~TDialogosQt() = default;

void TDialogosQt::Aviso(const QString& texto) {
  TFormMensagem forma;
  forma.PreparaAviso(texto);
  QApplication::beep();
  forma.raise();
  forma.exec();
}

void TDialogosQt::MostraMensagem(const QString& texto) {
  TFormMensagem forma;
  forma.PreparaMostraMensagem(texto);
  QApplication::beep();
  forma.exec();
}

void TDialogosQt::MensagemLista(const QString& titulo, const QStringList& linhas) {
  TFormMensagem forma;
  forma.PreparaLista(titulo, linhas);
  QApplication::beep();
  forma.raise();
  forma.exec();
}

QString TDialogosQt::Pergunta(const QString& pergunta, const QString& padrao) {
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

QString TDialogosQt::EscolheArquivo(TEscolhaDeArquivo escolha, const QString& proposto, const QString& filtro) {
  QFileDialog dialogo(QApplication::activeWindow(), QString(), proposto, FiltroDoDialogo(filtro));
  dialogo.setAcceptMode(escolha == TEscolhaDeArquivo::Salvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialogo.setFileMode(escolha == TEscolhaDeArquivo::Salvar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!proposto.isEmpty()) dialogo.selectFile(proposto);
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return QString();
  return dialogo.selectedFiles().constFirst();
}

QString TDialogosQt::CaixaDeEntrada(const QString& titulo, const QString& pergunta, const QString& padrao) {
  return EntradaDeTexto(titulo, pergunta, padrao).value_or(padrao);
}

std::optional<QString> TDialogosQt::EntradaDeTexto(const QString& titulo, const QString& pergunta,
                                                   const QString& padrao) {
  bool ok = false;
  const QString texto =
      QInputDialog::getText(QApplication::activeWindow(), titulo, pergunta, QLineEdit::Normal, padrao, &ok);
  if (!ok) return std::nullopt;
  return texto;
}

void TDialogosQt::IniciaProgresso(const QString& titulo, int total) {
  if (m_progressosAbertos++ > 0 && m_progresso) return;
  // Without a parent: the window outlives whatever window was active.
  m_progresso = std::make_unique<TFormProgresso>();
  m_progresso->Inicia(titulo, total);
}

bool TDialogosQt::PassoDoProgresso(int passo, const QString& texto) {
  if (!m_progresso) return true;
  // An inner work reports its steps, but its count is not the window's.
  if (m_progressosAbertos > 1) return !m_progresso->PediuParaParar();
  return m_progresso->Passo(passo, texto);
}

void TDialogosQt::TerminaProgresso() {
  if (m_progressosAbertos == 0 || --m_progressosAbertos > 0) return;
  m_progresso.reset();
}
