#pragma once

#include <QString>

#include "registers/CadCidade.h"

// An address inside a record (no table of its own). Records that read one
// take the city by name: the name goes into the city record, which is then
// located on "NOME" and read, so its code, key and state come from CIDADES.
class TClssEndereco {
 public:
  explicit TClssEndereco(TRegistrosPrincipais* registros = nullptr);

  QString Cep;
  QString Logradouro;
  QString Numero;
  QString Bairro;
  TClssCadCidade Cidade;

  void Limpa();
  void Copia(const TClssEndereco& origem);
  // The city of that name from CIDADES; one not registered keeps only its name.
  void LeCidadePeloNome(const QString& nome);
};
