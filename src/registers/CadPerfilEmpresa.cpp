#include "registers/CadPerfilEmpresa.h"

#include "registers/RotinasPrincipais.h"

TClssCadPerfilEmpresa::TClssCadPerfilEmpresa(TRegistrosPrincipais* registros) : TClssRegistroPrincipal(registros) {
  Limpa();
}

void TClssCadPerfilEmpresa::Limpa() {
  TClssRegistro::Limpa();
  Codigo = -1;
  for (QString* t : {&Descricao, &PorteEmpresa, &TipoTributacao, &ESocialClassTrib, &IndCoop, &IndConstr,
                     &IndDesFolha, &IndEntiEducat, &IndEntTrabTemp, &OptaSimples, &EmpSimplesTipoTributINSS,
                     &INSSCodRecolhimento, &IRPJCodRecolhimento, &CSLLCodRecolhimento, &PISCodRecolhimento,
                     &COFINSCodRecolhimento, &ISSCodRecolhimento, &NatJuridica, &CodFPAS, &CodTerceiros,
                     &FGTSCentralizadora})
    t->clear();
  IRPJAliquota1 = IRPJAliquota2 = INSSTaxaEmpresa1 = TaxaTerceiros1 = FGTSAcrescimo = 0;
  TipoIdentificador = QStringLiteral("1");
  UsaProLabore = true;
  CalculosAutomaticos = true;
}

void TClssCadPerfilEmpresa::LeCampos(const TCursorDeDados&) { ClssCadPerfilEmpresaLeRegistro(*this, Registros()); }
