#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "BaseTemporaria.h"
#include "EmpresaTemporaria.h"
#include "app/uDMEmpresa.h"
#include "app/uDMPrincipal.h"
#include "foundation/Globais.h"
#include "registers/CadEmpresa.h"
#include "registers/RotinasDaEmpresa.h"

namespace {

// The catalogue as "IDEVENTO|CODIGO|DESCRICAO|QUANTIDADE|VALORCOEFI", by key.
const char* const kCatalogo =
    "SELECT IDEVENTO || '|' || CODIGO || '|' || TRIM(DESCRICAO) || '|' || COALESCE(QUANTIDADE, 0) || '|' || "
    "COALESCE(VALORCOEFI, 0) FROM EVENTOS ORDER BY IDEVENTO";

TEST(CadEmpresa, UmRegistroNovoNaoTemEmpresa) {
  TClssCadEmpresa e;
  EXPECT_EQ(e.Codigo, "$$$");
  EXPECT_EQ(e.Nome, "(Empresa não selecionada ainda)");
  EXPECT_EQ(e.Id, -1);
  EXPECT_EQ(e.DiaPgtoDaFolha, 30);
  EXPECT_EQ(e.MesPgtoDaFolha, "1");
  EXPECT_EQ(e.ESocialTransmite, "N");
  EXPECT_EQ(e.AmbienteESocial, "2");
  EXPECT_EQ(e.DepartamentoPadrao, "1    ");
  EXPECT_TRUE(e.IntegraKOR);
  EXPECT_TRUE(e.NomeDaEmpresaNoHolerite);
  EXPECT_FALSE(e.UsaDepartamentos);
  EXPECT_EQ(e.CPF_CNPJ, QString(18, ' '));
  EXPECT_EQ(e.COD_CEI, QString(15, ' '));
  EXPECT_EQ(e.IdentInsc, QString(16, ' '));
  EXPECT_EQ(e.BloqueiaAlteracoes, QDate::currentDate());
  EXPECT_EQ(e.BDDaEmpresa.Sistema, "ZEV");
  EXPECT_EQ(e.BDContabil.Sistema, "KOR");
  EXPECT_EQ(e.Perfil.TipoIdentificador, "1");
  EXPECT_TRUE(e.Perfil.CalculosAutomaticos);
  EXPECT_EQ(e.Responsavel.Nome, QString(40, ' '));
  EXPECT_EQ(e.Responsavel.Codigo, "$$$");
  EXPECT_EQ(EmpresaAtual().Codigo, "$$$");
}

TEST(AberturaDaEmpresa, EmpresaNovaNasceDosModelosComSeuCadastroEOsEventos) {
  TEmpresaTemporaria base;
  EXPECT_TRUE(QFileInfo::exists(base.ArquivoDaEmpresa()));
  EXPECT_TRUE(QFileInfo::exists(base.ArquivoESocial()));
  EXPECT_EQ(DMDaEmpresa().LeVersaoBD(), "800A20240315");
  EXPECT_EQ(DMDaEmpresa().LeVersaoBDESocial(), "800A20240317");
  EXPECT_EQ(base.ConsultaEmpresa("SELECT CODIGO || '|' || NOME || '|' || MESPGTODAFOLHA || '|' || DIAPGTODAFOLHA "
                                 "FROM CADEMP"),
            QStringList{"001|EMPRESA TESTE LTDA|1|30"});
  EXPECT_EQ(base.ConsultaEmpresa(kCatalogo), base.Consulta(kCatalogo));
  EXPECT_FALSE(base.Consulta(kCatalogo).isEmpty());
  EXPECT_EQ(base.ConsultaEmpresa("SELECT DISTINCT DIGITADOR FROM EVENTOS"), QStringList{"IMPORTADO"});
  EXPECT_EQ(base.Empresa().Codigo, "001");
  EXPECT_EQ(base.Empresa().CodigoEmpresaAberta, "001");
  EXPECT_TRUE(base.Empresa().BDDaEmpresa.Conectado);
}

}  // namespace
