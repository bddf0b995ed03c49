#pragma once

#include "registers/forms/FormCadastro.h"

class QPushButton;

// "&Cadastra Empresas": the list of client companies of the main database,
// where a new company is registered, by hand or from a CNPJ lookup.
class TCadastroEmpresas : public TFormCadastro {
  Q_OBJECT

 public:
  explicit TCadastroEmpresas(QWidget* parent = nullptr);

  // "Cadastra pelo CNPJ": the company being inserted is filled from the
  // lookup, saved and opened; otherwise nothing changes.
  void mBotaoCNPJClick();

  QPushButton* mBotaoCNPJ;

 protected:
  bool AbreTabelasDoModulo() override;
  TTabela* TabelaDoCadastro() override;
  TCursorDeDados* PesquisaDoCadastro() override;
};
