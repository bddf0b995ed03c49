#pragma once

#include <QString>

#include "registers/RegistroPrincipal.h"

// A worker profile of table PERFIL1FUNCIONARIO (main database): the template
// a worker points to for salary unit, harmful-agent exposure and events.
class TClssCadPerfil1Funcionario : public TClssRegistroPrincipal {
 public:
  explicit TClssCadPerfil1Funcionario(TRegistrosPrincipais* registros = nullptr);

  int Codigo = -1;
  QString Descricao;
  QString EventoSalario;
  QString EventoValeTransp;
  QString EventosMensais;
  QString RemuneracaoUndSalFixo;
  QString InfoAgNocivoGrauExp;

  void Limpa() override;
  void Copia(const TClssCadPerfil1Funcionario& origem);

 protected:
  TTabela& Tabela() const override { return Registros().TabelaCadPerfil1Funcionario(); }
  TTabelaDePesquisa& TabelaPesquisa() const override { return Registros().TabelaPesquisaCadPerfil1Funcionario(); }
  TRegraDeLocalizacao RegraDeLocalizacao() const override { return {false, true, false}; }
  void LeCampos(const TCursorDeDados& linha) override;
  void GravaCampos(TTabela& tabela) const override;
};
