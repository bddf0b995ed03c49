#pragma once

#include <QString>
#include <functional>

#include "registers/Endereco.h"
#include "registers/RegistroPrincipal.h"

// A union of table Sindicatos (main database).
class TClssCadSindicatos : public TClssRegistroPrincipal {
 public:
  explicit TClssCadSindicatos(TRegistrosPrincipais* registros = nullptr);

  QString Codigo;
  QString Nome;  // read trimmed
  QString CNPJ;
  TClssEndereco Endereco;
  QString Telefone;
  QString Email;
  QString Contato;
  int NumMesesMedia = 12;
  int MesDataBase = 11;

  void Limpa() override;
  void Copia(const TClssCadSindicatos& origem);
  // A new union with a code and a name is written and announced; a union
  // being edited is written only when the user confirms.
  // An existing union is overwritten only when `confirma` says so.
  void Salva(const std::function<bool(const QString&)>& confirma);

 protected:
  TTabela& Tabela() const override { return Registros().TabelaCadSindicatos(); }
  TTabelaDePesquisa& TabelaPesquisa() const override { return Registros().TabelaPesquisaCadSindicatos(); }
  TRegraDeLocalizacao RegraDeLocalizacao() const override { return {false, true, false}; }
  TCarimboDeAuditoria Carimbo() const override { return TCarimboDeAuditoria::Nenhum; }
  void LeCampos(const TCursorDeDados& linha) override;
  void GravaCampos(TTabela& tabela) const override;
};
