#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

#include "foundation/Moeda.h"
#include "payroll/ConsultasDaFolha.h"

class TClssCadFuncionarios;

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
  QString TipoMovto;  // "D" averages the 13th salary, any other the vacation
  QDate Inicio, Fim;
  int Meses = 0;
  int Horas = 0, Dias = 0;
  Moeda SalarioBase;
  Moeda Adicionais;
};
struct TMediaCalculada {
  std::vector<TLinhaDeMedia> Tabela;  // one row per event taking part
  QStringList Memoria;  // the averages' lines, then "Valores Adicionais: "
  Moeda Media;          // additions + salary base + the averages' total
};
TMediaCalculada CalculaMediaSalarial(const TConsultasDaFolha& consultas, const TPedidoDaMedia& pedido);
