#include "registers/CadItinerarios.h"

TClssCadItinerarios::TClssCadItinerarios(TRegistrosPrincipais* registros) : TClssRegistroPrincipal(registros) {
  Limpa();
}

void TClssCadItinerarios::Limpa() {
  TClssRegistro::Limpa();
  Codigo.clear();
  Nome.clear();
  Valor = Moeda();
}

void TClssCadItinerarios::Copia(const TClssCadItinerarios& origem) {
  Codigo = origem.Codigo;
  Nome = origem.Nome;
  Valor = origem.Valor;
}

void TClssCadItinerarios::LeCampos(const TCursorDeDados& linha) {
  const QVariant codigo = linha.Valor(QStringLiteral("CODIGO"));
  Codigo = codigo.isNull() ? QString() : codigo.toString();
  Nome = linha.Valor(QStringLiteral("NOME")).toString();
  // NUMERIC columns arrive as exact decimal text.
  Valor = Moeda::DeTexto(linha.Valor(QStringLiteral("VALOR")).toString()).value_or(Moeda());
}

void TClssCadItinerarios::GravaCampos(TTabela& tabela) const {
  tabela.DefineValor(QStringLiteral("CODIGO"), Codigo);
  tabela.DefineValor(QStringLiteral("NOME"), Nome);
  tabela.DefineValor(QStringLiteral("VALOR"), Valor.Texto(4, QLatin1Char('.')));
}
