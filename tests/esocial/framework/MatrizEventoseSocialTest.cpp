/*
 * Checks the table that ties each eSocial event type and layout version to its code, names and
 * schema. Lookups go through LocalizaMatrizEvento, which takes a key number, a text and a version,
 * and the two recognisers find an event's name in an XML or INI text and resolve it for a version.
 * The same event can have different names in different versions, or no row at all, so the version
 * matters to every one of these answers. An unknown name yields teErro, which is distinct from a
 * text where no name could be read.
 */
#include <gtest/gtest.h>

#include <QString>
#include <map>

#include "esocial/framework/MatrizEventoseSocial.h"

namespace {

using T = TTipoEvento;
using V = TVersaoeSocial;

// Flattens a row into one line, so that a single comparison covers its seven columns and a failure
// prints the whole row.
QString Linha(const TRecMatrixEventoInfo& l) {
  return QStringList{IdentificadorDoTipoEvento(l.TipoEvento), l.Codigo, IdentificadorDaVersaoeSocial(l.Versao),
                     l.RotuloVersao, l.NomeEvento, IdentificadorDoSchemaeSocial(l.Schema), l.NomeSchema}
      .join(QLatin1Char(' '));
}

TEST(MatrizEventoseSocial, QuatroBlocosNaOrdemDasVersoes) {
  const auto& matriz = MatrizEventoseSocial();
  ASSERT_EQ(matriz.size(), 162u);
  std::vector<std::pair<V, int>> blocos;
  // Counts runs of adjacent rows with the same version. A row placed outside its block would open
  // another run and break the comparison, so this checks order and grouping as well as the totals:
  // 45 + 44 + 59 + 14 = 162.
  for (const TRecMatrixEventoInfo& l : matriz) {
    if (blocos.empty() || blocos.back().first != l.Versao) blocos.push_back({l.Versao, 0});
    ++blocos.back().second;
    // The stored code has to agree with the conversion function, as the two are separate ways to
    // the same text.
    EXPECT_EQ(l.Codigo, TipoEventoToStr(l.TipoEvento));
  }
  const std::vector<std::pair<V, int>> esperado = {
      {V::veS01_02_00, 45}, {V::veS01_01_00, 44}, {V::veS01_00_00, 59}, {V::ve02_05_00, 14}};
  EXPECT_EQ(blocos, esperado);
}

TEST(MatrizEventoseSocial, NomesDasLinhasPelasRegrasEExcecoes) {
  // The rows show why the columns cannot be derived from one another. Within veS01_00_00 the label
  // is vS1_00 for S-8299 but NI for S-2221; S-1207 changes its event name between versions; S-1050
  // has a schema name unlike its event name; and the letter case of a schema identifier can differ
  // from the event's, as in schevtReabreEvper.
  const std::map<std::pair<T, V>, QString> esperado = {
      {{T::teS2200, V::veS01_02_00}, "teS2200 S-2200 veS01_02_00 vS1_02 evtAdmissao schevtAdmissao evtAdmissao"},
      {{T::teS1298, V::veS01_02_00},
       "teS1298 S-1298 veS01_02_00 vS1_02 evtReabreEvPer schevtReabreEvper evtReabreEvPer"},
      {{T::teS2221, V::veS01_02_00}, "teS2221 S-2221 veS01_02_00 vS1_02 evtToxic schEvtToxic evtToxic"},
      {{T::teS2221, V::veS01_00_00}, "teS2221 S-2221 veS01_00_00 NI evtToxic schEvtToxic evtToxic"},
      {{T::teS1207, V::veS01_01_00}, "teS1207 S-1207 veS01_01_00 vS1_01 evtBenPrRP schevtBenPrRP evtBenPrRP"},
      {{T::teS1207, V::ve02_05_00}, "teS1207 S-1207 ve02_05_00 v2_5 evtCdBenPrRP schevtCdBenPrRP evtCdBenPrRP"},
      {{T::teS5001, V::veS01_02_00}, "teS5001 S-5001 veS01_02_00 vS1_02 evtBasesTrab schevtBasesTrab S-5001"},
      {{T::teS5003, V::veS01_01_00}, "teS5003 S-5003 veS01_01_00 vS1_01 evtBasesFGTS schNaoIdentificado S-5003"},
      {{T::teS5012, V::ve02_05_00}, "teS5012 S-5012 ve02_05_00 v2_5 evtIRRF schevtIrrf S-5012"},
      {{T::teS8299, V::veS01_00_00}, "teS8299 S-8299 veS01_00_00 vS1_00 evtBaixa schNaoIdentificado evtBaixa"},
      {{T::teS1220, V::veS01_00_00}, "teS1220 S-1220 veS01_00_00 NI S-1220 schNaoIdentificado S-1220"},
      {{T::teS4000, V::veS01_00_00}, "teS4000 S-4000 veS01_00_00 NI NI schNaoIdentificado S-4000"},
      {{T::teASO, V::veS01_00_00}, "teASO S-EVTASO veS01_00_00 NI evtASO schNaoIdentificado evtASO"},
      {{T::teErro, V::veS01_00_00}, "teErro S-ERRO veS01_00_00 NI evtErro schErro evtErro"},
      {{T::teConsultaIdentEventos, V::veS01_00_00},
       "teConsultaIdentEventos S-CONSULTAIDENTEVENTOS veS01_00_00 NI evtConsultaIdentEventos "
       "schConsultaIdentEventos evtConsultaIdentEventos"},
      {{T::teS1050, V::ve02_05_00},
       "teS1050 S-1050 ve02_05_00 v2_5 evtTabHorTur schevtTabHorTur evtTabHorContratual"},
      {{T::teS1080, V::ve02_05_00},
       "teS1080 S-1080 ve02_05_00 v2_5 evtTabOperPort schevtTabOperPort evtTabOperPortuario"},
      {{T::teS2245, V::ve02_05_00}, "teS2245 S-2245 ve02_05_00 v2_5 evtTreiCap schEvtTreiCap evtTreiCap"},
  };
  for (const auto& [chave, linha] : esperado) {
    const auto [tipo, versao] = chave;
    // Key 0 looks up by the type's identifier, which together with the version picks the row.
    EXPECT_EQ(Linha(LocalizaMatrizEvento(0, IdentificadorDoTipoEvento(tipo), versao)), linha);
  }
}

// The first argument chooses the column to compare: 0 the type identifier, 1 the code, 2 the
// version label, 3 the event name, 4 the schema identifier, 5 the schema name. Comparison is
// case-sensitive and confined to the given version.
TEST(MatrizEventoseSocial, LocalizaPorCadaChaveComparandoExatamente) {
  const V s12 = V::veS01_02_00;
  EXPECT_EQ(LocalizaMatrizEvento(1, "S-2230", s12).TipoEvento, T::teS2230);
  // The label is shared by many rows of the version, so this key does not identify an event; the
  // answer is the row of S-1000.
  EXPECT_EQ(LocalizaMatrizEvento(2, "vS1_02", s12).TipoEvento, T::teS1000);
  EXPECT_EQ(LocalizaMatrizEvento(3, "evtReabreEvPer", s12).TipoEvento, T::teS1298);
  EXPECT_EQ(LocalizaMatrizEvento(4, "schevtExclusao", s12).TipoEvento, T::teS3000);
  EXPECT_EQ(LocalizaMatrizEvento(5, "S-5002", s12).TipoEvento, T::teS5002);
  EXPECT_EQ(LocalizaMatrizEvento(6, "evtToxic", s12).TipoEvento, T::teS2221);
  EXPECT_EQ(LocalizaMatrizEvento(5, "evtTabHorContratual", V::ve02_05_00).TipoEvento, T::teS1050);

  // Wrong case, a version without that row, no row for the version at all, an unknown key.
  const std::tuple<int, const char*, V> ausentes[] = {{1, "s-2230", s12},         {3, "evtReabreEvper", s12},
                                                      {3, "evtIRRF", s12},        {0, "teS2221", V::veS01_01_00},
                                                      {0, "teS1000", V::ve02_04_02}, {7, "S-1000", s12},
                                                      {-1, "S-1000", s12}};
  for (const auto& [chave, texto, versao] : ausentes) {
    const TRecMatrixEventoInfo l = LocalizaMatrizEvento(chave, texto, versao);
    // A failed lookup returns a filler row and does not throw. Its version is veS01_00_00 whatever
    // version was asked for. The table also has a real teErro row in that version, with code
    // S-ERRO, so the empty Codigo is what tells a miss from that row.
    EXPECT_EQ(l.TipoEvento, T::teErro) << texto;
    EXPECT_EQ(l.Versao, V::veS01_00_00) << texto;
    EXPECT_EQ(l.Schema, TeSocialSchema::schErro) << texto;
    EXPECT_TRUE(l.Codigo.isEmpty() && l.NomeEvento.isEmpty() && l.NomeSchema.isEmpty() && l.RotuloVersao.isEmpty())
        << texto;
  }

  EXPECT_EQ(TipoEventoToNomeEvento(T::teS1207, s12), "evtBenPrRP");
  EXPECT_EQ(TipoEventoToNomeEvento(T::teS1207, V::ve02_05_00), "evtCdBenPrRP");
  // Without a row for the version the name is empty, not an error text.
  EXPECT_EQ(TipoEventoToNomeEvento(T::teS1000, V::ve02_05_00), "");
}

// A signed S-1.x event: the event element carries the Id, the signature none.
QString EventoAssinado(const QString& evento, const QString& versao) {
  // The two-argument arg replaces every %1 and %2 in one pass, so the event name lands in the
  // namespace and in both the opening and closing tags.
  return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/%1/%2\">\n"
                        "  <%1 Id=\"ID1123456780000002024010112000000001\"><ideEvento><tpAmb>2</tpAmb></ideEvento></%1>\n"
                        "  <Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
                        "<Reference URI=\"\"/></SignedInfo></Signature>\n"
                        "</eSocial>\n")
      .arg(evento, versao);
}

