#pragma once

#include <QString>

#include "registers/RegistroPrincipal.h"

// A company tax profile of table PERFIS (main database); a company takes the
// one whose CODIGO its configuration row names.
class TClssCadPerfilEmpresa : public TClssRegistroPrincipal {
 public:
  explicit TClssCadPerfilEmpresa(TRegistrosPrincipais* registros = nullptr);

  int Codigo = -1;
  QString Descricao;
  QString PorteEmpresa;
  QString TipoTributacao;
  QString ESocialClassTrib;
  QString IndCoop, IndConstr, IndDesFolha, IndEntiEducat, IndEntTrabTemp;
  QString OptaSimples;
  QString EmpSimplesTipoTributINSS;
  QString INSSCodRecolhimento, IRPJCodRecolhimento, CSLLCodRecolhimento, PISCodRecolhimento,
      COFINSCodRecolhimento, ISSCodRecolhimento;
  double IRPJAliquota1 = 0, IRPJAliquota2 = 0;
  QString TipoIdentificador;
  QString NatJuridica;
  QString CodFPAS;
  double INSSTaxaEmpresa1 = 0;
  QString CodTerceiros;
  double TaxaTerceiros1 = 0;
  bool UsaProLabore = true;
  bool CalculosAutomaticos = true;
  QString FGTSCentralizadora;
  double FGTSAcrescimo = 0;

  void Limpa() override;

 protected:
  TTabela& Tabela() const override { return Registros().TabelaCadPerfisEmpresa(); }
  TTabelaDePesquisa& TabelaPesquisa() const override { return Registros().TabelaPesquisaCadPerfisEmpresa(); }
  TRegraDeLocalizacao RegraDeLocalizacao() const override { return {false, true, false}; }
  void LeCampos(const TCursorDeDados& linha) override;
  // Profiles are written by their register form, not through this record.
  void GravaCampos(TTabela&) const override {}
};
