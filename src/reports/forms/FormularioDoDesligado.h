#pragma once

#include <QDate>
#include <QString>

#include "reports/forms/FormularioDeRelatorio.h"

class QFormLayout;
class QLineEdit;
class TEditorDeData;
class TListaDeFuncionarios;

// The frame of the forms that write a file for one dismissed worker (GRRF,
// unemployment insurance): the period, the worker chosen among those
// dismissed in it, "&Ok" writing the file. Nothing prints.
class TFormularioDoDesligado : public TFormularioDeRelatorio {
  Q_OBJECT

 public:
  TFormularioDoDesligado(const QString& classe, const QString& titulo, QWidget* parent = nullptr);

  // The dispatcher's end-date rule: a 13th-salary movement in December ends
  // on the 20th. Kept for the dates the opening sets.
  void AjustaDataFinal();
  // Leaving the period: its days, the competence, and the lookup reopened
  // with the workers dismissed in it.
  void mPeriodoExit();
  // Leaving the worker: the code right-aligned in seven characters.
  void mFuncionarioInicialExit();
  const QString& Competencia() const { return m_competencia; }

  QLabel* mLabelTipoMovto;
  QLineEdit* mPeriodo;
  TListaDeFuncionarios* mFuncionarioInicial;
  TEditorDeData* mDataInicial;
  TEditorDeData* mDataFinal;

 protected:
  // Where the subclasses add their rows.
  QFormLayout* Campos() const { return m_campos; }
  bool AbreATabela() override;
  bool AposAbrirTabelas() override;

 private:
  void DefineMes(const QDate& dia);
  QFormLayout* m_campos;
  QString m_competencia;
  bool m_ajustaDataFinal = false;
};
