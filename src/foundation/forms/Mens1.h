#pragma once

#include <QDialog>
#include <QStringList>

#include "foundation/forms/Ancoras.h"

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

// The message window behind Mensagem, Aviso, MensagemLista and MostraMensagem.
// Each routine prepares a fresh form with one of the Prepara... calls and shows
// it modally; F10 or a click on the calculator picture opens the calculator.
class TFormMensagem : public QDialog {
  Q_OBJECT

 public:
  // The form as laid out; its minimum size.
  static constexpr int kLargura = 497;
  static constexpr int kAltura = 300;
  // Height of the title bar and borders the laid-out height includes.
  static constexpr int kMolduraVertical = 32;

  explicit TFormMensagem(QWidget* pai = nullptr);

  void PreparaAviso(const QString& texto);
  void PreparaLista(const QString& titulo, const QStringList& linhas);
  void PreparaMostraMensagem(const QString& texto);

  // Lines the body shows at its current width, wrapped lines included.
  int LinhasDoCorpo() const;

  QLabel* mFrase;
  QLabel* Imagem;
  QLabel* ImageCalculadora;
  QFrame* Shape1;
  QTextEdit* mMensagem;
  QPushButton* BtnOk;

 protected:
  void showEvent(QShowEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  int LarguraDaFrase() const;
  void Dimensiona(int largura, int altura);
  void CentralizaNaTela();
  void CorpoEmDozePontosSeCurto();
  bool TeclaDaCalculadora(QEvent* evento);

  TAncoras m_ancoras;
};
