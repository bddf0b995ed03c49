#pragma once

#include "registers/forms/FormCadastro.h"

// "Cadastro de Usuarios": who may log in, at which level and with which
// configuration. Passwords are not shown here: each user sets his own with
// the password change.
class TCadastroUsuarios : public TFormCadastro {
  Q_OBJECT

 public:
  explicit TCadastroUsuarios(QWidget* parent = nullptr);

 protected:
  bool AbreTabelasDoModulo() override;
  TTabela* TabelaDoCadastro() override;
  TCursorDeDados* PesquisaDoCadastro() override;
};
