#pragma once

#include "registers/forms/FormDeAjustes.h"

class QCheckBox;
class QSpinBox;

// "Configurações Gerais": the user's display settings, stored under his
// configuration name; the font size is the one read back and applied.
class TConfgDoPrograma : public TFormDeAjustes {
  Q_OBJECT

 public:
  explicit TConfgDoPrograma(QWidget* parent = nullptr);

  void FormShow() override;
  void mBotaoOkClick() override;
  // The hidden buttons "Aparencia 1", "Escolher Aparencia", "Aparencia Padrao".
  void Button1Click();
  void Button2Click();
  void mBotaoPadraoClick();

  // The text the font field stores: empty, not a number or below 6 give "10";
  // above the field's 16 gives 16.
  static QString TamanhoParaGravar(const QString& digitado);

  QSpinBox* mTamanhoDaFonte;
  QCheckBox* mMenuFlat;
  QCheckBox* mGradienteMenuAtivo;
  QCheckBox* mUsaCoresDoSistemaNoMenu;
  QCheckBox* mMenuAvancado98;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* mBotaoPadrao;
};

// Opens the registers the settings forms show; false (after "Nao Consegui
// Abrir os Arquivos") when they do not open.
bool AbreRegistrosDasConfiguracoes();
