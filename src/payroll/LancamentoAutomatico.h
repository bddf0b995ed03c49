#pragma once

#include <QDate>
#include <QString>

#include "foundation/Moeda.h"
#include "foundation/NumeroDecimal.h"

// The entry an automatic event (social security, income tax, family
// allowance) asks to be written: its event, part, date and figures. The
// entry takes the rest of its definition from the event and goes into the
// type when its amount is not 0; its INSS flag is "N" and it has no fixed
// base, so it never counts for the bases it came from.
struct TLancamentoAutomatico {
  int Codigo = 0;
  QString SubTipo;
  QDate Data;
  QString SufixoDaDescricao;  // after the event's description
  TNumeroDecimal Quantidade;
  TNumeroDecimal Taxa;
  Moeda Valor;
  Moeda Base;
  QString Faixa;
  QString Memoria;
  bool SemIRRF = false;  // IRRF flag "N" as well
};
