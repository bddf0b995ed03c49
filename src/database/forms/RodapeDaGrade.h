#pragma once

#include <QPointer>
#include <QWidget>

#include "database/forms/EstilosDaGrade.h"

class QTableView;
class TAgrupamentoDaGrade;

// The footer under a grid whose view sums columns: one line with each sum
// under its column, following the columns as they are resized, moved and
// scrolled, and the rows as they change.
class TRodapeDaGrade : public QWidget {
  Q_OBJECT

 public:
  explicit TRodapeDaGrade(QTableView& grade, QWidget* pai = nullptr);

  void DefineModelo(TAgrupamentoDaGrade* modelo);
  void DefineFolha(const TFolhaDeEstilosDaGrade& folha);
  // The text under a grid column (its logical index); empty when not summed.
  QString Texto(int coluna) const;

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  QTableView& m_grade;
  QPointer<TAgrupamentoDaGrade> m_modelo;
  TFolhaDeEstilosDaGrade m_folha;
};
