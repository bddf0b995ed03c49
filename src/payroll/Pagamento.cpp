#include "payroll/Pagamento.h"

#include "foundation/DataZero.h"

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
