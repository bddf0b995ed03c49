#pragma once

#include <QSize>

// Display settings of the user: only the font size of the own forms and grids.
class TClssConfiguracaoDoUsuario {
 public:
  explicit TClssConfiguracaoDoUsuario(QSize tela);

  int TamanhoDaFonte;
};
