#pragma once

#include <QString>

// The employer's inscription as the sending program works it out from the
// company's documents and its tax profile, instead of the stored columns.
struct TInscricaoDoEmpregador {
  QString Tipo;    // "1" CNPJ, "2" CPF
  QString Numero;  // digits only; the 8-digit root of a CNPJ where the law asks for it
};

// `tipoIdentificador`, `classificacao` and `natureza` are the profile's
// TIPOIDENTIFICADOR, ESOCIALCLASSTRIB and NATJURIDIC; `caepf` and `cpfCnpj`
// the company's, punctuation allowed.
TInscricaoDoEmpregador InscricaoDoEmpregador(const QString& tipoIdentificador, const QString& classificacao,
                                             const QString& natureza, const QString& caepf,
                                             const QString& cpfCnpj);
