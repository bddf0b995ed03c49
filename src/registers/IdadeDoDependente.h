#pragma once

#include <QDate>
#include <QString>

// The age a dependant's row shows: whole years at the open company's working
// date, and its text ("1 ano", "2 anos"; under one year or without a birth
// date, "meses").
struct TIdadeDoDependente {
  int Idade = 0;
  QString IdadeStr = QStringLiteral("meses");
};

TIdadeDoDependente IdadeDoDependente(const QDate& nascimento, const QDate& referencia);
// At EmpresaAtual()'s working date.
TIdadeDoDependente IdadeDoDependente(const QDate& nascimento);
