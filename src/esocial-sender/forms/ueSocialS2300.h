#pragma once

// "S2300 Trablhadores Sem Vínculo": the starts of workers without a bond
// (directors, trainees, the self-employed), as the admissions' window.

#include "esocial-sender/forms/FormTrabalhadorDoEnvio.h"

class TeSocialS2300 : public TFormTrabalhadorDoEnvio {
  Q_OBJECT

 public:
  explicit TeSocialS2300(QWidget* parent = nullptr);
};
