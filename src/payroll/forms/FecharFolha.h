#pragma once

// "Lançar Fechar a Folha": the employees with a header in a competence, the
// way to the change lock, and the eSocial payment events of the month. It
// computes nothing itself.

#include <QString>

#include "foundation/forms/FormBase.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TmMaisNovoMeuBrowse;

class TFechamentoDaFolha : public TFormBasico {
  Q_OBJECT

 public:
  explicit TFechamentoDaFolha(QWidget* parent = nullptr);

  // The competence "AAAAMM" shown; the opener sets it, shows the form and
  // then calls MostraCompetencia.
  void DefineCompetencia(const QString& competencia);
  void MostraCompetencia();

  QLineEdit* mCompetencia;
  QLabel* mTitulo;
  TmMaisNovoMeuBrowse* mMeuBrowse1;
  QPushButton* mBotaoBloquear;
  QPushButton* Button1;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  bool m_aberta = false;
};

// What the movement menu's code 7 and the entry screen open: the form on
// `competencia`, shown.
void AbreFechamentoDaFolhaNaCompetencia(const QString& competencia);
