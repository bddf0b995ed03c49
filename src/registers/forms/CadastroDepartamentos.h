#pragma once

#include "registers/forms/FormCadastro.h"

// "Cadastro de Departamentos/Tomadores": the open company's departments, which also stand
// for contractors and work sites with a registration number of their own.
class TCadastroDepartamentos : public TFormCadastro {
  Q_OBJECT

 public:
  explicit TCadastroDepartamentos(QWidget* parent = nullptr);

 protected:
  bool AbreTabelasDoModulo() override;
  TTabela* TabelaDoCadastro() override;
  TCursorDeDados* PesquisaDoCadastro() override;
};
