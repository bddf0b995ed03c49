#include <gtest/gtest.h>

#include "foundation/DataZero.h"
#include "registers/Rescisao.h"

namespace {

TEST(Rescisao, LimpaDeixaTudoVazioEACopiaDasLinhasEIndependente) {
  TClssRescisao origem;
  origem.TipoAviso = "I";
  origem.AvisoPrevio = QDate(2024, 3, 1);
  origem.FGTSSaldo = Moeda::DeCentavos(123456);
  origem.FGTSNaoPago = true;
  origem.Linhas = QStringList{"13° INDENIZADO", "13° Indenizado: de 01/01/2024 a 31/03/2024 - 3 avo(s)", "FERIAS"};

  TClssRescisao copia;
  copia.Linhas << "antiga";
  copia.Copia(origem);
  EXPECT_EQ(copia.Linhas, origem.Linhas);
  EXPECT_EQ(copia.FGTSSaldo, origem.FGTSSaldo);
  EXPECT_TRUE(copia.FGTSNaoPago);
  copia.Linhas[0] = "mudou";
  copia.Linhas << "mais uma";
  EXPECT_EQ(origem.Linhas.size(), 3);
  EXPECT_EQ(origem.Linhas.at(0), "13° INDENIZADO");

  origem.Limpa();
  EXPECT_TRUE(origem.Linhas.isEmpty());
  EXPECT_TRUE(EhDataZero(origem.AvisoPrevio));
  EXPECT_TRUE(EhDataZero(origem.FimAvisoPrevio));
  EXPECT_EQ(origem.FGTSSaldo, Moeda());
  EXPECT_FALSE(origem.FGTSNaoPago);
  EXPECT_TRUE(origem.TipoAviso.isEmpty());
}

}  // namespace
