#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "foundation/Moeda.h"

class TDMRelatorios;
class TRelatorio;

// What the income statement form hands its printing road.
struct TEscolhasDoInforme {
  QDate DataInicial, DataFinal;
  QStringList Faltas;  // the four absence events' codes (empty ones allowed)
  QString Limite;      // "Lista quem ganha acima de:", as typed
  QString Modelo;      // without ".REL"
};

// The limit as a number ("6000", "6.000,00", "6000.50"); none for a text
// that holds no number.
std::optional<Moeda> LimiteDoInforme(const QString& texto);

// The yearly income statement: the rows of the period, only the workers
// whose total base is strictly above the limit, the template and its
// variables. nullptr after telling the user why nothing prints ("Erro:
// Limite inválido!", or no worker above the limit); the datasets are then
// reset.
TRelatorio* PreparaInformeRendimentos(TDMRelatorios& dm, const TEscolhasDoInforme& escolhas);
