#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

#include "foundation/Moeda.h"
#include "payroll/ConsultasDaFolha.h"

class TClssCadFuncionarios;
class TClssMovtoFuncionarioCtrl;

// The average salary the average calculator works out for a vacation or a
// 13th salary: the averages of the events over the months before the
// competence (TConsultasDaFolha::ListaMedias), plus additions, plus the
// month's salary base.

// The period the calculator opens on: four months back from the competence's
// first day to the day before it.
QDate InicioPropostoDaMedia(const QDate& primeiroDiaDaCompetencia);
QDate FimDaMedia(const QDate& primeiroDiaDaCompetencia);
// The first day of N months ending on `fim`.
QDate InicioDaMedia(const QDate& fim, int meses);
// The months the worker's union averages over, 4 without a union.
int MesesPropostosDaMedia(const TClssCadFuncionarios& funcionario);
// The months typed, strictly a whole number; anything else throws
// EErroDeConversao before anything is computed.
int MesesDaMedia(const QString& texto);

struct TPedidoDaMedia {
  qint32 IdFuncionario = -1;
  TTipoMovimento TipoMovto = TTipoMovimento::Normal;  // the 13th salary's averages its own, any other the vacation's
  QDate Inicio, Fim;
  int Meses = 0;
  int Horas = 0, Dias = 0;
  Moeda SalarioBase;
  Moeda Adicionais;
  // An event averaged by its quantities ("2") is worth its average quantity
  // priced as the month prices an entry of it: its formula, its rate and the
  // worker's loads (the night hour of 52 min 30 s among them). Without it, or
  // when it cannot price, the salary's hour or day times the event's rate.
  std::function<std::optional<Moeda>(int evento, const TNumeroDecimal& quantidade)> ValorDaQuantidade;
  // The months are the law's (the 13th salary's): none to count is no
  // average, the salary alone, where months typed as none are refused.
  bool MesesDaLei = false;
};
struct TMediaCalculada {
  std::vector<TLinhaDeMedia> Tabela;  // one row per event taking part
  QStringList Memoria;  // the averages' lines, then "Valores Adicionais: "
  Moeda Media;          // additions + salary base + the averages' total
};
// Each event's average comes to the cent, so the lines of the memo add up to
// what the average gives.
TMediaCalculada CalculaMediaSalarial(const TConsultasDaFolha& consultas, const TPedidoDaMedia& pedido);

// Prices as the controller's month prices an entry of that event and quantity.
std::function<std::optional<Moeda>(int, const TNumeroDecimal&)> ValorPeloMes(TClssMovtoFuncionarioCtrl& ctrl);
