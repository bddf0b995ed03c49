#pragma once

#include "registers/forms/FormCadastro.h"

class QPushButton;

// "Cadastro de Participantes": the open company's customers, suppliers,
// health-plan operators, schools and internship agents, with their imports,
// export, proper-case rewrite and the CNPJ lookup of the current one.
class TCadastroParticipantes : public TFormCadastro {
  Q_OBJECT

 public:
  explicit TCadastroParticipantes(QWidget* parent = nullptr);

  void mBotaoMaiusculasClick();
  void mBotaoExportarClick();
  void mBotaoImportarClick();
  // The lookup window on the current participant's CNPJ (digits only); it
  // stays open on its own and nothing comes back into the participant.
  void mBotaoCNPJClick();

  QPushButton* mBotaoMaiusculas;
  QPushButton* mBotaoExportar;
  QPushButton* mBotaoImportar;
  QPushButton* mBotaoCNPJ;

 protected:
  bool AbreTabelasDoModulo() override;
  TTabela* TabelaDoCadastro() override;
  TCursorDeDados* PesquisaDoCadastro() override;
};
