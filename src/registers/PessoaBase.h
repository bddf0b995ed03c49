#pragma once

#include <QString>

#include "registers/Endereco.h"

// What person-like records share: codes, names, documents, contacts and the
// address. The company registers give their rows' verbs.
class TClssPessoaBase {
 public:
  TClssPessoaBase() { TClssPessoaBase::Limpa(); }
  virtual ~TClssPessoaBase() = default;

  bool Encontrado = false;
  qint32 Id = -1;
  QString Codigo;
  QString Nome;
  QString RazaoSocial;
  QString TipoInscricao;
  QString CPFCNPJ;            // as typed
  QString CPFCNPJSoNumeros;   // digits, left-padded with "0" to 14
  QString InscricaoEstadual;
  QString InscricaoMunicipal;  // kept by Limpa
  QString Telefone;
  QString Email;
  TClssEndereco Endereco;

  virtual void Limpa();
  virtual void Copia(const TClssPessoaBase& origem);
};