// The event is the element that holds the last Id in the text. In a batch that is the last event:
// evtAfastTemp gives S-2230 although evtAdmissao comes first, and the line break before its Id
// does not spoil the name. The ok flag reports whether an element name was found, not whether the
// event is known, so evtToxic in veS01_01_00 gives ok with teErro, while a text with no usable
// element gives teNaoIdentificado and ok false.
TEST(MatrizEventoseSocial, ReconheceOEventoPeloElementoDoUltimoId) {
  struct Caso {
    QString xml;
    V versao;
    T tipo;
    bool ok;
  };
  const QString lote = QStringLiteral(
      "<eSocial><envioLoteEventos><eventos>"
      "<evento Id=\"ID1\"><eSocial><evtAdmissao Id=\"ID1\"></evtAdmissao></eSocial></evento>"
      "<evento Id=\"ID2\"><eSocial><evtAfastTemp\n Id=\"ID2\"></evtAfastTemp></eSocial></evento>"
      "</eventos></envioLoteEventos></eSocial>");
  const Caso casos[] = {
      {EventoAssinado("evtTabRubrica", "v_S_01_01_00"), V::veS01_01_00, T::teS1010, true},
      {EventoAssinado("evtTabRubrica", "v02_04_01"), V::ve02_04_01, T::teErro, true},
      {EventoAssinado("evtTabRubrica", "v02_05_00"), V::ve02_05_00, T::teErro, true},
      {EventoAssinado("evtToxic", "v_S_01_02_00"), V::veS01_02_00, T::teS2221, true},
      {EventoAssinado("evtToxic", "v_S_01_01_00"), V::veS01_01_00, T::teErro, true},
      {EventoAssinado("evtReabreEvPer", "v_S_01_02_00"), V::veS01_02_00, T::teS1298, true},
      {EventoAssinado("evtCdBenPrRP", "v02_05_00"), V::ve02_05_00, T::teS1207, true},
      {lote, V::veS01_02_00, T::teS2230, true},
      {"<eSocial><evtTabRubrica><ideEvento/></evtTabRubrica></eSocial>", V::veS01_01_00, T::teNaoIdentificado, false},
      {"Id=\"ID1\" sem elemento", V::veS01_01_00, T::teNaoIdentificado, false},
      {"<  Id=\"ID1\">", V::veS01_01_00, T::teNaoIdentificado, false},
      {"", V::veS01_01_00, T::teNaoIdentificado, false},
  };
  for (const Caso& c : casos) {
    // Starts as the opposite of the expected value, so the test fails if the function leaves the
    // flag unwritten.
    bool ok = !c.ok;
    EXPECT_EQ(TipoEventoDoXml(ok, c.xml, c.versao), c.tipo) << c.xml.toStdString();
    EXPECT_EQ(ok, c.ok) << c.xml.toStdString();
  }
}

