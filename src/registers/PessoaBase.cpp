/*
 * Resets and copies what person-like records share. Copia takes over the search flag and the key
 * as well, so the copy stands for the same row.
 */
#include "registers/PessoaBase.h"

void TClssPessoaBase::Limpa() {
  Encontrado = false;
  Id = -1;
  // InscricaoMunicipal is not in this list: a record used again carries the old one until it is
  // set.
  for (QString* t : {&Codigo, &Nome, &RazaoSocial, &TipoInscricao, &CPFCNPJ, &CPFCNPJSoNumeros, &InscricaoEstadual,
                     &Telefone, &Email})
    t->clear();
  Endereco.Limpa();
}

void TClssPessoaBase::Copia(const TClssPessoaBase& origem) {
  Encontrado = origem.Encontrado;
  Id = origem.Id;
  Codigo = origem.Codigo;
  Nome = origem.Nome;
  RazaoSocial = origem.RazaoSocial;
  TipoInscricao = origem.TipoInscricao;
  CPFCNPJ = origem.CPFCNPJ;
  CPFCNPJSoNumeros = origem.CPFCNPJSoNumeros;
  InscricaoEstadual = origem.InscricaoEstadual;
  InscricaoMunicipal = origem.InscricaoMunicipal;
  Telefone = origem.Telefone;
  Email = origem.Email;
  Endereco.Copia(origem.Endereco);
}
