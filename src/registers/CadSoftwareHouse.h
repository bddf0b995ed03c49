#pragma once

#include <QDate>
#include <QString>

#include "registers/RegistroPrincipal.h"

// A software house of table SoftHouse (main database), named in the
// employer's eSocial event.
class TClssCadSoftwareHouse : public TClssRegistroPrincipal {
 public:
  explicit TClssCadSoftwareHouse(TRegistrosPrincipais* registros = nullptr);

  QString Codigo;
  QString Nome;
  QString TpInsc;
  QString Inscri;
  QString Contato;
  QString Telefone;
  QString Email;
  QDate IniValidade, FimValidade;
  QString ESocialStatus;
  QDate ESocialDataStatus;
  QString ESocialRecibo;

  void Limpa() override;
  void Copia(const TClssCadSoftwareHouse& origem);

 protected:
  TTabela& Tabela() const override { return Registros().TabelaCadSoftHouse(); }
  TTabelaDePesquisa& TabelaPesquisa() const override { return Registros().TabelaPesquisaCadSoftHouse(); }
  TRegraDeLocalizacao RegraDeLocalizacao() const override { return {true, true, true}; }
  void LeCampos(const TCursorDeDados& linha) override;
  // Software houses are written by their register form.
  void GravaCampos(TTabela&) const override {}
};
