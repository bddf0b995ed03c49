/*
 * Builds the starting point for tests that need a company list: the templates and the company data
 * module come first, then the main tables open, and each company is saved through a current record
 * of its own.
 */
#include "DuasEmpresasNaLista.h"

#include <gtest/gtest.h>

#include <utility>

#include "EmpresaTemporaria.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/ValoresLembrados.h"
#include "registers/CadEmpresa.h"
#include "registers/RotinasDaEmpresa.h"

void CadastraDuasEmpresasNaLista(const QString& pasta) {
  CopiaModelosDaEmpresa(pasta);
  CriaDMDaEmpresa();
  RegistraDMDaEmpresa();
  EXPECT_TRUE(DMPrincipal().AbreTabelas());
  for (const auto& [codigo, nome] : {std::pair{"001", "PADARIA ESTRELA LTDA"}, std::pair{"002", "OFICINA DO ZE ME"}}) {
    CriaEmpresaAtual();
    EmpresaAtual().InsereRegistro();
    EmpresaAtual().Codigo = codigo;
    EmpresaAtual().Nome = nome;
    EXPECT_TRUE(EmpresaAtual().GravaRegistro());
  }
  // Replaces the record that just saved 002, so neither company is current.
  CriaEmpresaAtual();
  ValoresLembrados(kArquivoDoRegistro)->setValue("QDL/Edit1", "001");
}
