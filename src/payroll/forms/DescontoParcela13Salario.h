#pragma once

// "Desconto 1ª Parcela13º Salário": the first instalment of the 13th salary
// paid during the year discounted in the chosen month for a range of workers.
// The history keeps the lines of every run until the window closes.

#include "foundation/forms/FormBase.h"
#include "payroll/RepeticaoDesc1Parcela13Sal.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TEditorDeData;
class TListaDeFuncionarios;

class TDescontoParcela13Sal : public TFormBasico {
  Q_OBJECT

 public:
  explicit TDescontoParcela13Sal(QWidget* parent = nullptr);

  TEditorDeData* mData1Parcela;
  TEditorDeData* mDataALancar;
  TListaDeFuncionarios* mFuncionarioInicial;
  TListaDeFuncionarios* mFuncionarioFinal;
  QLineEdit* mEvento1aParcela13;
  QLineEdit* mEventoDesconto1aparcela;
  QLineEdit* mQuantFeriados;
  QCheckBox* mMostraFuncionarios;
  QPlainTextEdit* Memo1;
  QPushButton* mBotaoOk;
  QPushButton* mBotaoCancela;

  TRepeticaoDesc1Parcela13Sal Desconto;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void Ok();
  bool m_aberta = false;
};
