/*
 * Gathers the period, the employee range, the department and the first page number for the
 * employee listings and passes them to TImpressaoDasListagens. Opening the tables sets the fields
 * to the month of DataAtual. Prepara and Termina each read the screen anew through Escolhas, so no
 * copy of the choices is kept between them.
 */
#include "reports/forms/ListaFuncionarios.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "datamodules/uDMEmpresa.h"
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
  // The members below are the widgets of m_campos under other names, not copies.
  m_campos = TPeriodoEFaixa::Cria(this, formulario, QStringLiteral("&Período de Movimentação"));
  mDataInicial = m_campos.DataInicial;
  mDataFinal = m_campos.DataFinal;
  mFuncionarioInicial = m_campos.FuncionarioInicial;
  mFuncionarioFinal = m_campos.FuncionarioFinal;
  mLabelDepartamento = m_campos.LabelDepartamento;
  mDepartamento = m_campos.Departamento;

  mPaginaInicial = new QSpinBox(this);
  mPaginaInicial->setObjectName(QStringLiteral("mPaginaInicial"));
  mPaginaInicial->setRange(1, 99999);
  // Numbering starts at 2 unless the clerk changes it; the range excludes 0 and negative pages.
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
  // The department choice depends on whether the company uses departments.
  m_campos.AbreNoMes(DataAtual, EmpresaAtual().UsaDepartamentos);
  return true;
}

void TListagemDosFuncionarios::mDataInicialExit() {
  // An invalid start date leaves the end date as it was.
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
  e.Departamento = m_campos.DepartamentoEscolhido();
  return e;
}

TRelatorio* TListagemDosFuncionarios::Prepara(bool) {
  // Without a template there is nothing to print, and null says so.
  if (ModeloEscolhido().isEmpty()) return nullptr;
  // The printing object is a temporary that ends with this statement; the report it returns by
  // reference must therefore live elsewhere.
  return &TImpressaoDasListagens(DMRelatorios()).Prepara(Escolhas());
}

void TListagemDosFuncionarios::Termina() { TImpressaoDasListagens(DMRelatorios()).Termina(Escolhas()); }
