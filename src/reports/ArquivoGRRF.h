#pragma once

#include <QDate>
#include <QString>

#include "foundation/Moeda.h"
#include "reports/RegistrosDosArquivosLegais.h"

// The four record tables of the GRRF file, in record order.
TTabelaDoRegistro RegistroGRRF00();
TTabelaDoRegistro RegistroGRRF10();
TTabelaDoRegistro RegistroGRRF40();
TTabelaDoRegistro RegistroGRRF90();

// What the GRRF form hands its writer.
struct TDadosDaGRRF {
  QString Periodo;  // "MM/YYYY"
  QDate DataInicial, DataFinal;
  QDate DataRecolhimentoFGTS;  // invalid: on time
  bool Tomador = false;
  Moeda AvisoPrevio;  // the indemnified notice (912 + 914 of the termination)
};
