/*
 * Pins the text, ordinal and version tables behind the event, layout version, schema and service
 * enumerations. The tests call free conversion functions and share no state, so each can run
 * alone. Several checks cast a literal ordinal to the enumeration, so inserting or moving an
 * enumerator breaks them even though the code still compiles. Two failure styles are kept apart:
 * event and service parsing reports through ok and still returns a usable enumerator, while
 * version parsing throws.
 */
#include <gtest/gtest.h>

#include <QString>

#include "esocial/dfe/DFeException.h"
#include "esocial/framework/TiposEventoeSocial.h"

namespace {

// Ordinal 11 is S-2100 and 12 is S-1200, so sorting the enumeration by code number would break
// this table.
TEST(TiposEventoeSocial, CodigoDoTipoSegueAOrdemDaEnumeracaoNaoADoCodigo) {
  const std::pair<int, const char*> casos[] = {{0, "S-1000"},   {11, "S-2100"},  {12, "S-1200"}, {46, "S-2231"},
                                               {52, "S-2221"},  {55, "S-5001"},  {64, "S-8299"}, {69, "S-ERRO"},
                                               {76, "S-EVTASO"}, {77, ""}};
  for (const auto& [ordinal, codigo] : casos)
    EXPECT_EQ(TipoEventoToStr(static_cast<TTipoEvento>(ordinal)), QString(codigo)) << ordinal;
  EXPECT_EQ(IdentificadorDoTipoEvento(TTipoEvento::teRetornoProcessamentoLote), "teRetornoProcessamentoLote");

  bool ok = false;
  EXPECT_EQ(StrToTipoEvento(ok, "s-2200"), TTipoEvento::teS2200);
  EXPECT_TRUE(ok);
  // Cleared again because the parse above left it true; otherwise the next check would pass even
  // if ok were never written.
  ok = false;
  EXPECT_EQ(StrToTipoEvento(ok, ""), TTipoEvento::teNaoIdentificado);
  EXPECT_TRUE(ok);
  // ok comes in true, so the false below must be written by this call. The value returned is also
  // that of a genuine S-1000, which leaves ok as the only sign of failure.
  EXPECT_EQ(StrToTipoEvento(ok, "S-9999"), TTipoEvento::teS1000);
  EXPECT_FALSE(ok);
}

TEST(TiposEventoeSocial, VersaoDoLeiauteTemTextoExatoENumero) {
  EXPECT_EQ(VersaoeSocialToStr(TVersaoeSocial::ve02_05_00), "v02_05_00");
  EXPECT_EQ(VersaoeSocialToStr(TVersaoeSocial::veS01_02_00), "v_S_01_02_00");
  EXPECT_EQ(StrToVersaoeSocial("v_S_01_01_00"), TVersaoeSocial::veS01_01_00);
  // 02_04_01 gives 2 + 0.04 + 0.0001, but S01_00_00 gives 10.0, so the S layouts tested here
  // compare greater than the older ones.
  EXPECT_DOUBLE_EQ(VersaoeSocialToDbl(TVersaoeSocial::ve02_04_01), 2.0401);
  EXPECT_DOUBLE_EQ(VersaoeSocialToDbl(TVersaoeSocial::veS01_00_00), 10.0);
  EXPECT_DOUBLE_EQ(VersaoeSocialToDbl(TVersaoeSocial::veS01_02_00), 10.2);

  for (const char* texto : {"v_S_01_03_00", "V_S_01_02_00", "", "veS01_02_00"}) {
    try {
      StrToVersaoeSocial(texto);
      // Reached only when nothing was thrown; the failure is non-fatal, so the remaining texts are
      // still tried.
      ADD_FAILURE() << texto;
    } catch (const dfe::EDFeException& e) {
      EXPECT_EQ(e.Texto(), QStringLiteral("Valor string inválido para TVersaoeSocial: ") + texto);
    }
  }
}

TEST(TiposEventoeSocial, SchemaDoEventoGuardaACaixaDoNomeDoArquivo) {
  EXPECT_EQ(SchemaeSocialToStr(TeSocialSchema::schErro), "Erro");
  EXPECT_EQ(SchemaeSocialToStr(static_cast<TeSocialSchema>(32)), "evtReabreEvper");
  EXPECT_EQ(SchemaeSocialToStr(static_cast<TeSocialSchema>(55)), "EvtToxic");
  EXPECT_EQ(SchemaeSocialToStr(TeSocialSchema::schevtCdBenPrRP), "evtCdBenPrRP");
  EXPECT_EQ(IdentificadorDoSchemaeSocial(TeSocialSchema::schEvtTreiCap), "schEvtTreiCap");

  using T = TTipoEvento;
  using V = TVersaoeSocial;
  // The two S-1207 rows differ only in version and expect different schemas, so the event type
  // alone cannot choose one.
  const std::tuple<T, V, TeSocialSchema> casos[] = {
      {T::teS1207, V::ve02_05_00, TeSocialSchema::schevtCdBenPrRP},
      {T::teS1207, V::veS01_00_00, TeSocialSchema::schevtBenPrRP},
      {T::teS1298, V::veS01_02_00, TeSocialSchema::schevtReabreEvper},
      {T::teS2221, V::veS01_02_00, TeSocialSchema::schEvtToxic},
      {T::teS3000, V::veS01_02_00, TeSocialSchema::schevtExclusao},
      {T::teS1220, V::veS01_00_00, TeSocialSchema::schevtInfoIR},
      {T::teS5001, V::veS01_02_00, TeSocialSchema::schErro},
      {T::teS8299, V::veS01_02_00, TeSocialSchema::schErro},
      {T::teEnvioLoteEventos, V::veS01_02_00, TeSocialSchema::schErro},
  };
  for (const auto& [tipo, versao, schema] : casos)
    EXPECT_EQ(TipoEventoToSchemaeSocial(tipo, versao), schema) << TipoEventoToStr(tipo).toStdString();
}

TEST(TiposEventoeSocial, ServicosPorChaveEComSchemaDoPedido) {
  EXPECT_EQ(ServicoeSocialToStr(TServicoeSocial::seConsultarIdentificadoresEventos), "ConsultarIdentificadoresEventos");
  bool ok = false;
  EXPECT_EQ(StrToServicoeSocial(ok, "downloadeventos"), TServicoeSocial::seDownloadEventos);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToServicoeSocial(ok, "Download"), TServicoeSocial::seEnviarLoteEventos);
  EXPECT_FALSE(ok);
  EXPECT_EQ(ServicoToSchemaeSocial(TServicoeSocial::seEnviarLoteEventos), TeSocialSchema::schEnvioLoteEventos);
  EXPECT_EQ(ServicoToSchemaeSocial(TServicoeSocial::seConsultarIdentificadoresEventos),
            TeSocialSchema::schConsultaIdentEventos);
}

TEST(TiposEventoeSocial, CategoriasSemMatricula) {
  int quantas = 0;
  // The total catches a category wrongly added or dropped outside the spot checks below, such as
  // 702 slipping in beside 701.
  for (int categoria = 0; categoria <= 1000; ++categoria) quantas += CategoriaSemMatricula(categoria) ? 1 : 0;
  EXPECT_EQ(quantas, 28);
  for (int categoria : {201, 410, 701, 738, 781, 904}) EXPECT_TRUE(CategoriaSemMatricula(categoria)) << categoria;
  for (int categoria : {101, 301, 702, 905}) EXPECT_FALSE(CategoriaSemMatricula(categoria)) << categoria;
}

}  // namespace
