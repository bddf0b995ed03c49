#pragma once

#include "registers/forms/FormCadastro.h"

// "Estados": the states of the main database.
class TCadastroEstados : public TFormCadastro {
  Q_OBJECT

 public:
  explicit TCadastroEstados(QWidget* parent = nullptr);

 protected:
  bool AbreTabelasDoModulo() override;
  TTabela* TabelaDoCadastro() override;
  TCursorDeDados* PesquisaDoCadastro() override;
  bool PainelComecaOculto() const override { return true; }
};
