#include "foundation/Tela.h"

namespace {
QSize g_tela(1024, 768);
}

QSize TamanhoDaTela() { return g_tela; }
void DefineTamanhoDaTela(QSize tamanho) { g_tela = tamanho; }
