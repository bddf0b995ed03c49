#include "payroll/FeriasItem.h"

#include "foundation/DataZero.h"

void TClssFeriasItem::Limpa() {
  AQUISITIVO_INI = DataZero();
  AQUISITIVO_FIM = DataZero();
  FALTAS = 0;
  DIASABONOPECUN = 0;
  DIASDIREITO = 0;
  DiasGozo = 0;
  AFASTAMENTO_INI = DataZero();
  AFASTAMENTO_FIM = DataZero();
  RETORNO = DataZero();
  FERIASDATAPGTO = DataZero();
  DataReferencia = DataZero();
}
