#pragma once

#include "reports/forms/FormularioDoDesligado.h"

class QCheckBox;
class QComboBox;

// "GRRF Rescisório": the FGTS due on one worker's termination, written to
// Dados/SEFIPeGRRF/GRRF.RE.
class TPreparaRelacaoGRRF : public TFormularioDoDesligado {
  Q_OBJECT

 public:
  explicit TPreparaRelacaoGRRF(QWidget* parent = nullptr);

  QCheckBox* mUsaDeptoComoTomador;
  TEditorDeData* mDataRecolhimentoFGTS;
  QComboBox* mIndicadorRecolhimentoFGTS;

 protected:
  TRelatorio* Prepara(bool desenha) override;
};
