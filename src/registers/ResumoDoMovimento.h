#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

// One row of the home screen's month summary (CDSResumoMovimentacoes).
struct TLinhaDoResumo {
  QString Tipo;          // the group, up to 27 characters
  QString Codigo;        // 7
  QString Nome;          // 35
  QString Movimentacao;  // 100
};

// The movement module fills the summary of a working month; until it is
// registered the summary stays empty. A failed read gives an empty summary
// and its error, which MostraResumoMovimentacoes tells the user once.
void DefineMostraResumoMovimentacoes(std::function<QList<TLinhaDoResumo>(const QDate& mes, QString& erro)> mostra);
QList<TLinhaDoResumo> MostraResumoMovimentacoes(const QDate& mes);
