#pragma once

#include <QString>

#include "foundation/Moeda.h"
#include "registers/RegistroPrincipal.h"

// A transport itinerary of table ITINERARIOS (main database).
class TClssCadItinerarios : public TClssRegistroPrincipal {
 public:
  explicit TClssCadItinerarios(TRegistrosPrincipais* registros = nullptr);

  QString Codigo;  // an integer column, held as text
  QString Nome;
  Moeda Valor;

  void Limpa() override;
  void Copia(const TClssCadItinerarios& origem);

 protected:
  TTabela& Tabela() const override { return Registros().TabelaCadItinerarios(); }
  TTabelaDePesquisa& TabelaPesquisa() const override { return Registros().TabelaPesquisaCadItinerarios(); }
  TRegraDeLocalizacao RegraDeLocalizacao() const override { return {false, true, false}; }
  void LeCampos(const TCursorDeDados& linha) override;
  void GravaCampos(TTabela& tabela) const override;
};
