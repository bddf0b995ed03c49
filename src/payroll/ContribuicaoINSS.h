#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "foundation/Moeda.h"
#include "foundation/NumeroDecimal.h"
#include "payroll/FaixasDoMes.h"
#include "payroll/LancamentoAutomatico.h"
#include "registers/TipoMovimento.h"

// What the worker's social security of one part of a movement type depends on.
struct TDadosDoINSS {
  TTipoMovimento TipoMovto = TTipoMovimento::Normal;
  QString SubTipo;    // the part: "N", "F" or "D"
  Moeda BaseCreditos;
  Moeda BaseDebitos;
  // The area's band and rate as the last calculation left them: the band by
  // band sum keeps them when it reaches no band.
  QString FaixaAnterior;
  TNumeroDecimal PercentualAnterior;
  // Type N: the vacation amounts carried into the month (965, 966 and 967
  // with the INSS flag), already taxed on their own.
  Moeda BaseDeFerias;
  Moeda OutrasEmpresas;  // pay at other employers this month
  bool TetoAtingidoEmOutraEmpresa = false;
  QString Categoria;                // CATNOFGTS
  QString ExposicaoAgenteNocivo;    // SEFIP_EXPOSTOAGTNOCIVO
  QString CodigoDoTrabalhador;      // for the ceiling notice
  QString NomeDoTrabalhador;
  QDate DataInicial;  // of the competence: bands one by one from 03/2020
  QDate DataFinal;
  QDate FimEfetivo;   // the entries' date
  TFaixasDoMes Faixas;  // of the last day of the month of DataFinal
};

// The social security of the part: the area's new figures, the memo users
// read, the notice when the ceiling is reached, and the entries to write.
struct TContribuicaoINSS {
  Moeda BaseLiquida;
  Moeda BaseCalculo;
  QString Faixa;
  TNumeroDecimal Percentual;
  Moeda ValorCalculado;
  QString Memoria;
  std::optional<QString> Aviso;  // the ceiling was reached
  // 920, 922, 923, 925, 926 or 927, when the amount is not 0.00.
  std::optional<TLancamentoAutomatico> Lancamento;
  // Type N with vacation carried in: what the vacation already paid (968).
  std::optional<TLancamentoAutomatico> Compensacao;
};

// Before 03/2020 the whole base at the rate of its band; from then band by
// band, less what the vacation carried in already paid. Individual
// contributors (categories 05, 11, 13) pay a flat 11 % (13 exposed to harmful
// agents for special retirement: none). Pay at other employers counts
// towards the band and the ceiling: this employer taxes what its pay adds.
TContribuicaoINSS ContribuicaoINSS(const TDadosDoINSS& dados);
