#pragma once

#include <QDate>
#include <QStringList>
#include <functional>

// zevfolha sefip PASTA --competencia AAAAMM [opções]: the month's SEFIP
// values computed or kept, stored, listed as COLUNA;valor, and the file
// Dados/SEFIPeGRRF/SEFIP.RE written (ARQUIVO;<caminho>;<linhas>).
int ComandoSefip(const QStringList& argumentos);

// The base folder's company opened as the report forms open it, the working
// date set and the report modules open while `passos` runs: the road of the
// legal-file verbs. Throws EFalhaDoCalculo.
int RodaNaEmpresa(const QString& pasta, const QString& empresa, const QDate& dataAtual, const std::function<int()>& passos);
