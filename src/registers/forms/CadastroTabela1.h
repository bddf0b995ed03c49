#pragma once

#include "registers/forms/FormCadastro.h"

// "Cadastro de Tabelas": the dated income-tax, social-security, FGTS and
// family-allowance bands, grouped by date and kind. Privileged users carry
// them between installations with "Exportar" and "Importar".
class TCadastroTabela1 : public TFormCadastro {
  Q_OBJECT

 public:
  explicit TCadastroTabela1(QWidget* parent = nullptr);

  void mBotaoExportarClick();
  void mBotaoImportarClick();
  // The band dataset entered insert state: DATA and TIPO appear, DATA focused.
  void SourceCadTabela1StateChange();

  QPushButton* mBotaoExportar;
  QPushButton* mBotaoImportar;

 protected:
  bool AbreTabelasDoModulo() override;
  TTabela* TabelaDoCadastro() override;
  TCursorDeDados* PesquisaDoCadastro() override;
  void AposAbrir() override;

 private:
  bool m_colunasDaInsercao = false;
};
