#include "foundation/forms/DialogosQt.h"

#include <QApplication>

#include "foundation/forms/Mens1.h"
#include "foundation/forms/Quest1.h"

// Every call owns a fresh form for the length of its modal loop.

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
