#pragma once

#include "registers/forms/FormDeAjustes.h"

class QLineEdit;

// "Altera Senha": the logged-in user replaces his own password. The new
// digest is written first; the program takes it as the current one only once
// it is stored.
class TAlteraSenhaUsuario : public TFormDeAjustes {
  Q_OBJECT

 public:
  explicit TAlteraSenhaUsuario(QWidget* parent = nullptr);

  // Opens the users' register; false (after its message) when it does not open.
  bool AbreATabela();
  void FormShow() override;
  void mBotaoOkClick() override;

  QLineEdit* mUsuario;
  QLineEdit* mSenhaAnterior;
  QLineEdit* mNovaSenha;
  QLineEdit* mSenhaConfirmacao;
};
