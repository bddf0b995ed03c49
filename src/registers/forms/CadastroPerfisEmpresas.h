#pragma once

#include "registers/forms/FormCadastro.h"

// "Perfis das Empresas": the tax profiles a company points to (regime, eSocial
// tax classification, legal nature, rates and collection codes).
class TCadastroPerfisEmpresas : public TFormCadastro {
  Q_OBJECT

 public:
  explicit TCadastroPerfisEmpresas(QWidget* parent = nullptr);

 protected:
  QStringList ArquivosDeCodigos() const override;
  bool AbreTabelasDoModulo() override;
  TTabela* TabelaDoCadastro() override;
  TCursorDeDados* PesquisaDoCadastro() override;
  void PreencheEscolhas() override;
  bool PainelComecaOculto() const override { return true; }
};
