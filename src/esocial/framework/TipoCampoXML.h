#pragma once

// The kind of every element written and read; the ordinals are those the
// event writers and readers were built on.
enum class TTipoCampoXML {
  tcTexto,
  tcInteiro,
  tcData,
  tcDataHora,
  tcDigitos,
  tcDecimal2,
  tcDecimal3,
  tcDecimal4,
  tcDecimal5,
  tcDecimal6,
  tcDecimal7,
  tcDecimal8,
  tcDecimal10,
  tcHora,
  tcDataCompacta,
  tcHoraCompacta,
  tcDataBarra,
  tcDataHoraCompacta,
  tcLogico,
  tcTextoOriginal,
  tcTextoZeros,
  tcInteiro64,
  tcDecimal1,
  tcDataDDMMAAAA
};

// Decimal places of a decimal kind, 0 for every other kind.
int CasasDecimais(TTipoCampoXML tipo);
