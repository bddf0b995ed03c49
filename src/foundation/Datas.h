#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Date routines of the payroll. A null QDate is taken as the zero date
// (DataZero.h) everywhere, as a NULL date column is.

// "dd/mm/yyyy", optionally followed by "hh:mm" or "hh:mm:ss[.zzz]". A day past the
// month's end becomes the month's last day (without the time) and the user is
// told through Mensagem. A text that is no date throws EErroDeConversao.
// The result is a plain calendar date and clock time (kept as UTC, so no
// daylight-saving gap can move it).
QDateTime TextoParaDataHora(const QString& texto);
QDate TextoParaData(const QString& texto);
// Same rule; the adjustment is told through MostraMensagem.
QDate ConverteTextoEmData(const QString& texto);

QString DataAAAAMMDD(const QDate& data);
QString DataDDMMAAAA(const QDate& data);

// Delphi-style format codes (d, dd, ddd, dddd, ddddd, dddddd, m, mm, mmm, mmmm,
// yy, yyyy, h, hh, n, nn, s, ss, z, zzz, t, tt, c, am/pm, a/p, ampm, /, :, quoted
// literals) with Brazilian names; the zero date prints its "yy", "mm" and "dd"
// codes as blanks.
QString MyFormatDateTime(const QString& formato, const QDate& data);
QString MyFormatDateTime(const QString& formato, const QDateTime& dataHora);

int Dia(const QDate& data);
int Mes(const QDate& data);
int Ano(const QDate& data);
QString DiaTexto(const QDate& data);
QString MesTexto(const QDate& data);
QString AnoTexto(const QDate& data);
QString MesAnoTexto(const QDate& data);

bool AnoBissexto(int ano);

QDate PrimeiroDiaDoMes(const QDate& data);
QDate UltimoDiaDoMes(const QDate& data);
QDate PrimeiroDiaDoProximoMes(const QDate& data);

// The day of `origemDoDia` in the month of `origemDoMes`, held to that month's
// end. Every caller passes "SE_MAIOR_USA_FIM_DO_MES"; the rule holds for any option.
QDate DataNoMes(const QString& opcao, const QDate& origemDoDia, const QDate& origemDoMes);

// Calendar months from `inicio` to `fim`, both counted. With "TESTAQUINZENA" (an
// optional "MSG" before it is ignored) a first or last month of 14 days or fewer
// does not count.
int NumeroDeMeses(const QString& modo, const QDate& inicio, const QDate& fim);
