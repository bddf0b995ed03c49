#pragma once

#include "registers/forms/FormCadastro.h"

// "Cadastro de Sindicatos": the unions of the main database, opened with the
// company's registers.
class TCadastroSindicatos : public TFormCadastro {
  Q_OBJECT

 public:
  explicit TCadastroSindicatos(QWidget* parent = nullptr);

 protected:
  bool AbreTabelasDoModulo() override;
  TTabela* TabelaDoCadastro() override;
  TCursorDeDados* PesquisaDoCadastro() override;
};
