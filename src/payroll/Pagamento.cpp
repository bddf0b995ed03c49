#include "payroll/Pagamento.h"

#include "foundation/DataZero.h"
#include "payroll/uDMMovimento.h"

void TClssPagamento::Limpa() {
  IDMOVTO4 = -1;
  IDMOVTO2 = -1;
  IDFUNCIONARIO = -1;
  CPFBENEF.clear();
  INFOPGTO_DTPGTO = DataZero();
  INFOPGTO_TPPGTO.clear();
  DETPGTOFL_PERREF.clear();
  DETPGTOFL_IDEDMDEV.clear();
  DETPGTOFL_VRLIQ = Moeda();
  ESOCIALSTATUS = QStringLiteral("1");
  ESOCIALDATASTATUS = QDateTime::currentDateTime();
}

namespace {

TPagamentoDoMovimento ParaMovimento(const TClssPagamento& p) {
  TPagamentoDoMovimento linha;
  linha.IDMOVTO4 = p.IDMOVTO4;
  linha.IDMOVTO2 = p.IDMOVTO2;
  linha.IDFUNCIONARIO = p.IDFUNCIONARIO;
  linha.CPFBENEF = p.CPFBENEF;
  linha.INFOPGTO_DTPGTO = p.INFOPGTO_DTPGTO;
  linha.INFOPGTO_TPPGTO = p.INFOPGTO_TPPGTO;
  linha.DETPGTOFL_PERREF = p.DETPGTOFL_PERREF;
  linha.DETPGTOFL_IDEDMDEV = p.DETPGTOFL_IDEDMDEV;
  linha.DETPGTOFL_VRLIQ = p.DETPGTOFL_VRLIQ;
  linha.ESOCIALSTATUS = p.ESOCIALSTATUS;
  linha.ESOCIALDATASTATUS = p.ESOCIALDATASTATUS;
  return linha;
}

}  // namespace

bool TClssPagamento::Insere(TDMMovimento& movimento) {
  TPagamentoDoMovimento linha = ParaMovimento(*this);
  if (!movimento.Pagamentos().NovoPagamento(linha)) return false;
  IDMOVTO4 = linha.IDMOVTO4;
  return true;
}

bool TClssPagamento::Grava(TDMMovimento& movimento) { return movimento.Pagamentos().GravaPagamento(ParaMovimento(*this)); }
