#pragma once

#include "registers/forms/FormCadastro.h"

// "Perfis de Trabalhadores": templates a worker points to, with the salary
// unit, the exposure to harmful agents and the events of salary, transport
// voucher and the monthly ones.
class TCadastroPerfil1Funcionarios : public TFormCadastro {
  Q_OBJECT

 public:
  explicit TCadastroPerfil1Funcionarios(QWidget* parent = nullptr);

 protected:
  bool AbreTabelasDoModulo() override;
  TTabela* TabelaDoCadastro() override;
  TCursorDeDados* PesquisaDoCadastro() override;
  bool PainelComecaOculto() const override { return true; }
};
