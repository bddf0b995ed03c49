#include "foundation/forms/DialogosQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

void TDialogosQt::Aviso(const QString& texto) {
  QApplication::beep();
  QMessageBox caixa(QMessageBox::Information, QStringLiteral("Aviso"), texto, QMessageBox::Ok);
  caixa.setWindowFlag(Qt::WindowStaysOnTopHint);
  caixa.exec();
}

void TDialogosQt::MostraMensagem(const QString& texto) {
  QMessageBox caixa(QMessageBox::Information, texto, texto, QMessageBox::Ok);
  caixa.exec();
}

void TDialogosQt::MensagemLista(const QString& titulo, const QStringList& linhas) {
  QApplication::beep();
  QMessageBox caixa(QMessageBox::Information, titulo, titulo, QMessageBox::Ok);
  caixa.setDetailedText(linhas.join(QLatin1Char('\n')));
  caixa.exec();
}

QString TDialogosQt::Pergunta(const QString& pergunta, const QString& padrao) {
  QMessageBox caixa(QMessageBox::Question, QStringLiteral("Atencão"), pergunta);
  QPushButton* sim = caixa.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
  QPushButton* nao = caixa.addButton(QStringLiteral("&Nao"), QMessageBox::NoRole);
  caixa.setDefaultButton(padrao == QLatin1String("S") ? sim : nao);
  caixa.setEscapeButton(padrao == QLatin1String("S") ? sim : nao);
  caixa.exec();
  if (caixa.clickedButton() == sim) return QStringLiteral("S");
  if (caixa.clickedButton() == nao) return QStringLiteral("N");
  return padrao;
}

void TDialogosQt::CursorOcupado(bool ocupado) {
  if (ocupado)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}
