#include "database/CorrecoesDeDados.h"

#include <map>

namespace {

std::map<TCorrecaoDeDados, TFuncaoDeCorrecao>& Correcoes() {
  static std::map<TCorrecaoDeDados, TFuncaoDeCorrecao> correcoes;
  return correcoes;
}

}  // namespace

void RegistraCorrecaoDeDados(TCorrecaoDeDados correcao, TFuncaoDeCorrecao funcao) {
  Correcoes()[correcao] = std::move(funcao);
}

bool CorrecaoRegistrada(TCorrecaoDeDados correcao) {
  const auto it = Correcoes().find(correcao);
  return it != Correcoes().end() && it->second;
}

TOperacao CorrecaoDeDados(TCorrecaoDeDados correcao, const QStringList& argumentos) {
  return Rotina([correcao, argumentos](TConexao&, const TContextoDoPasso& contexto) {
    if (!contexto.ComCorrecoes) return;
    const auto it = Correcoes().find(correcao);
    if (it != Correcoes().end() && it->second) it->second(contexto, argumentos);
  });
}
