#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The vacation acquisition periods a worker has completed: each is a year of
// service that earns 30 days of vacation. A period ends on the day before
// the next one starts, so one that ends on the reference date is listed
// whole.

// The complete periods from `inicio` up to `referencia`, each as
// "dd/mm/yyyy a dd/mm/yyyy"; none when not one year is complete.
QStringList ListaPeriodosAquisitivos(const QDate& referencia, const QDate& inicio);

// The end date written in a period text ("" or a text without it: the zero date).
QDate FimDoPeriodoAquisitivo(const QString& periodo);

// The start of the period after one that ends on `fim`: the next day, and
// 01/03 rather than 29/02.
QDate InicioDoPeriodoSeguinte(const QDate& fim);
