#pragma once

// The frame of the small forms that change a stored value (the settings and
// the password change): header bar with its close button, a title and an
// explanation, the fields, "&Ok" and "&Cancela". Enter moves to the next
// field, as the office is used to; on a button it presses it.

#include "foundation/forms/FormBase.h"

class QFormLayout;
class QLabel;
class QPushButton;
class TmBarraVerdeSup;
class TmBotaoFechar;

class TFormDeAjustes : public TFormBasico {
  Q_OBJECT

 public:
  TFormDeAjustes(const QString& cabecalho, const QString& titulo, const QString& texto, QWidget* parent = nullptr);

  virtual void FormShow() {}
  virtual void mBotaoOkClick() = 0;
  void mBotaoCancelaClick() { close(); }
  void mBotaoFecharClick() { close(); }

  TmBarraVerdeSup* mBarraVerdeSup;
  TmBotaoFechar* mBotaoFechar;
  QLabel* Label1;  // the title
  QLabel* Label2;  // the explanation
  QPushButton* mBotaoOk;
  QPushButton* mBotaoCancela;

 protected:
  // Where the fields go, a caption on the left of each.
  QFormLayout* Campos() const { return m_campos; }
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  // Every field added before the first show moves on with Enter.
  void VigiaEnter(QWidget* campo);

 private:
  QFormLayout* m_campos;
  bool m_mostrado = false;
};
