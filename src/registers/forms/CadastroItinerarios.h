#pragma once

#include "registers/forms/FormCadastro.h"

// "Cadastro de Itinerarios": the transport-voucher routes and their fares.
class TCadastroItinerarios : public TFormCadastro {
  Q_OBJECT

 public:
  explicit TCadastroItinerarios(QWidget* parent = nullptr);

 protected:
  bool AbreTabelasDoModulo() override;
  TTabela* TabelaDoCadastro() override;
  TCursorDeDados* PesquisaDoCadastro() override;
};
