#pragma once

#include "foundation/forms/FormBase.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TmMaisNovoMeuBrowse;

// "Lançar Vale Transporte": the two itineraries and the vouchers of the month
// of each employee who takes them, one by one in the grid or the same number
// for everybody ("Gerar Mesma Quantidade", ValesTransporte).
class TLancarValeTransporte : public TFormBasico {
  Q_OBJECT

 public:
  explicit TLancarValeTransporte(QWidget* parent = nullptr);

  // The competence "AAAAMM" into mCompetencia (the title follows), then the
  // vouchers browse of that competence and the working date's month.
  void DefineCompetencia(const QString& competencia);
  void MostraCompetencia();
  void mGeraQuantidadeClick();

  QLineEdit* mCompetencia;
  QLabel* mLabelTitulo;
  TmMaisNovoMeuBrowse* cxGrid1;
  QPushButton* mGeraQuantidade;
};

// The menu's (AbreMovimento 4, on the working month) and the entry screen's
// openers.
void RegistraValeTransporte();
