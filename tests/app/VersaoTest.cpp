#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/Globais.h"

namespace {

TEST(VersaoDoBanco, LeCodigoEData) {
  TBaseTemporaria base;
  DMPrincipal().ConnectionPrincipal().Executa(
      "UPDATE VERSAODOBANCODADOS SET VERSAOBD = '800A', DATA = '2024-02-12'");
  EXPECT_EQ(DMPrincipal().LeVersaoDoBanco(), "800A|20240212");
  BDPrincipal().LeVersao();
  EXPECT_EQ(BDPrincipal().CodigoDaVersao, "800A");
  EXPECT_EQ(BDPrincipal().DataDaVersao.date(), QDate(2024, 2, 12));
  EXPECT_EQ(BDPrincipal().Release, "0000");
  EXPECT_EQ(BDPrincipal().TextoDaVersao, "800A20240212");
  EXPECT_TRUE(base.Dialogos.Mensagens.isEmpty());
}

TEST(VersaoDoBanco, LinhaIlegivelDaXxxxEAvisaSemFalhar) {
  for (const char* comando : {"DELETE FROM VERSAODOBANCODADOS", "UPDATE VERSAODOBANCODADOS SET VERSAOBD = NULL"}) {
    TBaseTemporaria base;
    DMPrincipal().ConnectionPrincipal().Executa(comando);
    EXPECT_EQ(DMPrincipal().LeVersaoDoBanco(), "xxxxx");
    base.Dialogos.Limpa();
    BDPrincipal().LeVersao();
    EXPECT_EQ(BDPrincipal().CodigoDaVersao, "xxxx") << comando;
    EXPECT_EQ(base.Dialogos.Mensagens,
              (QStringList{"Erro: Versão do banco de dados não pode ser identificada!",
                           "Erro: nao foi possivel ler a versao do banco de dados principal!"}))
        << comando;
  }
}

}  // namespace
