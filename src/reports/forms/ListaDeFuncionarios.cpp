#include "reports/forms/ListaDeFuncionarios.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "datamodules/uDMEmpresa.h"
#include "database/Conexao.h"
#include "foundation/forms/EditorDeData.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/uDMMovimento.h"
#include "reports/TabelasDosRelatorios.h"

TPeriodoEFaixa TPeriodoEFaixa::Cria(QWidget* dono, QFormLayout* formulario, const QString& rotuloDoPeriodo) {
  TPeriodoEFaixa c;
  auto* periodo = new QHBoxLayout;
  c.DataInicial = new TEditorDeData(dono);
  c.DataInicial->setObjectName(QStringLiteral("mDataInicial"));
  c.DataFinal = new TEditorDeData(dono);
  c.DataFinal->setObjectName(QStringLiteral("mDataFinal"));
  periodo->addWidget(c.DataInicial);
  periodo->addWidget(new QLabel(QStringLiteral("a"), dono));
  periodo->addWidget(c.DataFinal);
  periodo->addStretch();
  auto* rotulo = new QLabel(rotuloDoPeriodo, dono);
  rotulo->setBuddy(c.DataInicial);
  formulario->addRow(rotulo, periodo);

  auto* faixa = new QHBoxLayout;
  c.FuncionarioInicial = new TListaDeFuncionarios(QStringLiteral("mFuncionarioInicial"), dono);
  c.LabelDataA = new QLabel(QStringLiteral("a"), dono);
  c.LabelDataA->setObjectName(QStringLiteral("LabelDataA"));
  c.FuncionarioFinal = new TListaDeFuncionarios(QStringLiteral("mFuncionarioFinal"), dono);
  faixa->addWidget(c.FuncionarioInicial);
  faixa->addWidget(c.LabelDataA);
  faixa->addWidget(c.FuncionarioFinal);
  faixa->addStretch();
  auto* rotuloDaFaixa = new QLabel(QStringLiteral("&Funcionários"), dono);
  rotuloDaFaixa->setBuddy(c.FuncionarioInicial);
  formulario->addRow(rotuloDaFaixa, faixa);

  c.LabelDepartamento = new QLabel(QStringLiteral("De&partamento"), dono);
  c.LabelDepartamento->setObjectName(QStringLiteral("mLabelDepartamento"));
  c.Departamento = new QComboBox(dono);
  c.Departamento->setObjectName(QStringLiteral("mDepartamento"));
  c.Departamento->setEditable(true);
  c.LabelDepartamento->setBuddy(c.Departamento);
  formulario->addRow(c.LabelDepartamento, c.Departamento);
  return c;
}

void TPeriodoEFaixa::AbreNoMes(const QDate& data, bool departamentos) const {
  LabelDepartamento->setVisible(departamentos);
  Departamento->setVisible(departamentos);
  if (departamentos) {
    Departamento->clear();
    Departamento->addItem(QString());
    TConsulta q = DMDaEmpresa().ConnectionDaEmpresa().Executa(
        QStringLiteral("SELECT CODIGO, NOME FROM DEPARTAMENTOS ORDER BY CODIGO"));
    while (q.next())
      Departamento->addItem(q.value(0).toString().trimmed() + QStringLiteral(" - ") + q.value(1).toString().trimmed(),
                            q.value(0).toString().trimmed());
  }
  const TPeriodo mes = MesDe(data);
  DataInicial->DefineData(mes.DataInicial);
  DataFinal->DefineData(mes.DataFinal);
  CarregaFaixa(false);
}

void TPeriodoEFaixa::CarregaFaixa(bool guardaDigitados) const {
  const QString primeiro = FuncionarioInicial->Codigo();
  const QString ultimo = FuncionarioFinal->Codigo();
  const QPair<QString, QString> faixa =
      ExisteDMMovimento() ? DMMovimento().Funcionarios().FaixaDoBrowse() : QPair<QString, QString>();
  FuncionarioInicial->Carrega();
  FuncionarioFinal->Carrega();
  FuncionarioInicial->DefineCodigo(guardaDigitados ? primeiro : faixa.first);
  FuncionarioFinal->DefineCodigo(guardaDigitados ? ultimo : faixa.second);
}

QString TPeriodoEFaixa::DepartamentoEscolhido() const {
  const int indice = Departamento->findText(Departamento->currentText());
  return indice >= 0 ? Departamento->itemData(indice).toString() : Departamento->currentText();
}
