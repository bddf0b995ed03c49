/*
 * Keeps the one set of termination values and turns it into the name and value pairs a report
 * template receives. The pairs are built from the set at each call, so a list taken earlier does
 * not follow later changes.
 */
#include "reports/ValoresDaRescisao.h"

#include "reports/FormatosDoRelatorio.h"

// Created at the first call and handed out by reference, so what one caller writes the next one
// reads.
TValoresDaRescisao& ValoresDaRescisao() {
  static TValoresDaRescisao valores;
  return valores;
}

QList<QPair<QString, QVariant>> VariaveisDaRescisao() {
  const TValoresDaRescisao& v = ValoresDaRescisao();
  const QString vazio(QLatin1String(""));
  // The two net amounts are not stored but subtracted here: gross 1500 less deductions 200 gives
  // 1300, and a negative result is passed on as it is.
  return {
      {QStringLiteral("MemoProvent1"), v.MemoProvent1},
      {QStringLiteral("MemoProvent2"), v.MemoProvent2},
      {QStringLiteral("MemoDescont1"), v.MemoDescont1},
      {QStringLiteral("MemoDescont2"), v.MemoDescont2},
      {QStringLiteral("DescricaoProvent1"), vazio},
      {QStringLiteral("DescricaoDescont1"), vazio},
      {QStringLiteral("TotalProventos1"), TextoEmReais(v.TotalProventos)},
      {QStringLiteral("TotalDescontos1"), TextoEmReais(v.TotalDescontos)},
      {QStringLiteral("TotalRescisao1"), TextoEmReais(v.TotalProventos - v.TotalDescontos)},
      {QStringLiteral("mTotalRescisorioBruto"), TextoEmReais(v.TotalRescisorioBruto)},
      {QStringLiteral("mTotalDeducoes"), TextoEmReais(v.TotalDeducoes)},
      {QStringLiteral("mTotalRescisorioLiquido"), TextoEmReais(v.TotalRescisorioBruto - v.TotalDeducoes)},
      {QStringLiteral("mAvisoPrevioIdenizado"), TextoEmReais(v.AvisoPrevioIdenizado)},
      {QStringLiteral("mBaseFGTSMesAnterior"), TextoEmReais(v.BaseFGTSMesAnterior)},
      {QStringLiteral("mValorFGTSMesAnterior"), TextoEmReais(v.ValorFGTSMesAnterior)},
      {QStringLiteral("mSalarioMesAnterior"), TextoEmReais(v.SalarioMesAnterior)},
  };
}
