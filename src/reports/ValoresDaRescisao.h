#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include "foundation/Moeda.h"

// What the last termination calculation left: one set for the whole program,
// not per form, because every payroll printout hands it to its template
// (zero and empty before any calculation).
struct TValoresDaRescisao {
  QString MemoProvent1, MemoProvent2;  // per provent entry: code and description; its value
  QString MemoDescont1, MemoDescont2;  // per discount entry, with its reference; its value
  Moeda TotalProventos, TotalDescontos;        // of the entries
  Moeda TotalRescisorioBruto, TotalDeducoes;   // of the rubrics printed, set at OK
  Moeda AvisoPrevioIdenizado;                  // events 912 and 914
  Moeda BaseFGTSMesAnterior, ValorFGTSMesAnterior, SalarioMesAnterior;
  Moeda Faltas;  // quantities of events 800 and 828: rubric "050"
};

TValoresDaRescisao& ValoresDaRescisao();

// The termination variables, money as "R$ 1.234,56": "MemoProvent1" ...
// "mSalarioMesAnterior", with "DescricaoProvent1" and "DescricaoDescont1" empty.
QList<QPair<QString, QVariant>> VariaveisDaRescisao();
