#include "payroll/TipoMovto.h"

#include <algorithm>

TClssTipoMovto::TClssTipoMovto(TTipoMovimento codigo, std::function<QString()> parteEmTrabalho)
    : Codigo(codigo), m_parteEmTrabalho(std::move(parteEmTrabalho)) {
  Limpa();
}

void TClssTipoMovto::Limpa() {
  Lancamentos.clear();
  Indice = 0;
  SubTipo = Codigo == TTipoMovimento::Rescisao ? QStringLiteral("N") : TextoDoTipo(Codigo);
}

TClssLancamento& TClssTipoMovto::AdicionaLancamento(std::unique_ptr<TClssLancamento> lancamento) {
  if (!lancamento) lancamento = std::make_unique<TClssLancamento>();
  Indice = Quantidade();
  lancamento->Indice = Indice;
  lancamento->TrocaCerquilhaPelaQuantidade();
  if (lancamento->SUBTIPOMOVTO.isEmpty()) lancamento->SUBTIPOMOVTO = m_parteEmTrabalho ? m_parteEmTrabalho() : SubTipo;
  SomaNoTotal(*lancamento);
  Lancamentos.push_back(std::move(lancamento));
  return *Lancamentos.back();
}

void TClssTipoMovto::EliminaLancamento(int indice) {
  if (indice < 0 || indice >= Quantidade()) return;
  SubtraiDoTotal(Lancamento(indice));
  Lancamentos.erase(Lancamentos.begin() + indice);
  Indice = std::max(0, std::min(Indice, Quantidade() - 1));
}

void TClssTipoMovto::SomaNoTotal(const TClssLancamento& lancamento) {
  if (lancamento.TIPO == QLatin1String("S"))
    CalculoNormal.TotalSalario += lancamento.VALOR;
  else if (lancamento.TIPO == QLatin1String("P"))
    CalculoNormal.TotalProventos += lancamento.VALOR;
  else if (lancamento.TIPO == QLatin1String("D"))
    CalculoNormal.TotalDescontos += lancamento.VALOR.EhNegativo() ? -lancamento.VALOR : lancamento.VALOR;
}

void TClssTipoMovto::SubtraiDoTotal(const TClssLancamento& lancamento) {
  if (lancamento.TIPO == QLatin1String("S"))
    CalculoNormal.TotalSalario -= lancamento.VALOR;
  else if (lancamento.TIPO == QLatin1String("P"))
    CalculoNormal.TotalProventos -= lancamento.VALOR;
  else if (lancamento.TIPO == QLatin1String("D"))
    CalculoNormal.TotalDescontos -= lancamento.VALOR.EhNegativo() ? -lancamento.VALOR : lancamento.VALOR;
}
