#pragma once

#include <QString>
#include <QStringList>

class TConexao;
class TDMMovimento;

// The transport vouchers of a month, on the vouchers browse of the movement
// module (employees of the FGTS categories that take vouchers, employed in
// the month).

// "Gerar Mesma Quantidade": every row of the open browse with a first
// itinerary gets `quantidade` vouchers; rows without one stay as they are.
// The rows are written together after the check of each (level, closed
// month): a refusal, told, writes none. False when refused.
bool GeraMesmaQuantidadeDeVales(TDMMovimento& modulo, int quantidade);

// The browse's rows as "CÓDIGO;NOME;ITINERÁRIO1;ITINERÁRIO2;QUANTIDADE", the
// itineraries by their codes (empty when none), read on `principal`, the main
// database's connection.
QStringList LinhasDosVales(TDMMovimento& modulo, TConexao& principal);
