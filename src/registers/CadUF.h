#pragma once

#include <QString>

#include "registers/RegistroPrincipal.h"

// A state of table ESTADOS (main database).
class TClssCadUF : public TClssRegistroPrincipal {
 public:
  explicit TClssCadUF(TRegistrosPrincipais* registros = nullptr);

  QString UF;
  QString Nome;

  void Limpa() override;
  void Copia(const TClssCadUF& origem);

 protected:
  TTabela& Tabela() const override { return Registros().TabelaCadUF(); }
  TTabelaDePesquisa& TabelaPesquisa() const override { return Registros().TabelaPesquisaCadUF(); }
  TRegraDeLocalizacao RegraDeLocalizacao() const override { return {true, true, true}; }
  void LeCampos(const TCursorDeDados& linha) override;
  void GravaCampos(TTabela& tabela) const override;
};
