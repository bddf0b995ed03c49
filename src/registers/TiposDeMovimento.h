#pragma once

#include <QLatin1String>

// Payroll movement types: the letter the movement tables store, and the index
// of the type in the entry screen's choice ("Normal", "Ferias", "Pgto das
// Férias", "13ºSalário", "Rescisão", "Pro Labore", "Afastamento", "Prestadores
// de Serviço", "Adiantamento").
inline constexpr QLatin1String TipoMovtoNormal("N");
inline constexpr QLatin1String TipoMovtoFerias("F");
inline constexpr QLatin1String TipoMovtoPgtoFerias("G");
inline constexpr QLatin1String TipoMovto13Salario("D");
inline constexpr QLatin1String TipoMovtoRescisao("R");
inline constexpr QLatin1String TipoMovtoProLabore("P");
inline constexpr QLatin1String TipoMovtoAfastamento("A");
inline constexpr QLatin1String TipoMovtoPrestadores("T");
inline constexpr QLatin1String TipoMovtoAdiantamento("M");

inline constexpr int IndiceTipoMovtoNormal = 0;
inline constexpr int IndiceTipoMovtoFerias = 1;
inline constexpr int IndiceTipoMovtoPgtoFerias = 2;
inline constexpr int IndiceTipoMovto13Salario = 3;
inline constexpr int IndiceTipoMovtoRescisao = 4;
inline constexpr int IndiceTipoMovtoProLabore = 5;
inline constexpr int IndiceTipoMovtoAfastamento = 6;
inline constexpr int IndiceTipoMovtoPrestadores = 7;
inline constexpr int IndiceTipoMovtoAdiantamento = 8;
