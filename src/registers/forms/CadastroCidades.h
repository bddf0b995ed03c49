#pragma once

#include "registers/forms/FormCadastro.h"

// "Cidades": the main database's cities, each with its state chosen from the
// states register.
class TCadastroCidades : public TFormCadastro {
  Q_OBJECT

 public:
  explicit TCadastroCidades(QWidget* parent = nullptr);

 protected:
  bool AbreTabelasDoModulo() override;
  TTabela* TabelaDoCadastro() override;
  TCursorDeDados* PesquisaDoCadastro() override;
  bool PainelComecaOculto() const override { return true; }
};
