#include "foundation/EntradaDoUsuario.h"

#include "foundation/Dialogos.h"

TEntradaDoUsuario EntradaDoUsuario() {
  return [](const QString& titulo, const QString& pergunta) {
    return Dialogos().EntradaDeTexto(titulo, pergunta, QString());
  };
}

TArquivoDoUsuario ArquivoDoUsuario() {
  return [](const QString& titulo, const QString& pasta, const QString& filtro, const QString& extensao) {
    return Dialogos().EscolheArquivoParaAbrir(titulo, pasta, filtro, extensao);
  };
}
