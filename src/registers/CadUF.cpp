#include "registers/CadUF.h"

TClssCadUF::TClssCadUF(TRegistrosPrincipais* registros) : TClssRegistroPrincipal(registros) { Limpa(); }

void TClssCadUF::Limpa() {
  TClssRegistro::Limpa();
  UF.clear();
  Nome.clear();
}

void TClssCadUF::Copia(const TClssCadUF& origem) {
  CopiaRegistro(origem);
  UF = origem.UF;
  Nome = origem.Nome;
}

void TClssCadUF::LeCampos(const TCursorDeDados& linha) {
  UF = linha.Valor(QStringLiteral("UF")).toString();
  Nome = linha.Valor(QStringLiteral("NOME")).toString();
}

void TClssCadUF::GravaCampos(TTabela& tabela) const {
  tabela.DefineValor(QStringLiteral("UF"), UF);
  tabela.DefineValor(QStringLiteral("NOME"), Nome);
}
