/*
 * Gathers the choices for one dismissed worker's GRRF file and has it written. The base form
 * supplies the period, the worker and the field layout, and the constructor appends the tomador
 * option and the collection date to that layout. Prepara reads the controls, loads the worker into
 * the shared report data module, generates the file from there and clears the data sets.
 */
#include "reports/forms/RelacaoGRRF.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

#include "foundation/Textos.h"
#include "foundation/forms/EditorDeData.h"
#include "payroll/forms/ListaDeFuncionarios.h"
#include "reports/uDMRelatorios.h"

TPreparaRelacaoGRRF::TPreparaRelacaoGRRF(QWidget* parent)
    : TFormularioDoDesligado(QStringLiteral("TPreparaRelacaoGRRF"), QStringLiteral("GRRF Rescisório"), parent) {
  Label6->setText(QStringLiteral("Arquivo GRRF.RE do FGTS rescisório do funcionário desligado no período"));
  mUsaDeptoComoTomador = new QCheckBox(QStringLiteral("&Usa Departamento como Tomador de Serviço/Obra"), this);
  mUsaDeptoComoTomador->setObjectName(QStringLiteral("mUsaDeptoComoTomador"));
  Campos()->addRow(QString(), mUsaDeptoComoTomador);
  mDataRecolhimentoFGTS = new TEditorDeData(this);
  mDataRecolhimentoFGTS->setObjectName(QStringLiteral("mDataRecolhimentoFGTS"));
  mDataRecolhimentoFGTS->setToolTip(QStringLiteral("Deixe em branco para recolhimento no prazo"));
  // A null date starts the editor blank, which the tooltip gives as the choice for collection on
  // time.
  mDataRecolhimentoFGTS->DefineData(QDate());
  auto* rotulo = new QLabel(QStringLiteral("Data de &Recolhimento FGTS"), this);
  rotulo->setBuddy(mDataRecolhimentoFGTS);
  Campos()->addRow(rotulo, mDataRecolhimentoFGTS);
  // The writer takes no indicator: the date says it.
  mIndicadorRecolhimentoFGTS = new QComboBox(this);
  mIndicadorRecolhimentoFGTS->setObjectName(QStringLiteral("mIndicadorRecolhimentoFGTS"));
  mIndicadorRecolhimentoFGTS->addItems({QStringLiteral("1 No Prazo"), QStringLiteral("2 Em Atraso")});
  // Stays hidden, and Prepara does not read it.
  mIndicadorRecolhimentoFGTS->hide();
}

TRelatorio* TPreparaRelacaoGRRF::Prepara(bool) {
  TDMRelatorios& dm = DMRelatorios();
  const QString codigo = mFuncionarioInicial->Codigo();
  TDadosDaGRRF dados;
  dados.DataInicial = mDataInicial->Data();
  dados.DataFinal = mDataFinal->Data();
  // The period is the month of the final date: 15/03/2024 gives "03/2024", already seven
  // characters long.
  dados.Periodo = LPad(dados.DataFinal.toString(QStringLiteral("MM/yyyy")), 7);
  dados.DataRecolhimentoFGTS = mDataRecolhimentoFGTS->Data();
  dados.Tomador = mUsaDeptoComoTomador->isChecked();
  // The chosen code fills both worker arguments, so the query covers that one worker.
  dados.AvisoPrevio = dm.AvisoPrevioGRRF(codigo, codigo, dados.DataInicial, dados.DataFinal);
  dm.AbreFuncionariosGRRF(Competencia(), codigo, dados.DataInicial, dados.DataFinal, codigo);
  dm.GeraArquivoGRRF(dados);
  dm.LimpaDataSets();
  return nullptr;
}
