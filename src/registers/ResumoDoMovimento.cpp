#include "registers/ResumoDoMovimento.h"

namespace {

std::function<QList<TLinhaDoResumo>(const QDate&)>& Fonte() {
  static std::function<QList<TLinhaDoResumo>(const QDate&)> fonte;
  return fonte;
}

}  // namespace

void DefineMostraResumoMovimentacoes(std::function<QList<TLinhaDoResumo>(const QDate& mes)> mostra) {
  Fonte() = std::move(mostra);
}

QList<TLinhaDoResumo> MostraResumoMovimentacoes(const QDate& mes) {
  return Fonte() ? Fonte()(mes) : QList<TLinhaDoResumo>{};
}
