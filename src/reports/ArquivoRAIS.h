#pragma once

#include <QDate>
#include <QString>

#include "reports/RegistrosDosArquivosLegais.h"

// The four record tables of the RAIS declaration, in record order.
TTabelaDoRegistro RegistroRAIS0();
TTabelaDoRegistro RegistroRAIS1();
TTabelaDoRegistro RegistroRAIS2();
TTabelaDoRegistro RegistroRAIS9();

// "RAIS<empresa>_<ano>.DEC": each base year its own file, so writing one
// year never replaces another's declaration.
QString NomeDoArquivoRAIS(const QString& empresa, int ano);

// The events the RAIS form names: 0 is an empty field.
struct TEventosDaRAIS {
  int HoraExtra[4] = {0, 0, 0, 0};
  int Associativa = 0, Sindical = 0, Assistencial = 0, Confederativa = 0;
};

// What the RAIS form hands its writer besides the selected rows.
struct TDadosDaRAIS {
  QString MesBase;  // "##": the collective agreement's base month
  bool ParticipaPAT = false;
  QDate DataInicial, DataFinal;
  QString CNPJSindical, CNPJAssociativa, CNPJAssistencial, CNPJConfederativa;
  QString SistemaDePonto;  // the first two characters of the chosen item
};

// The time-clock items of the RAIS form, in order; the file takes the
// first two characters of the one chosen.
const QStringList& ItensDoSistemaDePonto();

class TDMRelatorios;
class TRelatorio;
// The year's RAIS report over the selected rows: the template loaded and its
// variables set (company, "RAIS Normal - De … A …", the dates), ready to
// prepare.
TRelatorio& PreparaImpressaoDaRAIS(TDMRelatorios& dm, const QString& modelo, const TDadosDaRAIS& dados);
