#pragma once

#include <QDate>
#include <QStringList>

// The months worked between two dates as the months calculator explains them:
// the dates, whether the fifteen-day test applies, the days of the period, of
// its first and (when it ends in another month) of its last month, and the
// months counted by ContaMesesAvos ("TESTAQUINZENA" with the test, every month
// touched without it). A final date before the initial one is refused
// (std::runtime_error with kDataFinalAnterior).
QStringList LinhasDoCalculoDeMeses(const QDate& inicio, const QDate& fim, bool testaQuinzena);

inline const char* const kDataFinalAnterior = "Erro: data final anterior à data inicial!";
