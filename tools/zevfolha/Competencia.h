#pragma once

#include <QString>

// Prints "TextoAnoMes;DataInicial;DataFinal;Domingos;CodigoTipoAtual;SubTipo;SalarioMinimoAtual";
// any error goes to stderr after "zevfolha: ", with status 1.
int ComandoCompetencia(const QString& anoMes, const QString& indice);
