#pragma once

#include <QDateEdit>

// The program's date field: "dd/mm/yyyy", a pop-up calendar, and a year typed
// with two digits completed to four. Text that is no date brings the last good
// date back.
class TEditorDeData : public QDateEdit {
  Q_OBJECT

 public:
  explicit TEditorDeData(QWidget* parent = nullptr);

  void fixup(QString& texto) const override;

  // The four-digit year of a two-digit one: within the eighty years before and
  // the nineteen after `anoAtual`, so this year's dates need no century.
  static int AnoCompleto(int doisDigitos, int anoAtual);
};
