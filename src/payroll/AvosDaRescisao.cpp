#include "payroll/AvosDaRescisao.h"

#include <algorithm>

#include "app/UtilitariosDaEmpresa.h"
#include "foundation/DataZero.h"
#include "foundation/Datas.h"

namespace AvosDaRescisao {

namespace {

const QString kTestaQuinzena = QStringLiteral("TESTAQUINZENA");

QString D(const QDate& data) { return DataDDMMAAAA(data); }
QString N(qint64 numero) { return QString::number(numero); }

// The day of `origemDoDia` in the month of `mes`, held to that month's end.
QDate DiaNoMes(const QDate& origemDoDia, const QDate& mes) {
  return DataNoMes(QStringLiteral("SE_MAIOR_USA_FIM_DO_MES"), origemDoDia, mes);
}

}  // namespace

int ContaAvos13Proporcional(const QDate& admissao, const QDate& desligamento, QStringList& linhas) {
  const QDate t = SemDataNula(desligamento);
  const QDate adm = SemDataNula(admissao);
  linhas << QStringLiteral("13° SALARIO");
  const QDate primeiroDoAno(t.year(), 1, 1);
  const QDate inicio = primeiroDoAno > adm ? primeiroDoAno : adm;
  const int avos = ContaMesesAvos(QStringLiteral("13SALARIO"), inicio, t);
  linhas << QStringLiteral("13° Proporcional de ") + D(inicio) + QStringLiteral(" a ") + D(t) + QStringLiteral(" - ") +
                N(avos) + QStringLiteral(" avo(s)");
  return avos;
}

int ContaAvos13Indenizado(const QDate& admissao, const QDate& desligamento, const QDate& fimProjetado,
                          int diasDeAviso, QStringList& linhas) {
  const QDate t = SemDataNula(desligamento);
  const QDate p = SemDataNula(fimProjetado);
  linhas << QStringLiteral("13° INDENIZADO");
  const QDate s = std::max(PrimeiroDiaDoMes(t), SemDataNula(admissao));
  // Fewer than 15 days in the termination month earn no proportional avo of
  // it, so the projected notice may still complete that month.
  const QDate inicio = s.daysTo(t) + 1 < 15 ? s : std::min(PrimeiroDiaDoProximoMes(t), p);
  if (diasDeAviso <= 0) return 0;
  const int avos = std::max(ContaMesesAvos(kTestaQuinzena, inicio, p), 0);
  linhas << QStringLiteral("13° Indenizado: de ") + D(inicio) + QStringLiteral(" a ") + D(p) + QStringLiteral(" - ") +
                N(avos) + QStringLiteral(" avo(s)");
  return avos;
}

int ContaAvosFeriasProporcionais(const QDate& inicio, const QDate& desligamento, QStringList& linhas) {
  const QDate comeco = SemDataNula(inicio);
  const QDate t = SemDataNula(desligamento);
  int avos = 0;
  QDate ultimoPasso = comeco;  // the last month boundary reached
  for (int meses = 1;; ++meses) {
    const QDate passo = DiaNoMes(comeco, comeco.addMonths(meses));
    if (passo < t) {
      ++avos;
      ultimoPasso = passo;
      continue;
    }
    if (avos > 0 && (passo == t || passo == t.addDays(1))) {
      ++avos;
      ultimoPasso = passo;
    }
    break;
  }
  if (avos > 0)
    linhas << QStringLiteral("Ferias Proporcionais de ") + D(comeco) + QStringLiteral(" a ") +
                  D(std::max(comeco, ultimoPasso.addDays(-1))) + QStringLiteral(" - ") + N(avos) +
                  QStringLiteral(" avo(s)");
  if (t >= ultimoPasso) {
    const qint64 dias = ultimoPasso.daysTo(t) + 1;
    linhas << QStringLiteral("Ferias Proporcionais de ") + D(ultimoPasso) + QStringLiteral(" a ") + D(t) +
                  QStringLiteral(" - ") + N(dias) + QStringLiteral(" dia(s)");
    // A fraction of more than 14 days is one more avo (CLT art. 146 sole
    // paragraph), however the calendar months split it.
    if (dias > 14) {
      ++avos;
      linhas << QStringLiteral("Tem direito a mais um avo porporcional por ") + N(dias) +
                    QStringLiteral(" dias trabalhados.");
    }
  }
  return avos;
}

int ContaAvosFeriasIndenizadas(const QDate& aquisitivo, const QDate& desligamento, const QDate& fimProjetado,
                               QStringList& linhas) {
  const QDate aq = SemDataNula(aquisitivo);
  const QDate t = SemDataNula(desligamento);
  const QDate p = SemDataNula(fimProjetado);
  linhas << QStringLiteral("FERIAS INDENIZADAS");
  const QDate b = DiaNoMes(aq, t);
  const QDate inicio = t >= b && ContaMesesAvos(kTestaQuinzena, b, t) >= 1 ? DiaNoMes(aq, b.addMonths(1)) : b;
  const QDate fim = std::max(DiaNoMes(aq, p).addDays(-1), inicio);
  const int avos = ContaMesesAvos(kTestaQuinzena, inicio, fim);
  linhas << QStringLiteral("Ferias Indenizadas: de ") + D(inicio) + QStringLiteral(" a ") + D(fim) +
                QStringLiteral(" - ") + N(avos) + QStringLiteral(" avo(s)");
  const QDate residuoInicio = fim.addDays(1);
  const qint64 dias = std::max<qint64>(residuoInicio.daysTo(p) + 1, 0);
  const int residuo = ContaMesesAvos(kTestaQuinzena, residuoInicio, p);
  linhas << QStringLiteral("Ferias Residuais Indenizadas: de ") + D(residuoInicio) + QStringLiteral(" a ") + D(p) +
                QStringLiteral(" - ") + N(dias) + QStringLiteral(" dias") + QStringLiteral(" - ") + N(residuo) +
                QStringLiteral(" avo(s)");
  return avos + residuo;
}

}  // namespace AvosDaRescisao
