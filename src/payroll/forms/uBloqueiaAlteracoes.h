#pragma once

// "Bloqueia Alterações": the company's change lock, the day up to which the
// payroll's months are closed.

#include "foundation/forms/FormBase.h"

class QPushButton;
class TEditorDeData;

class TBloqueiaAlteracoes : public TFormBasico {
  Q_OBJECT

 public:
  explicit TBloqueiaAlteracoes(QWidget* parent = nullptr);

  TEditorDeData* mDataFinal;
  QPushButton* mBotaoOk;
  QPushButton* mBotaoCancela;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void Ok();
  bool m_aberta = false;
};
