#pragma once

#include <QDialog>

class QPlainTextEdit;

// The update-error box of the registers: the error text in a read-only area,
// OK as the only way out.
class TFormErroNosDados : public QDialog {
  Q_OBJECT

 public:
  TFormErroNosDados(const QString& titulo, const QString& texto, QWidget* pai = nullptr);

 private:
  QPlainTextEdit* m_mensagem;
};

// Makes the registers' refusals open this box (called once by the programs).
void InstalaFormErroNosDados();