// The first section name decides and later sections are ignored: with evtAdmissao before evtDeslig
// the answer is S-2200. Comment lines before it are skipped and blanks inside the brackets
// trimmed. The flag has the same meaning as for XML: evtIRRF is S-5012 in ve02_05_00 but teErro
// with ok true in veS01_02_00, whereas empty, missing or reversed brackets set it to false.
TEST(MatrizEventoseSocial, ReconheceOEventoPelaPrimeiraSecaoDoIni) {
  struct Caso {
    const char* ini;
    V versao;
    T tipo;
    bool ok;
  };
  const Caso casos[] = {
      {"[evtAdmissao]\nSequencial=1\n[ideEvento]\n", V::veS01_00_00, T::teS2200, true},
      {"[evtAdmissao]\n", V::veS01_01_00, T::teS2200, true},
      {"; lote\n[ evtAdmissao ]\n[evtDeslig]\n", V::veS01_02_00, T::teS2200, true},
      {"[evtToxic]\n", V::veS01_02_00, T::teS2221, true},
      {"[evtIRRF]\n", V::veS01_02_00, T::teErro, true},
      {"[evtIRRF]\n", V::ve02_05_00, T::teS5012, true},
      {"[evtAdmissao]\n", V::ve02_04_02, T::teErro, true},
      {"evtAdmissao\nSequencial=1\n", V::veS01_02_00, T::teNaoIdentificado, false},
      {"[]\n", V::veS01_02_00, T::teNaoIdentificado, false},
      {"]evtAdmissao[\n", V::veS01_02_00, T::teNaoIdentificado, false},
  };
  for (const Caso& c : casos) {
    // Inverted here too, so that an untouched flag cannot pass.
    bool ok = !c.ok;
    EXPECT_EQ(TipoEventoDoIni(ok, c.ini, c.versao), c.tipo) << c.ini;
    EXPECT_EQ(ok, c.ok) << c.ini;
  }
}

}  // namespace
