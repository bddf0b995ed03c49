#pragma once

#include "registers/forms/FormCadastro.h"

// "Cadastro de Software Houses": kept in the main database; opened with the
// company's registers, as the eSocial events that name it belong to a company.
class TCadastroSoftHouse : public TFormCadastro {
  Q_OBJECT

 public:
  explicit TCadastroSoftHouse(QWidget* parent = nullptr);

 protected:
  bool AbreTabelasDoModulo() override;
  TTabela* TabelaDoCadastro() override;
  TCursorDeDados* PesquisaDoCadastro() override;
};
