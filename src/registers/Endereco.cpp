#include "registers/Endereco.h"

TClssEndereco::TClssEndereco(TRegistrosPrincipais* registros) : Cidade(registros) { Limpa(); }

void TClssEndereco::Limpa() {
  Cep.clear();
  Logradouro.clear();
  Numero.clear();
  Bairro.clear();
  Cidade.Limpa();
}

void TClssEndereco::Copia(const TClssEndereco& origem) {
  Cep = origem.Cep;
  Logradouro = origem.Logradouro;
  Numero = origem.Numero;
  Bairro = origem.Bairro;
  Cidade.Copia(origem.Cidade);
}

void TClssEndereco::LeCidadePeloNome(const QString& nome) {
  Cidade.Limpa();
  Cidade.Nome = nome;
  if (Cidade.Localiza(QStringLiteral("NOME"), nome)) Cidade.LeRegistro();
}
