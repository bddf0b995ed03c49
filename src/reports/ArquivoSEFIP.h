#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "foundation/Moeda.h"
#include "reports/RegistrosDosArquivosLegais.h"

// What the FGTS relation form hands the SEFIP writer: the collection's
// identification as typed and the amounts of the edits.
struct TDadosDaSefip {
  QString Competencia;  // "YYYYMM" ("YYYY13" for the 13th salary)
  QString Periodo;      // "MM/YYYY"
  QDate DataInicial, DataFinal;
  QString Modalidade;          // the list's text, "" when none
  QString CodRecolhimento;     // "115 FGTS (No prazo / Em atraso)"
  QString IndicadorFGTS;       // "1 No Prazo"
  QString CodPagamentoGPS;     // of the guide read by "&Ok"
  QString IndicadorGPS;
  QDate DataRecolhimentoFGTS, DataRecolhimentoGPS;  // invalid: on time
  Moeda ValorDevidoAPrevidencia, ValorDescontadoSegurados, TotalSalarioFamilia;
  QStringList Departamentos;  // one empty entry: the whole company
  bool Tomador = false;       // departments as service takers
  Moeda ValorDasFaturas;      // taken, never written
  bool Sefip13 = false;
};

// The six record tables of the SEFIP file, in record order.
TTabelaDoRegistro RegistroSefip00();
TTabelaDoRegistro RegistroSefip10();
TTabelaDoRegistro RegistroSefip20();
TTabelaDoRegistro RegistroSefip21();
TTabelaDoRegistro RegistroSefip30();  // with the order "PIS"
TTabelaDoRegistro RegistroSefip32();
TTabelaDoRegistro RegistroSefip90();

// Where the file goes, under the base folder.
extern const QString kPastaSefipEGRRF;  // "Dados/SEFIPeGRRF"
