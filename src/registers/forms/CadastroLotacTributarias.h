#pragma once

#include "registers/forms/FormCadastro.h"

// "Cadastro de Lotações Tributárias": the open company's tax allocations, their
// type chosen from the shipped allocation-type table; "Criar S-1020" makes
// their eSocial rows.
class TCadastroLotacTributarias : public TFormCadastro {
  Q_OBJECT

 public:
  explicit TCadastroLotacTributarias(QWidget* parent = nullptr);

  QPushButton* mBotaoCriarS1020;

 protected:
  QStringList ArquivosDeCodigos() const override;
  bool AbreTabelasDoModulo() override;
  TTabela* TabelaDoCadastro() override;
  TCursorDeDados* PesquisaDoCadastro() override;
  void PreencheEscolhas() override;
};
