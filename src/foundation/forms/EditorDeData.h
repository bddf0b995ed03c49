#pragma once

#include <QDateEdit>

// The program's date field: "dd/mm/yyyy", a pop-up calendar, and a year typed
// with two digits completed to four. Text that is no date brings the last good
// date back. A field without a date shows nothing: a NULL column and the zero
// date (30/12/1899) alike. Typing into it fills it; erasing its digits empties it.
// A day the month does not have (31/02/1990) is refused when the field is left
// ("Data inválida: 31/02/1990"): the text stays as typed, selected, and the
// focus stays in the field; it never becomes the month's last day.
class TEditorDeData : public QDateEdit {
  Q_OBJECT

 public:
  explicit TEditorDeData(QWidget* parent = nullptr);

  // A null or zero date leaves the field empty.
  void DefineData(const QDate& dia);
  // The date shown; a null date when the field is empty.
  QDate Data() const;
  bool Vazia() const;

  void fixup(QString& texto) const override;
  QValidator::State validate(QString& texto, int& posicao) const override;

  // The text typed when it names a day the calendar does not have; empty
  // otherwise.
  QString DataImpossivel() const;
  // Refuses an impossible date: tells the user, selects the text and keeps the
  // focus. True when the field holds something it can take.
  bool Confere();

  // The four-digit year of a two-digit one: within the eighty years before and
  // the nineteen after `anoAtual`, so this year's dates need no century.
  static int AnoCompleto(int doisDigitos, int anoAtual);

 private:
  // A year typed with two digits, the field being left: the base would take
  // the text it cannot read as its last good date.
  void CompletaOAno();

 protected:
  void keyPressEvent(QKeyEvent* tecla) override;
  // Tab leaves the field, as in any other: the digits typed already move
  // from the day to the month and the year.
  bool focusNextPrevChild(bool proximo) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;
  bool event(QEvent* evento) override;
};
