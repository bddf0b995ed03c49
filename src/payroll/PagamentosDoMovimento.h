#pragma once

#include <functional>

#include "payroll/DadosDoMovimento.h"

class TTabelasDoMovimento;

// The payments of the movement (MOVTO4): one payment at a time on the
// one-row dataset, and the payments browse of a period.
class TPagamentosDoMovimento {
 public:
  // `naGravacao` runs a save in the caller's transaction or in one of its own.
  TPagamentosDoMovimento(TTabelasDoMovimento& tabelas, std::function<bool(const std::function<bool()>&)> naGravacao);

  bool NovoPagamento(TPagamentoDoMovimento& pagamento);
  // The stored payment `idMovto4` made the one GravaPagamento writes.
  bool AbrePagamento(qint32 idMovto4);
  bool GravaPagamento(const TPagamentoDoMovimento& pagamento);
  bool GravaStatusPagamento(const TPagamentoDoMovimento& pagamento);
  bool AbrePagamentosBrowse(const TPeriodo& periodo);

 private:
  TTabelasDoMovimento& m_tabelas;
  std::function<bool(const std::function<bool()>&)> m_naGravacao;
};
