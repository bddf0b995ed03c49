#pragma once

#include "reports/forms/FormularioDoDesligado.h"

// "Prepara Arquivo Seguro Desemprego": one dismissed worker's requirement,
// written to Dados/SEFIPeGRRF/SeguroDesemp.SD.
class TPreparaSeguroDesemprego : public TFormularioDoDesligado {
  Q_OBJECT

 public:
  explicit TPreparaSeguroDesemprego(QWidget* parent = nullptr);

 protected:
  TRelatorio* Prepara(bool desenha) override;
};
