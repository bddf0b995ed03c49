#include "foundation/forms/EditorDeData.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include "foundation/DataZero.h"

namespace {

// Shown for the empty field. Qt shows it for the lowest date the field takes,
// and it must be some text: a blank.
const QString kSemData = QStringLiteral(" ");

bool SemDigitos(const QString& texto) {
  for (const QChar c : texto)
    if (c.isDigit()) return false;
  return true;
}

}  // namespace

TEditorDeData::TEditorDeData(QWidget* parent) : QDateEdit(parent) {
  setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  setCalendarPopup(true);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  // The zero date is the lowest the field takes, and shows as nothing.
  setMinimumDate(DataZero());
  setSpecialValueText(kSemData);
}

void TEditorDeData::DefineData(const QDate& dia) {
  setDate(dia.isValid() && !EhDataZero(dia) ? dia : minimumDate());
}

QDate TEditorDeData::Data() const { return Vazia() ? QDate() : date(); }

bool TEditorDeData::Vazia() const { return date() == minimumDate(); }

int TEditorDeData::AnoCompleto(int doisDigitos, int anoAtual) {
  const int inicio = anoAtual - 80;
  int ano = (inicio / 100) * 100 + doisDigitos;
  if (ano < inicio) ano += 100;
  return ano;
}

void TEditorDeData::fixup(QString& texto) const {
  // Every digit erased: no date, not the last one back.
  if (SemDigitos(texto)) {
    texto = kSemData;
    return;
  }
  static const QRegularExpression kDoisDigitos(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/\\s*(\\d{2})\\s*$"));
  const QRegularExpressionMatch partes = kDoisDigitos.match(texto);
  if (!partes.hasMatch()) {
    QDateEdit::fixup(texto);
    return;
  }
  const int ano = AnoCompleto(partes.captured(3).toInt(), QDate::currentDate().year());
  texto = QStringLiteral("%1/%2/%3")
              .arg(partes.captured(1).toInt(), 2, 10, QLatin1Char('0'))
              .arg(partes.captured(2).toInt(), 2, 10, QLatin1Char('0'))
              .arg(ano, 4, 10, QLatin1Char('0'));
}

void TEditorDeData::keyPressEvent(QKeyEvent* tecla) {
  const QString texto = tecla->text();
  if (!texto.isEmpty() && texto.at(0).isDigit() && (Vazia() || SemDigitos(lineEdit()->text()))) {
    // The digits typed into an empty field fill the day, the month and the
    // year in turn, as they do over any date: they start from today's.
    setDate(QDate::currentDate());
    setSelectedSection(QDateTimeEdit::DaySection);
  }
  QDateEdit::keyPressEvent(tecla);
}

bool TEditorDeData::focusNextPrevChild(bool proximo) { return QWidget::focusNextPrevChild(proximo); }

void TEditorDeData::mousePressEvent(QMouseEvent* evento) {
  QDateEdit::mousePressEvent(evento);
  // The calendar of an empty field opens on this month, not on 1899.
  if (Vazia() && calendarPopup() && calendarWidget()->isVisible())
    calendarWidget()->setCurrentPage(QDate::currentDate().year(), QDate::currentDate().month());
}
