#include "payroll/FaixasDoMes.h"

#include "foundation/Valores.h"

namespace {

bool Fecha(const TFaixaDeImposto& faixa) { return EhSim(faixa.TetoFinal); }

}  // namespace

TFaixaDeImposto TFaixasDoMes::Localiza(const QString& tipo, const Moeda& base) const {
  const QString procurado = tipo.trimmed();
  for (const TFaixaDeImposto& faixa : m_faixas)
    if (faixa.Tipo.trimmed() == procurado && (faixa.Teto >= base || Fecha(faixa))) return faixa;
  return {};
}

std::vector<TFaixaDeImposto> TFaixasDoMes::Lista(const QString& tipo) const {
  std::vector<TFaixaDeImposto> lista(1);
  const QString procurado = tipo.trimmed();
  for (const TFaixaDeImposto& faixa : m_faixas) {
    if (faixa.Tipo.trimmed() != procurado) continue;
    lista.push_back(faixa);
    if (Fecha(faixa)) break;
  }
  return lista;
}
