#pragma once

#include "reports/forms/ListaEventos.h"

class TListagemDosDepartamentos : public TListagemDeCadastro {
  Q_OBJECT

 public:
  explicit TListagemDosDepartamentos(QWidget* parent = nullptr);
};
