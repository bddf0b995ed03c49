/*
 * Asks for a period, up to four absence events and an income limit, and prepares the income
 * statements from them. Calcular just reveals the panel with the events and the limit; the panel's
 * own button starts the printing through the base form. Prepara copies the controls into one
 * structure and leaves the selection to PreparaInformeRendimentos, and Termina clears the shared
 * data sets.
 */
#include "reports/forms/RelacaoInformRend.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "foundation/Globais.h"
#include "foundation/forms/EditorDeData.h"
#include "reports/ImpressaoDoInforme.h"
#include "reports/TabelasDosRelatorios.h"
#include "reports/uDMRelatorios.h"

TPreparaInformeRendimentos::TPreparaInformeRendimentos(QWidget* parent)
    : TFormularioDeRelatorio(QStringLiteral("TPreparaInformeRendimentos"), parent) {
  setWindowTitle(QStringLiteral("Prepara Informe de Rendimentos"));
  Label6->setText(QStringLiteral("Informe de Rendimentos"));
  Corpo()->addLayout(LinhaDoPeriodo(this, mDataInicial, mDataFinal, mBotaoCalcular));

  mPanelLancamento = new QGroupBox(QStringLiteral("Discriminativo das Verbas"), this);
  mPanelLancamento->setObjectName(QStringLiteral("mPanelLancamento"));
  auto* painel = new QFormLayout(mPanelLancamento);
  // Holds the addresses of the member pointers so the loop can fill them: i = 0 creates the combo
  // named "mEventoFaltas1" and stores it in mEventoFaltas1.
  QComboBox** eventos[] = {&mEventoFaltas1, &mEventoFaltas2, &mEventoFaltas3, &mEventoFaltas4};
  for (int i = 0; i < 4; ++i) {
    auto* evento = new QComboBox(mPanelLancamento);
    evento->setObjectName(QStringLiteral("mEventoFaltas%1").arg(i + 1));
    evento->setEditable(true);
    *eventos[i] = evento;
    painel->addRow(QStringLiteral("Evento Faltas %1:").arg(i + 1), evento);
  }
  mLimite = new QLineEdit(mPanelLancamento);
  mLimite->setObjectName(QStringLiteral("mLimite"));
  painel->addRow(QStringLiteral("Lista quem ganha acima de:"), mLimite);
  mBotaoImprime = new QPushButton(QStringLiteral("&Imprime/Arquivo"), mPanelLancamento);
  mBotaoImprime->setObjectName(QStringLiteral("mBotaoImprime"));
  painel->addRow(mBotaoImprime);
  mPanelLancamento->hide();
  Corpo()->addWidget(mPanelLancamento);

  // "&Calcular" opens the panel; printing is its "&Imprime/Arquivo".
  mBotaoOk->hide();
  ImprimePeloPainel(mBotaoImprime);
  connect(mBotaoCalcular, &QPushButton::clicked, this, &TPreparaInformeRendimentos::mBotaoCalcularClick);
}

bool TPreparaInformeRendimentos::AbreATabela() {
  // This range is fixed and independent of the dates on the form, which AposAbrirTabelas takes
  // from the year of DataAtual.
  return AbreTabelasDoRelatorio(TPeriodo{QDate(1997, 1, 1), QDate(1997, 12, 31)});
}

bool TPreparaInformeRendimentos::AposAbrirTabelas() {
  mDataInicial->DefineData(QDate(DataAtual.year(), 1, 1));
  mDataFinal->DefineData(QDate(DataAtual.year(), 12, 31));
  // Every worker with income in the year unless the office narrows it: a
  // small office's whole payroll is often below any higher default.
  mLimite->setText(QStringLiteral("0,00"));
  PreencheEventos({mEventoFaltas1, mEventoFaltas2, mEventoFaltas3, mEventoFaltas4});
  mDataInicial->setFocus();
  return true;
}

// Calculates nothing: it opens the panel, and show() comes first because a hidden widget cannot
// hold the focus.
void TPreparaInformeRendimentos::mBotaoCalcularClick() {
  mPanelLancamento->show();
  mEventoFaltas1->setFocus();
}

void TPreparaInformeRendimentos::mBotaoImprimeClick(bool desenha) { ImprimeDoPainel(desenha); }

TRelatorio* TPreparaInformeRendimentos::Prepara(bool) {
  TEscolhasDoInforme e;
  e.DataInicial = mDataInicial->Data();
  e.DataFinal = mDataFinal->Data();
  // Appends one entry per combo in field order, whether or not an event was chosen, so the
  // position still tells which combo it came from.
  for (const QComboBox* evento : {mEventoFaltas1, mEventoFaltas2, mEventoFaltas3, mEventoFaltas4})
    e.Faltas << CodigoEscolhido(*evento);
  // The limit goes on as the typed text, with no conversion here.
  e.Limite = mLimite->text();
  e.Modelo = ModeloEscolhido();
  return PreparaInformeRendimentos(DMRelatorios(), e);
}

void TPreparaInformeRendimentos::Termina() { DMRelatorios().LimpaDataSets(); }
