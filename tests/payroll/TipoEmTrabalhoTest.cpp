#include <gtest/gtest.h>

#include <stdexcept>

#include "payroll/TipoEmTrabalho.h"

namespace {

// A calculation that works on another type of the month (the automatic
// events go through all nine) gives the month its own type back, also when
// it stops on an error: the screen's next entry must not land on that type.
TEST(TipoEmTrabalho, OTipoDoMesVoltaTambemQuandoOTrabalhoFalha) {
  TClssCompetencia competencia;
  competencia.EscolheOTipoDoMes(TTipoMovimento::Rescisao);
  {
    const TTipoEmTrabalho emTrabalho(competencia, TTipoMovimento::Ferias);
    EXPECT_EQ(competencia.TipoAtual(), TTipoMovimento::Ferias);
    EXPECT_EQ(competencia.ParteEmTrabalho(), "F");
  }
  EXPECT_EQ(competencia.TipoAtual(), TTipoMovimento::Rescisao);
  EXPECT_EQ(competencia.ParteEmTrabalho(), "N");  // a termination starts on its normal part

  EXPECT_THROW(
      {
        const TTipoEmTrabalho emTrabalho(competencia, TTipoMovimento::DecimoTerceiro);
        throw std::runtime_error("faixas em falta");
      },
      std::runtime_error);
  EXPECT_EQ(competencia.TipoAtual(), TTipoMovimento::Rescisao);
}

}  // namespace
