#include "reports/forms/ListaFuncionarios.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "app/uDMEmpresa.h"
#include "database/Conexao.h"
#include "foundation/Globais.h"
#include "foundation/forms/EditorDeData.h"
#include "registers/CadEmpresa.h"
#include "reports/TabelasDosRelatorios.h"
#include "reports/uDMRelatorios.h"
#include "reports/forms/ListaDeFuncionarios.h"

TListagemDosFuncionarios::TListagemDosFuncionarios(QWidget* parent)
    : TFormularioDeRelatorio(QStringLiteral("TListagemDosFuncionarios"), parent) {
  Label6->setText(QStringLiteral(
      "Aqui você pode obter uma listagem dos funcionários. Escolha o período desejado, os outros campos são "
      "opcionais."));
  auto* formulario = new QFormLayout;
  auto* periodo = new QHBoxLayout;
  mDataInicial = new TEditorDeData(this);
  mDataInicial->setObjectName(QStringLiteral("mDataInicial"));
  mDataFinal = new TEditorDeData(this);
  mDataFinal->setObjectName(QStringLiteral("mDataFinal"));
  periodo->addWidget(mDataInicial);
  periodo->addWidget(new QLabel(QStringLiteral("a"), this));
  periodo->addWidget(mDataFinal);
  periodo->addStretch();
  auto* rotuloDoPeriodo = new QLabel(QStringLiteral("&Período de Movimentação"), this);
  rotuloDoPeriodo->setBuddy(mDataInicial);
  formulario->addRow(rotuloDoPeriodo, periodo);

  auto* faixa = new QHBoxLayout;
  mFuncionarioInicial = new TListaDeFuncionarios(QStringLiteral("mFuncionarioInicial"), this);
  mFuncionarioFinal = new TListaDeFuncionarios(QStringLiteral("mFuncionarioFinal"), this);
  faixa->addWidget(mFuncionarioInicial);
  faixa->addWidget(new QLabel(QStringLiteral("a"), this));
  faixa->addWidget(mFuncionarioFinal);
  faixa->addStretch();
  auto* rotuloDaFaixa = new QLabel(QStringLiteral("&Funcionários"), this);
  rotuloDaFaixa->setBuddy(mFuncionarioInicial);
  formulario->addRow(rotuloDaFaixa, faixa);

  mLabelDepartamento = new QLabel(QStringLiteral("De&partamento"), this);
  mLabelDepartamento->setObjectName(QStringLiteral("mLabelDepartamento"));
  mDepartamento = new QComboBox(this);
  mDepartamento->setObjectName(QStringLiteral("mDepartamento"));
  mDepartamento->setEditable(true);
  mLabelDepartamento->setBuddy(mDepartamento);
  formulario->addRow(mLabelDepartamento, mDepartamento);

  mPaginaInicial = new QSpinBox(this);
  mPaginaInicial->setObjectName(QStringLiteral("mPaginaInicial"));
  mPaginaInicial->setRange(1, 99999);
  mPaginaInicial->setValue(2);
  mPaginaInicial->setMaximumWidth(110);
  auto* rotuloDaPagina = new QLabel(QStringLiteral("Página &Inicial"), this);
  rotuloDaPagina->setBuddy(mPaginaInicial);
  formulario->addRow(rotuloDaPagina, mPaginaInicial);
  Corpo()->addLayout(formulario);

  connect(mDataInicial, &QAbstractSpinBox::editingFinished, this, &TListagemDosFuncionarios::mDataInicialExit);
}

bool TListagemDosFuncionarios::AbreATabela() { return AbreTabelasDoRelatorio(MesDe(DataAtual)); }

bool TListagemDosFuncionarios::AposAbrirTabelas() {
  const bool departamentos = EmpresaAtual().UsaDepartamentos;
  mLabelDepartamento->setVisible(departamentos);
  mDepartamento->setVisible(departamentos);
  if (departamentos) {
    mDepartamento->clear();
    mDepartamento->addItem(QString());
    TConsulta q = DMDaEmpresa().ConnectionDaEmpresa().Executa(
        QStringLiteral("SELECT CODIGO, NOME FROM DEPARTAMENTOS ORDER BY CODIGO"));
    while (q.next())
      mDepartamento->addItem(q.value(0).toString().trimmed() + QStringLiteral(" - ") + q.value(1).toString().trimmed(),
                             q.value(0).toString().trimmed());
  }
  const TPeriodo mes = MesDe(DataAtual);
  mDataInicial->DefineData(mes.DataInicial);
  mDataFinal->DefineData(mes.DataFinal);
  const QPair<QString, QString> faixa = FaixaDoBrowseDeFuncionarios();
  mFuncionarioInicial->Carrega();
  mFuncionarioFinal->Carrega();
  mFuncionarioInicial->DefineCodigo(faixa.first);
  mFuncionarioFinal->DefineCodigo(faixa.second);
  return true;
}

void TListagemDosFuncionarios::mDataInicialExit() {
  if (mDataInicial->Data().isValid()) mDataFinal->DefineData(MesDe(mDataInicial->Data()).DataFinal);
}

TEscolhasDaListagem TListagemDosFuncionarios::Escolhas() const {
  TEscolhasDaListagem e;
  e.Listagem = TListagem::Funcionarios;
  e.Titulo = Label5->text();
  e.Modelo = ModeloEscolhido();
  e.PaginaInicial = mPaginaInicial->value();
  e.DataInicial = mDataInicial->Data();
  e.DataFinal = mDataFinal->Data();
  e.FuncionarioInicial = mFuncionarioInicial->Codigo();
  e.FuncionarioFinal = mFuncionarioFinal->Codigo();
  const int depto = mDepartamento->findText(mDepartamento->currentText());
  e.Departamento = depto >= 0 ? mDepartamento->itemData(depto).toString() : mDepartamento->currentText();
  return e;
}

TRelatorio* TListagemDosFuncionarios::Prepara(bool) {
  if (ModeloEscolhido().isEmpty()) return nullptr;
  return &TImpressaoDasListagens(DMRelatorios()).Prepara(Escolhas());
}

void TListagemDosFuncionarios::Termina() { TImpressaoDasListagens(DMRelatorios()).Termina(Escolhas()); }
