#include "foundation/ConfiguracaoDoUsuario.h"

TClssConfiguracaoDoUsuario::TClssConfiguracaoDoUsuario(QSize tela)
    : TamanhoDaFonte(tela.width() > 1200 && tela.height() > 720 ? 10 : 9) {}
