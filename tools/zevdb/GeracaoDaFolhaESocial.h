#pragma once

#include <QString>
#include <QStringList>

// zevdb esocial-gera PASTA EMPRESA S-1200|S-2299 AAAAMM [--codigo N] [--tipo T]
// [--responde S|N]: the rows the payroll screens create for a worker's
// calculated month, through the eSocial form's creation. S-1200 of worker N
// (the month read on type T, N by default) or of every worker with a month in
// the competence; S-2299 of N's termination. One line per row written,
// "S-1200;IDS1200_1=n;linhas=k"; the log on stderr as "LOG: O000 ..."; 1 when
// the log tells an error. 2 on wrong usage.
int GeraLinhasDaFolhaESocial(const QString& pasta, const QString& empresa, const QStringList& argumentos);
