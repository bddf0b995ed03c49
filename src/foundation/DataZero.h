#pragma once

#include <QDate>

// The date that stands for "no date": serial 0, 30/12/1899, as the stored data
// and the report templates know it. A null QDate (a NULL column) means the same.
QDate DataZero();
bool EhDataZero(const QDate& data);
// The null QDate becomes the zero date; any other date stays as it is.
QDate SemDataNula(const QDate& data);

// A date typed or passed as DD/MM/AAAA; a null QDate when the text is not
// one, or names a day before 01/01/1900: the zero date and its neighbours
// stand for "no date" in the stored rows, so none is taken as input.
QDate DataDigitada(const QString& texto);
// The same rule for a date read in another form (aaaa-mm-dd, a moment): true
// for a real day from 01/01/1900 on.
bool DataAceitaComoEntrada(const QDate& data);

// Whole days since 30/12/1899 (29/01/1900 is 30); a null QDate gives 0.
qint64 DataParaSerial(const QDate& data);
QDate SerialParaData(qint64 serial);
