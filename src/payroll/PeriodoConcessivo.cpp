#include "payroll/PeriodoConcessivo.h"

#include "foundation/DataZero.h"

QDate FimDoPeriodoConcessivo(const QDate& inicioSeguinte) {
  return SemDataNula(inicioSeguinte).addMonths(12).addDays(-1);
}

bool FeriasEmDobro(const QDate& inicioSeguinte, const QDate& data) {
  return SemDataNula(data) > FimDoPeriodoConcessivo(inicioSeguinte);
}
