/*
 * Wraps two Dialogos() calls in functions, so Dialogos() is looked up at each question, not when
 * the function is handed over.
 */
#include "registers/forms/EscolhaNaTela.h"

#include "foundation/Dialogos.h"

TEscolheArquivo EscolhaNaTela() {
  return [](const QString& proposto, const QString& filtro) {
    return Dialogos().EscolheArquivo(TEscolhaDeArquivo::Abrir, proposto, filtro);
  };
}

TPedeTexto TextoNaTela() {
  return [](const QString& pergunta, const QString& padrao) {
    return Dialogos().CaixaDeEntrada(pergunta, pergunta, padrao);
  };
}
