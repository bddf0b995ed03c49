#pragma once

#include <QString>

#include "registers/CadUF.h"

// A municipality of table CIDADES (main database) and its state, of which a
// read fills only the letters.
class TClssCadCidade : public TClssRegistroPrincipal {
 public:
  explicit TClssCadCidade(TRegistrosPrincipais* registros = nullptr);

  QString Codigo;  // CODCIDADE, 7 digits
  QString Nome;
  TClssCadUF Estado;

  void Limpa() override;
  void Copia(const TClssCadCidade& origem);

 protected:
  TTabela& Tabela() const override { return Registros().TabelaCadCidades(); }
  TTabelaDePesquisa& TabelaPesquisa() const override { return Registros().TabelaPesquisaCadCidades(); }
  TRegraDeLocalizacao RegraDeLocalizacao() const override { return {true, true, true}; }
  void LeCampos(const TCursorDeDados& linha) override;
  void GravaCampos(TTabela& tabela) const override;
};
