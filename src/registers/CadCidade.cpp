/*
 * Carries a municipality between its table row and memory, linking it to its state by the UF
 * letters alone.
 */
#include "registers/CadCidade.h"

TClssCadCidade::TClssCadCidade(TRegistrosPrincipais* registros)
    : TClssRegistroPrincipal(registros), Estado(registros) {
  // Inside a constructor the virtual call runs this class's own Limpa.
  Limpa();
}

void TClssCadCidade::Limpa() {
  TClssRegistro::Limpa();
  Codigo.clear();
  Nome.clear();
  Estado.Limpa();
}

void TClssCadCidade::Copia(const TClssCadCidade& origem) {
  CopiaRegistro(origem);
  Codigo = origem.Codigo;
  Nome = origem.Nome;
  Estado.Copia(origem.Estado);
}

void TClssCadCidade::LeCampos(const TCursorDeDados& linha) {
  Codigo = linha.Valor(QStringLiteral("CODCIDADE")).toString();
  Nome = linha.Valor(QStringLiteral("NOME")).toString();
  // Only UF is assigned; the other members of Estado keep what they held.
  Estado.UF = linha.Valor(QStringLiteral("UF")).toString();
}

void TClssCadCidade::GravaCampos(TTabela& tabela) const {
  tabela.DefineValor(QStringLiteral("CODCIDADE"), Codigo);
  tabela.DefineValor(QStringLiteral("NOME"), Nome);
  tabela.DefineValor(QStringLiteral("UF"), Estado.UF);
}
