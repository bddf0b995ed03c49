#include "payroll/LancamentosLidos.h"

#include <algorithm>

#include "foundation/DataZero.h"
#include "payroll/ExecucaoDaFolha.h"
#include "payroll/TipoMovto.h"

namespace {

void DoMovimento(const TLancamentoDoMovimento& linha, const TEventosDaFolha& eventos, TClssLancamento& lancamento) {
  lancamento.IDMOVTO1 = linha.IDMOVTO1;
  lancamento.DATA = SemDataNula(linha.DATA);
  lancamento.SUBTIPOMOVTO = linha.SUBTIPOMOVTO;
  // The event's definition first; the row's own columns then replace it.
  if (const TClssCadEventos* evento = eventos.PorId(linha.IDEVENTO))
    lancamento.CarregaDoEvento(*evento);
  else
    lancamento.Evento.Encontrado = false;
  lancamento.DESCRICAO = linha.DESCRICAO;
  lancamento.TIPO = linha.TIPO;
  lancamento.COEFICIENTE = linha.COEFICIENTE;
  lancamento.VALORCOEFICIENTE = linha.VALORCOEFICIENTE;
  lancamento.QUANTIDADE = linha.QUANTIDADE;
  lancamento.TAXA = linha.TAXA;
  lancamento.VALOR = linha.VALOR;
  lancamento.BASECALC = linha.BASECALC;
  lancamento.FAIXA = linha.FAIXA;
  lancamento.IRRF = linha.IRRF;
  lancamento.INSS = linha.INSS;
  lancamento.FGTS = linha.FGTS;
  lancamento.SALFAMILIA = linha.SALFAMILIA;
  lancamento.RAIS = linha.RAIS;
  lancamento.CODFPAS = linha.CODFPAS;
  lancamento.FERIASTERC = linha.FERIASTERC;
  lancamento.E13NARESCI = linha.E13NARESCI;
  lancamento.COMOCALCULOU = linha.COMOCALCULOU;
}

}  // namespace

void CarregaLancamentosLidos(TClssTipoMovto& tipo, const std::vector<TLancamentoDoMovimento>& linhas,
                             const TEventosDaFolha& eventos) {
  const int indice = tipo.Indice;
  tipo.Limpa();
  for (const TLancamentoDoMovimento& linha : linhas) {
    // Added empty, as a new entry is, then filled: a stored description is
    // kept as it was written.
    DoMovimento(linha, eventos, tipo.AdicionaLancamento());
  }
  tipo.Indice = std::max(0, std::min(indice, tipo.Quantidade() - 1));
}
