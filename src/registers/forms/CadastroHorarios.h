#pragma once

#include "registers/forms/FormCadastro.h"

// "Cadastro de Horarios": the open company's work schedules; "Criar S-1050"
// makes their eSocial rows.
class TCadastroHorarios : public TFormCadastro {
  Q_OBJECT

 public:
  explicit TCadastroHorarios(QWidget* parent = nullptr);

  QPushButton* mBotaoCriarS1050;

 protected:
  bool AbreTabelasDoModulo() override;
  TTabela* TabelaDoCadastro() override;
  TCursorDeDados* PesquisaDoCadastro() override;
};
