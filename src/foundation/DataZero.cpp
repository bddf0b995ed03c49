#include "foundation/DataZero.h"

QDate DataZero() { return QDate(1899, 12, 30); }

bool EhDataZero(const QDate& data) { return !data.isValid() || data == DataZero(); }

QDate SemDataNula(const QDate& data) { return data.isValid() ? data : DataZero(); }

qint64 DataParaSerial(const QDate& data) {
  return data.isValid() ? DataZero().daysTo(data) : 0;
}

QDate SerialParaData(qint64 serial) { return DataZero().addDays(serial); }

bool DataAceitaComoEntrada(const QDate& data) { return data.isValid() && data >= QDate(1900, 1, 1); }

QDate DataDigitada(const QString& texto) {
  const QDate data = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
  return DataAceitaComoEntrada(data) ? data : QDate();
}
