#include "payroll/DescontoSimplificado.h"

#include <iterator>

namespace {

struct TVigencia {
  int ano, mes;
  qint64 centavos;
};

// In force from the first day of the month given, until the next line.
constexpr TVigencia kVigencias[] = {
    {2023, 5, 52800},  // Lei 14.663/2023
    {2024, 2, 56480},  // Lei 14.848/2024
    {2025, 5, 60720},  // MP 1.294/2025
};

}  // namespace

std::optional<Moeda> DescontoSimplificadoEm(const QDate& dataFinal) {
  std::optional<Moeda> valor;
  for (const TVigencia& v : kVigencias)
    if (dataFinal >= QDate(v.ano, v.mes, 1)) valor = Moeda::DeCentavos(v.centavos);
  return valor;
}
