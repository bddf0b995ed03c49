#pragma once

#include "registers/forms/FormCadastro.h"

class QPushButton;

// "Grupos Contábeis": the open company's accounting groups, each a movement
// type, a formula of its value, the accounts to debit and to credit (reduced
// codes of the accounting product's chart) and the history. Grouped by the
// movement type; a group without its debit account, or with the account and
// no history, is written in red: the export would give it no useful line.
class TCadastroGruposContabeis : public TFormCadastro {
  Q_OBJECT

 public:
  explicit TCadastroGruposContabeis(QWidget* parent = nullptr);

  // "Exportar": every group into the company's export file.
  void mBotaoExportarClick();
  // "Importar": the groups of a file another company exported become new groups here.
  void mBotaoImportarClick();

  QPushButton* mBotaoExportar;
  QPushButton* mBotaoImportar;

 protected:
  bool AbreTabelasDoModulo() override;
  TTabela* TabelaDoCadastro() override;
  TCursorDeDados* PesquisaDoCadastro() override;
  void PreencheEscolhas() override;
};
