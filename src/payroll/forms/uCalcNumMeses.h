#pragma once

#include "foundation/forms/FormBase.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class TEditorDeData;

// "Calcula Numero de Meses Trabalhados": the days of a period and the months
// worked in it, with or without the fifteen-day rule (CalculoDeMeses). Each
// "&Calcular" appends its lines; "&Limpar" empties the memo.
class TFormCalcNumMeses : public TFormBasico {
  Q_OBJECT

 public:
  explicit TFormCalcNumMeses(QWidget* parent = nullptr);

  TEditorDeData* mDataInicial;
  TEditorDeData* mDataFinal;
  QCheckBox* mTestaQuinzena;
  QPlainTextEdit* Memo1;
  QPushButton* mBotaoCalcula;
  QPushButton* Button1;

  void mBotaoCalculaClick();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// The menu's "Cálculo do Número de Meses" (AbreCalculoNumMeses 1).
void RegistraCalculadoraDeMeses();
