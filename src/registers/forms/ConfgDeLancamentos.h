#pragma once

#include "registers/forms/FormDeAjustes.h"

class QCheckBox;
class QRadioButton;

// "Configurações de Lançamentos": whether the open company's payslips print
// its name (kept in the open company until it is opened again) and, shown only,
// whether its tax profile computes INSS, IRRF, FGTS and family allowance.
class TConfgDeLancamentos : public TFormDeAjustes {
  Q_OBJECT

 public:
  explicit TConfgDeLancamentos(QWidget* parent = nullptr);

  void FormShow() override;
  void mBotaoOkClick() override;

  QCheckBox* mCheckNomeDaEmpresaNoRecibo;
  QCheckBox* mCheckCalcINSSIRRF;
  QRadioButton* mRadioTelaPrincipal;
  QRadioButton* mRadioLancamentos;
};
