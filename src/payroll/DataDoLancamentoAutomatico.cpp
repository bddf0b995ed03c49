#include "payroll/DataDoLancamentoAutomatico.h"

#include "payroll/Competencia.h"

QDate DataDoLancamentoAutomatico(const TClssCompetencia& competencia, const QDate& desligamento) {
  if (!desligamento.isValid() || desligamento.year() < 1901) return competencia.FimEfetivo;
  if (competencia.DataFinal > desligamento) return desligamento;
  return competencia.FimEfetivo;
}
