#include "payroll/CalculoDeMeses.h"

#include <algorithm>
#include <stdexcept>

#include "datamodules/UtilitariosDaEmpresa.h"
#include "foundation/Datas.h"

QStringList LinhasDoCalculoDeMeses(const QDate& inicio, const QDate& fim, bool testaQuinzena) {
  if (!inicio.isValid() || !fim.isValid() || fim < inicio) throw std::runtime_error(kDataFinalAnterior);
  const QString d = QStringLiteral("dd/MM/yyyy");
  QStringList linhas{QStringLiteral("Data Inicial: ") + inicio.toString(d), QStringLiteral("Data Final: ") + fim.toString(d),
                     QStringLiteral("Testa se trabalhou pelo menos 15 dias: ") +
                         (testaQuinzena ? QStringLiteral("S") : QStringLiteral("N")),
                     QString(), QStringLiteral("Nº de Dias Total: ") + QString::number(inicio.daysTo(fim) + 1),
                     QStringLiteral("Nº de Dias Primeiro Mês: ") +
                         QString::number(inicio.daysTo(std::min(fim, UltimoDiaDoMes(inicio))) + 1)};
  if (fim.year() != inicio.year() || fim.month() != inicio.month())
    linhas << QStringLiteral("Nº de Dias Último Mês: ") + QString::number(fim.day());
  linhas << QString()
         << QStringLiteral("Numero de Meses: ") +
                QString::number(ContaMesesAvos(testaQuinzena ? QStringLiteral("TESTAQUINZENA") : QString(), inicio, fim))
         << QString();
  return linhas;
}
