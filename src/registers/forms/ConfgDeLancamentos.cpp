/*
 * Builds a small settings dialog on top of TFormDeAjustes and exchanges its values with the
 * company held in memory. FormShow reads the configuration, makes sure the registers are open and
 * fills the boxes from EmpresaAtual(). Ok writes the receipt option back to that same object and
 * closes the window.
 */
#include "registers/forms/ConfgDeLancamentos.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "datamodules/uDMPrincipal.h"
#include "registers/CadEmpresa.h"
#include "registers/forms/ConfgDoPrograma.h"

TConfgDeLancamentos::TConfgDeLancamentos(QWidget* parent)
    : TFormDeAjustes(QStringLiteral("Configurações"), QStringLiteral("Configurações de Lançamentos"),
                     QStringLiteral("Configurações dos lançamentos. Escolha o modelo e clique em Ok."), parent) {
  setObjectName(QStringLiteral("ConfgDeLancamentos"));
  // The boxes are children of the dialog, so Qt destroys them with it and no delete is needed.
  mCheckNomeDaEmpresaNoRecibo = new QCheckBox(QStringLiteral("Nome da Empresa no Recibo"), this);
  mCheckNomeDaEmpresaNoRecibo->setObjectName(QStringLiteral("mCheckNomeDaEmpresaNoRecibo"));
  mCheckCalcINSSIRRF = new QCheckBox(QStringLiteral("Calculo de INSS,IRRF,FGTS,S.Fam. Automatico"), this);
  mCheckCalcINSSIRRF->setObjectName(QStringLiteral("mCheckCalcINSSIRRF"));
  Campos()->addRow(mCheckNomeDaEmpresaNoRecibo);
  Campos()->addRow(mCheckCalcINSSIRRF);
  VigiaEnter(mCheckNomeDaEmpresaNoRecibo);
  VigiaEnter(mCheckCalcINSSIRRF);

  auto* grupo = new QGroupBox(QStringLiteral("Ao iniciar vá para..."), this);
  grupo->setObjectName(QStringLiteral("GroupBox1"));
  mRadioTelaPrincipal = new QRadioButton(QStringLiteral("Tela Principal"), grupo);
  mRadioTelaPrincipal->setObjectName(QStringLiteral("mRadioTelaPrincipal"));
  mRadioLancamentos = new QRadioButton(QStringLiteral("Lançamentos"), grupo);
  mRadioLancamentos->setObjectName(QStringLiteral("mRadioLancamentos"));
  auto* radios = new QVBoxLayout(grupo);
  radios->addWidget(mRadioTelaPrincipal);
  radios->addWidget(mRadioLancamentos);
  grupo->hide();
}

// The configuration is read before the boxes are filled, so that they start from the current
// company's values.
void TConfgDeLancamentos::FormShow() {
  DMPrincipal().LeConfiguracao();
  // If the registers cannot be opened the dialog closes at once; the return keeps the boxes from
  // being filled after that.
  if (!AbreRegistrosDasConfiguracoes()) {
    close();
    return;
  }
  mCheckNomeDaEmpresaNoRecibo->setChecked(EmpresaAtual().NomeDaEmpresaNoHolerite);
  mCheckCalcINSSIRRF->setChecked(EmpresaAtual().Perfil.CalculosAutomaticos);
}

// The receipt option changes at once for code that reads EmpresaAtual() afterwards.
void TConfgDeLancamentos::mBotaoOkClick() {
  // Kept in the open company only: its configuration row has no column for it.
  EmpresaAtual().NomeDaEmpresaNoHolerite = mCheckNomeDaEmpresaNoRecibo->isChecked();
  close();
}
