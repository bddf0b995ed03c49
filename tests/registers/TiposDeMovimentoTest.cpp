#include <gtest/gtest.h>

#include <QString>

#include "registers/TiposDeMovimento.h"

namespace {

// The entry screen's choice lists the types in the order of their indices.
TEST(TiposDeMovimento, LetrasNaOrdemDaEscolha) {
  const std::pair<QLatin1String, int> tipos[] = {
      {TipoMovtoNormal, IndiceTipoMovtoNormal},           {TipoMovtoFerias, IndiceTipoMovtoFerias},
      {TipoMovtoPgtoFerias, IndiceTipoMovtoPgtoFerias},   {TipoMovto13Salario, IndiceTipoMovto13Salario},
      {TipoMovtoRescisao, IndiceTipoMovtoRescisao},       {TipoMovtoProLabore, IndiceTipoMovtoProLabore},
      {TipoMovtoAfastamento, IndiceTipoMovtoAfastamento}, {TipoMovtoPrestadores, IndiceTipoMovtoPrestadores},
      {TipoMovtoAdiantamento, IndiceTipoMovtoAdiantamento},
  };
  QString porIndice(9, QLatin1Char('?'));
  for (const auto& [letra, indice] : tipos) {
    ASSERT_EQ(letra.size(), 1);
    porIndice[indice] = letra.at(0);
  }
  EXPECT_EQ(porIndice, "NFGDRPATM");
  EXPECT_TRUE(QString("F") == TipoMovtoFerias);
}

}  // namespace
