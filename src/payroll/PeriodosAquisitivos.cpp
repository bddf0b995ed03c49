#include "payroll/PeriodosAquisitivos.h"

#include <algorithm>

#include "datamodules/UtilitariosDaEmpresa.h"
#include "foundation/DataZero.h"
#include "foundation/Datas.h"

QStringList ListaPeriodosAquisitivos(const QDate& referencia, const QDate& inicio) {
  const QDate ref = SemDataNula(referencia);
  QDate comeco = SemDataNula(inicio);
  // An empty reference is the zero date, before any start: nothing is due
  // (the count of years would take it as the working date).
  if (ref < comeco) return {};
  const int anos = std::max(AnosCompletos(comeco, ref, TRegraDeAnosCompletos::VesperaDoAniversario), 0);
  QStringList periodos;
  for (int i = 0; i < anos; ++i) {
    const QDate fim = std::min(ref.addDays(1), CalcProxAquisitivoFerias(comeco)).addDays(-1);
    periodos << DataDDMMAAAA(comeco) + QStringLiteral(" a ") + DataDDMMAAAA(fim);
    comeco = fim.addDays(1);
  }
  return periodos;
}

QDate FimDoPeriodoAquisitivo(const QString& periodo) {
  const qsizetype separador = periodo.indexOf(QStringLiteral(" a "));
  if (separador < 0) return DataZero();
  const QDate fim = QDate::fromString(periodo.mid(separador + 3).trimmed(), QStringLiteral("dd/MM/yyyy"));
  return fim.isValid() ? fim : DataZero();
}

QDate InicioDoPeriodoSeguinte(const QDate& fim) {
  const QDate seguinte = SemDataNula(fim).addDays(1);
  if (seguinte.month() == 2 && seguinte.day() == 29) return QDate(seguinte.year(), 3, 1);
  return seguinte;
}
