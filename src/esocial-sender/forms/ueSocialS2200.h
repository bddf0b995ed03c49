#pragma once

// "S2200 Funcionários": the admissions waiting in the company's eSocial
// file, corrected page by page with their dependants and sent one by one.

#include "esocial-sender/forms/FormTrabalhadorDoEnvio.h"

class TeSocialS2200 : public TFormTrabalhadorDoEnvio {
  Q_OBJECT

 public:
  explicit TeSocialS2200(QWidget* parent = nullptr);
};
