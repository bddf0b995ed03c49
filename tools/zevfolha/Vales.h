#pragma once

#include <QStringList>

// zevfolha vales PASTA --competencia AAAAMM [--empresa 001] [--quantidade N]:
// "Gerar Mesma Quantidade" when a quantity is given, then the month's
// vouchers grid.
int ComandoVales(const QStringList& argumentos);
