#include "shell/FormErroNosDados.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "datamodules/ErroNosDados.h"

TFormErroNosDados::TFormErroNosDados(const QString& titulo, const QString& texto, QWidget* pai)
    : QDialog(pai), m_mensagem(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("FormErroNosDados"));
  setWindowTitle(titulo);
  setModal(true);
  auto* rotulo = new QLabel(QStringLiteral("Mensagem de Erro:"), this);
  rotulo->setObjectName(QStringLiteral("LabelMensagem"));
  m_mensagem->setObjectName(QStringLiteral("mMensagem"));
  m_mensagem->setReadOnly(true);
  m_mensagem->setPlainText(texto);
  auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  botoes->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BtnOk"));
  connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(rotulo);
  layout->addWidget(m_mensagem);
  layout->addWidget(botoes);
  resize(460, 220);
}

void InstalaFormErroNosDados() {
  InstalaJanelaDeErroNosDados([](const QString& titulo, const QString& texto) {
    TFormErroNosDados janela(titulo, texto, QApplication::activeWindow());
    janela.exec();
  });
}
