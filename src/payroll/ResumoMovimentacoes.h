#pragma once

#include <QDate>
#include <QList>

#include "registers/ResumoDoMovimento.h"

class TTabela;

// The home screen's month summary: who joins or leaves, has a birthday, is
// on vacation or leave, has a vacation falling due, or a child whose family
// allowance ends, in the month of the working date.
class TResumoMovimentacoes {
 public:
  // `trabalho` is the work dataset the six queries run through.
  explicit TResumoMovimentacoes(TTabela& trabalho);

  // The summary of the month of `dia`; empty, with `erro` told, when a query failed.
  QList<TLinhaDoResumo> MostraResumoMovimentacoes(const QDate& dia, QString& erro);

 private:
  // The rows of the open work dataset that match a category, as summary rows.
  void IncluiResumo(const QDate& primeiroDia, QList<TLinhaDoResumo>& resumo);
  // Whether the dependant of the work dataset's row `linha` is listed, and
  // the age its line shows.
  bool FilhoParaResumo(const QDate& primeiroDia, int linha, int& anos) const;

  TTabela& m_trabalho;
};
