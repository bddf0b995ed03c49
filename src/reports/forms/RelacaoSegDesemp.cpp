/*
 * Writes the unemployment insurance file for the one dismissed worker chosen on the base form.
 * Prepara loads that worker's data for the period into the shared report data module, generates
 * the file and clears the data sets.
 */
#include "reports/forms/RelacaoSegDesemp.h"

#include <QLabel>

#include "foundation/forms/EditorDeData.h"
#include "payroll/forms/ListaDeFuncionarios.h"
#include "reports/uDMRelatorios.h"

TPreparaSeguroDesemprego::TPreparaSeguroDesemprego(QWidget* parent)
    : TFormularioDoDesligado(QStringLiteral("TPreparaSeguroDesemprego"), QStringLiteral("Seguro Desemprego"), parent) {
  Label6->setText(QStringLiteral("Arquivo SeguroDesemp.SD do funcionário desligado no período, com os três últimos salários"));
}

TRelatorio* TPreparaSeguroDesemprego::Prepara(bool) {
  TDMRelatorios& dm = DMRelatorios();
  const QString codigo = mFuncionarioInicial->Codigo();
  dm.SelecionaDadosSeguroDesemprego(Competencia(), codigo, mDataInicial->Data(), mDataFinal->Data(), codigo);
  dm.GeraArquivoSeguroDesemprego();
  dm.LimpaDataSets();
  // There is nothing to print: the file is the whole result.
  return nullptr;
}
