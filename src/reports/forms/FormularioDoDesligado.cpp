#include "reports/forms/FormularioDoDesligado.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "foundation/Datas.h"
#include "foundation/Globais.h"
#include "foundation/Textos.h"
#include "foundation/forms/EditorDeData.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/forms/ListaDeFuncionarios.h"
#include "payroll/uDMMovimento.h"
#include "registers/TipoMovimento.h"
#include "reports/TabelasDosRelatorios.h"

TFormularioDoDesligado::TFormularioDoDesligado(const QString& classe, const QString& titulo, QWidget* parent)
    : TFormularioDeRelatorio(classe, parent) {
  setWindowTitle(titulo);
  EscondeModelos();
  mLabelTipoMovto = new QLabel(this);
  mLabelTipoMovto->setObjectName(QStringLiteral("mLabelTipoMovto"));
  mLabelTipoMovto->hide();
  m_campos = new QFormLayout;
  mPeriodo = new QLineEdit(this);
  mPeriodo->setObjectName(QStringLiteral("mPeriodo"));
  mPeriodo->setInputMask(QStringLiteral("99/9999"));
  mPeriodo->setMaximumWidth(mPeriodo->fontMetrics().horizontalAdvance(QStringLiteral("99/99999")) + 16);
  auto* rotuloDoPeriodo = new QLabel(QStringLiteral("&Período"), this);
  rotuloDoPeriodo->setBuddy(mPeriodo);
  m_campos->addRow(rotuloDoPeriodo, mPeriodo);
  mFuncionarioInicial = new TListaDeFuncionarios(QStringLiteral("mFuncionarioInicial"), this);
  mFuncionarioInicial->setMinimumWidth(mFuncionarioInicial->fontMetrics().horizontalAdvance(QLatin1Char('9')) * 12);
  auto* rotuloDoFuncionario = new QLabel(QStringLiteral("&Funcionário"), this);
  rotuloDoFuncionario->setBuddy(mFuncionarioInicial);
  m_campos->addRow(rotuloDoFuncionario, mFuncionarioInicial);
  // The period's days, for the writer, never shown.
  CriaDatasDoPeriodo(this, mDataInicial, mDataFinal);
  mDataInicial->hide();
  mDataFinal->hide();
  Corpo()->insertLayout(0, m_campos);
  connect(mPeriodo, &QLineEdit::editingFinished, this, &TFormularioDoDesligado::mPeriodoExit);
  connect(mFuncionarioInicial->lineEdit(), &QLineEdit::editingFinished, this,
          &TFormularioDoDesligado::mFuncionarioInicialExit);
}

bool TFormularioDoDesligado::AbreATabela() { return AbreTabelasDoRelatorio(MesDe(DataAtual)); }

bool TFormularioDoDesligado::AposAbrirTabelas() {
  mPeriodo->setText(DataAtual.toString(QStringLiteral("MM/yyyy")));
  // The lookup offers the month's dismissed workers from the start.
  mPeriodoExit();
  if (m_ajustaDataFinal) AjustaDataFinal();
  mPeriodo->setFocus();
  return true;
}

void TFormularioDoDesligado::DefineMes(const QDate& dia) {
  const QDate inicio(dia.year(), dia.month(), 1);
  mDataInicial->DefineData(inicio);
  mDataFinal->DefineData(UltimoDiaDoMes(inicio));
  m_competencia = inicio.toString(QStringLiteral("yyyyMM"));
}

void TFormularioDoDesligado::AjustaDataFinal() {
  m_ajustaDataFinal = true;
  const QDate inicio = mDataInicial->Data();
  if (mLabelTipoMovto->text().trimmed() == TTipoMovimento::DecimoTerceiro && DataAtual.month() == 12 && inicio.isValid())
    mDataFinal->DefineData(QDate(inicio.year(), inicio.month(), 20));
}

void TFormularioDoDesligado::mPeriodoExit() {
  const QDate dia = QDate::fromString(QStringLiteral("01/") + mPeriodo->text(), QStringLiteral("dd/MM/yyyy"));
  if (!dia.isValid()) return;
  DefineMes(dia);
  DMMovimento().Funcionarios().AbreFuncionariosBrowse(QStringLiteral("DEMITIDOS"), TPeriodo{mDataInicial->Data(), mDataFinal->Data()});
  mFuncionarioInicial->Carrega();
}

void TFormularioDoDesligado::mFuncionarioInicialExit() {
  const QString codigo = mFuncionarioInicial->Codigo().trimmed();
  if (!codigo.isEmpty()) mFuncionarioInicial->DefineCodigo(LPad(codigo, 7));
}
