#include "foundation/forms/EditorDeData.h"

#include <QRegularExpression>

TEditorDeData::TEditorDeData(QWidget* parent) : QDateEdit(parent) {
  setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  setCalendarPopup(true);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

int TEditorDeData::AnoCompleto(int doisDigitos, int anoAtual) {
  const int inicio = anoAtual - 80;
  int ano = (inicio / 100) * 100 + doisDigitos;
  if (ano < inicio) ano += 100;
  return ano;
}

void TEditorDeData::fixup(QString& texto) const {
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
