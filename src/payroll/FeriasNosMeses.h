#pragma once

#include <QDate>
#include <QString>
#include <memory>
#include <vector>

#include "foundation/Moeda.h"

class TClssLancamento;

// A vacation as the months of its enjoyment see it: the social security of
// each month is worked out on that month's share of the vacation (and its
// FGTS deposited there), by the days of the enjoyment that fall in it.

// One month the enjoyment touches.
struct TMesDoGozo {
  QString AnoMes;  // "AAAAMM"
  QDate Inicio;    // the month's first and last day
  QDate Fim;
  int Dias = 0;    // days of the enjoyment in the month
  // The date the month's vacation entries carry: the enjoyment's start in
  // the vacation's own competence, elsewhere the enjoyment's last day placed
  // in the month (the month's end when the month is shorter).
  QDate DataDosLancamentos;
};

class TFeriasNosMeses {
 public:
  // `competencia` "AAAAMM": the month whose vacation movement holds it.
  TFeriasNosMeses(const QDate& inicioDoGozo, const QDate& fimDoGozo, const QString& competencia);

  const std::vector<TMesDoGozo>& Meses() const { return m_meses; }
  int DiasDeGozo() const { return m_diasDeGozo; }
  // The month's position in Meses(); -1 when the enjoyment misses it.
  int IndiceDoMes(const QString& anoMes) const;

  // The part of `total` in the month `indice`: its days' share rounded to
  // the cent, and in the last month what the earlier months left, so the
  // parts add up to the whole to the cent.
  Moeda Parte(const Moeda& total, int indice) const;

 private:
  std::vector<TMesDoGozo> m_meses;
  int m_diasDeGozo = 0;
};

// The amounts of a vacation movement (type F) the months and the payment
// carry, each from the incidence of its own entries: the social security
// base (its FGTS base too: the FGTS excludes what the social security
// excludes) of the pay and of the thirds, the income tax base of the pay
// and of the thirds, and the days sold (940) with their third (941).
struct TValoresDasFerias {
  Moeda Ferias;         // 965
  Moeda Terco;          // 966
  Moeda FeriasNoIRRF;   // 969
  Moeda TercoNoIRRF;    // 972
  Moeda Abono;          // 974, 977
  Moeda TercoDoAbono;   // 975, 978
};

TValoresDasFerias ValoresDasFerias(const std::vector<std::unique_ptr<TClssLancamento>>& lancamentos);

// The vacation's FGTS as the months of its enjoyment deposit it: each
// month's share of its social security base at that month's rate.
struct TFGTSDasFerias {
  Moeda Base;
  Moeda Valor;
};
