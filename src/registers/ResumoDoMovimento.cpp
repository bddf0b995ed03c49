#include "registers/ResumoDoMovimento.h"

#include "foundation/AvisoAoUsuario.h"

namespace {

std::function<QList<TLinhaDoResumo>(const QDate&, QString&)>& Fonte() {
  static std::function<QList<TLinhaDoResumo>(const QDate&, QString&)> fonte;
  return fonte;
}

}  // namespace

void DefineMostraResumoMovimentacoes(std::function<QList<TLinhaDoResumo>(const QDate& mes, QString& erro)> mostra) {
  Fonte() = std::move(mostra);
}

QList<TLinhaDoResumo> MostraResumoMovimentacoes(const QDate& mes) {
  if (!Fonte()) return {};
  QString erro;
  QList<TLinhaDoResumo> resumo = Fonte()(mes, erro);
  if (!erro.isEmpty()) AvisoAoUsuario(erro);
  return resumo;
}
