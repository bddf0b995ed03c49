#pragma once

#include <QString>

class TClssLancamento;
class TClssMovtoFuncionarioCtrl;

// The payroll names of an event formula (already in upper case) replaced by
// literal text of the worker's month, so the evaluator never sees a payroll
// name: numbers with "." and no blanks, dates as "dd/mm/yyyy" (only inside a
// "_NUMMESES(...)" call, where they are read as dates), "{code}" by the sum
// of that event's entries, "_SE", "_MAIOR", "_MENOR" and "_INTEIRO" by the
// evaluator's IF, Max, Min and Trunc.
//
// A date macro anywhere else fails with EExpression: "15/03/2019" would be
// read as 15 / 3 / 2019 without a word. A date of "_NUMMESES" that is no date
// and a "{code}" that is no integer fail with EErroDeConversao.
QString SubstituiMacrosDaFormula(TClssMovtoFuncionarioCtrl& ctrl, const TClssLancamento& lancamento,
                                 QString texto);

// The first "{code}" of the text replaced by the sum of that event's entries
// in the controller's current type.
QString SomaDoEventoNaFormula(TClssMovtoFuncionarioCtrl& ctrl, const QString& texto);
// The position (from 1) of the ")" closing the text's first "("; the length
// plus 1 when they never balance.
int FimDoPrimeiroParentese(const QString& texto);

// The code of a "{code}" reference: the whole text as an integer, blanks
// around it allowed; anything else fails with EErroDeConversao.
int CodigoDoEvento(const QString& texto);

inline const QString kDataForaDeNumMeses = QStringLiteral("Erro Na Formula: data fora de _NUMMESES");
