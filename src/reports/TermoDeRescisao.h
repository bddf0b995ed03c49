#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "foundation/Moeda.h"
#include "foundation/NumeroDecimal.h"

class TClssLancamento;
class TDMRelatorios;

// A rubric code as the form compares it, as text ("050" < "100" < "112.1"):
// older rubric files and events wrote "50", which would sort among the
// deductions, so fewer than three digits before the "." are zero-padded.
QString CodigoDaRubrica(const QString& codigo);

// The rubric's description with its "###" filled, each replacement taking
// the first one still there: "050" the days and the absences ("000"), "053"
// to "056" quantity and rate, "063"/"065"/"069"/"103" the quantity, "064"
// "AAAA" and the quantity, "066" the entry's description, "095" and "115"
// the entry's description appended. Any other code: unchanged.
QString CompletaDescricaoRubrica(const QString& codigo, const QString& descricao, const TNumeroDecimal& taxa,
                                 const TNumeroDecimal& quantidade, const QString& descricaoDoLancamento,
                                 const TNumeroDecimal& faltas);

// How a discount shows its quantity on the memo: hours, days, a rate, or the
// children of the family allowance (event 924).
QString ReferenciaDoLancamento(const TClssLancamento& lancamento);

// One row of the termination form's rubric grid.
struct TRubricaDaRescisao {
  QString CODIGO;
  QString Descricao;  // the code, a blank and the description, placeholders filled
  Moeda Valor;
  QString TipoProvDescontos;  // "Proventos", "(+)Proventos" or "Descontos"
};

// The termination form's rubric table: the worker's termination entries of
// the month gathered into the rubrics of the public termination form, with
// the previous month's salary and FGTS. What it computes beyond the grid
// (memos, totals, notice, previous month) goes to the program-wide values
// every payroll printout passes (ValoresDaRescisao).
class TTermoDeRescisao {
 public:
  // Rows in code order; the form edits Valor.
  std::vector<TRubricaDaRescisao> TabelaAuxRescisao;

  // "&Calcular": the rubric file, the previous month and the termination
  // month of the first worker. False, after a message, when the worker or a
  // month cannot be read (the program's values are then as reset).
  bool CalculaTermoRescisao(const QString& primeiro, const QString& ultimo, const QDate& dataInicial);

  // A value typed in the grid; false for a code the grid does not have.
  bool DefineValor(const QString& codigo, const Moeda& valor);

  // At OK: the rubrics printed ("Imprime Eventos Zerados" adds the zero ones
  // of the public form's table) into "frDBDataSetAuxRescisaoProventos" and
  // "frDBDataSetAuxRescisaoDescontos", and the gross and deduction totals.
  void MontaProventosDescontos(TDMRelatorios& dm, bool imprimeZerados) const;

  // Whether a zero rubric still prints with "Imprime Eventos Zerados".
  static bool ImprimeQuandoZerada(const QString& codigo);

 private:
  TRubricaDaRescisao& Rubrica(const QString& codigo, const QString& descricaoDoEvento);
  bool LeRubricas();
};
