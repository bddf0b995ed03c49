#pragma once

// "Pagamento da Folha": the payments of the working month (MOVTO4 rows whose
// payment date lies in it), grouped by the movement they pay, with their sums;
// their generation from the month's payroll, one payment date for the normal
// payroll's rows, and the eSocial payment events of the month.

#include "foundation/forms/FormBase.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TmMaisNovoMeuBrowse;

class TPgtoDaFolha : public TFormBasico {
  Q_OBJECT

 public:
  explicit TPgtoDaFolha(QWidget* parent = nullptr);

  // The payments of the working month.
  void MostraPagamentos();
  void GeraPagamentos();
  void PreencheAMesmaData();
  // The month arrows: the working date moves to the last day of the month before or after.
  void MudaMes(int meses);

  QLineEdit* mCompetencia;
  QLabel* mTitulo;
  QToolButton* mBotaoMesAnterior;
  QToolButton* mBotaoMesSeguinte;
  QPushButton* mBotaoGeraPagamentos;
  QPushButton* mBotaoMesmaData;
  QPushButton* mBotaoS1210;
  QComboBox* mMesPgtoDaFolha;
  TmMaisNovoMeuBrowse* mMeuBrowse1;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  bool m_aberta = false;
};
