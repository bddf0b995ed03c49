#pragma once

#include <QComboBox>
#include <QDate>

#include "payroll/forms/ListaDeFuncionarios.h"

class QFormLayout;
class QLabel;
class TEditorDeData;

// The period, the employee range and the department of the forms over the
// payroll and the employees, as rows of the form's layout.
struct TPeriodoEFaixa {
  TEditorDeData* DataInicial = nullptr;
  TEditorDeData* DataFinal = nullptr;
  TListaDeFuncionarios* FuncionarioInicial = nullptr;
  QLabel* LabelDataA = nullptr;  // the "a" between the codes
  TListaDeFuncionarios* FuncionarioFinal = nullptr;
  QLabel* LabelDepartamento = nullptr;
  QComboBox* Departamento = nullptr;

  static TPeriodoEFaixa Cria(QWidget* dono, QFormLayout* formulario, const QString& rotuloDoPeriodo);
  // The working month of `data`, the browse's first and last codes, and the
  // company's departments (shown only when `departamentos`).
  void AbreNoMes(const QDate& data, bool departamentos) const;
  // The browse's codes now: the range the forms start with.
  void CarregaFaixa(bool guardaDigitados) const;
  // The department's code, as chosen in the list or typed.
  QString DepartamentoEscolhido() const;
};
