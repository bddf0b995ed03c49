#pragma once

#include <QDate>
#include <QString>

#include "foundation/Moeda.h"
#include "foundation/NumeroDecimal.h"
#include "registers/CadEventos.h"

// One payroll entry of a worker's month (a row of MOVTO1): the fields in
// capitals are the columns they are stored in. Amounts are money; quantity
// and rate are exact decimals.
class TClssLancamento {
 public:
  TClssLancamento();

  // Everything back to empty except the place in the list and the part of
  // the type; the event goes back to code 0.
  void Limpa();
  void Copia(const TClssLancamento& outro);
  // The event (as the run's catalogue holds it) becomes the entry's, found,
  // and its definition is copied into the entry.
  void CarregaDoEvento(const TClssCadEventos& evento);
  // Every "#" of the description becomes the quantity ("10", or "2.50" when
  // it has decimals); event 924 keeps its "#" as typed.
  void TrocaCerquilhaPelaQuantidade();

  int Indice = -1;
  qint32 IDMOVTO1 = -1;
  QString SUBTIPOMOVTO;
  QDate DATA;
  TClssCadEventos Evento;
  QString DESCRICAO;  // "#" stands for the quantity
  QString TIPO;       // "S" salary, "P" provent, "D" discount
  TNumeroDecimal QUANTIDADE;
  bool PedeQuantidade = false;
  TNumeroDecimal TAXA;   // percent
  QString COEFICIENTE;   // "T" rate, "H" hours, "D" days, "V" value
  Moeda VALORCOEFICIENTE;
  QString IRRF;
  QString INSS;
  QString FGTS;
  QString RAIS;
  QString CODFPAS;
  QString FERIASTERC;
  QString SALFAMILIA;
  QString E13NARESCI;
  Moeda BASECALC;
  QString FAIXA;
  Moeda VALOR;
  QString COMOCALCULOU;
};
