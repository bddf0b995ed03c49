/*
 * Exercises TLeitor, which reads eSocial XML by searching text. ExtraiGrupo cuts a numbered level
 * out of the level above it and leaves the result in Grupo, where LeCampo and LeAtributo then
 * look, so the order of extractions decides what a later read sees. LeCampo converts the content
 * by field type: missing or unusable content gives a default for some types and an exception for
 * others. The last test feeds the reader with TGerador's output to keep the two in agreement.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "esocial/dfe/DFeException.h"
#include "esocial/framework/Gerador.h"
#include "esocial/framework/Leitor.h"
#include "foundation/DataZero.h"
#include "foundation/ErroDeConversao.h"
#include "foundation/NumeroDecimal.h"

namespace {

using T = TTipoCampoXML;

// The two events differ in their attribute quotes, double in the first and single in the second,
// so both styles pass through group extraction; ID2 is also read back through LeAtributo.
const char* const kRetorno = R"(<?xml version="1.0" encoding="UTF-8"?>
<eSocial xmlns="http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/v1_3_0">
  <retornoProcessamentoLoteEventos>
    <status><cdResposta>201</cdResposta><descResposta>Lote processado</descResposta></status>
    <retornoEventos>
      <evento Id="ID1000000000000002021050310200000001">
        <retornoEvento><recibo><nrRecibo>1.1.0000000000000000001</nrRecibo></recibo></retornoEvento>
      </evento>
      <evento Id='ID2'>
        <retornoEvento><ocorrencias><ocorrencia><codigo>143</codigo></ocorrencia></ocorrencias></retornoEvento>
      </evento>
    </retornoEventos>
  </retornoProcessamentoLoteEventos>
</eSocial>
)";

// Sets both texts: level 1 is cut from Arquivo, while field and attribute reads use Grupo. Tests
// can therefore read at once, without extracting a group first.
TLeitor LeitorDe(const QString& texto) {
  TLeitor leitor;
  leitor.Arquivo = texto;
  leitor.Grupo = texto;
  return leitor;
}

TEST(Leitor, ExtraiGruposPorNivelEOcorrencia) {
  TLeitor leitor = LeitorDe(QString::fromUtf8(kRetorno));
  EXPECT_EQ(leitor.ExtraiGrupo(1, "retornoEventos").left(16), "<retornoEventos>");
  const QString primeiro = leitor.ExtraiGrupo(2, "evento");
  EXPECT_TRUE(primeiro.startsWith("<evento Id=\"ID1")) << primeiro.toStdString();
  EXPECT_TRUE(primeiro.endsWith("</evento>"));
  // The return value and Grupo are the same text, so the read that follows is confined to the
  // first event.
  EXPECT_EQ(leitor.Grupo, primeiro);
  EXPECT_EQ(leitor.LeCampo(T::tcTexto, "nrRecibo").toString(), "1.1.0000000000000000001");

  // The fourth argument picks the occurrence, counted from 1. Level 2 is cut again from level 1,
  // which still holds both events, and not from the first event just extracted.
  EXPECT_TRUE(leitor.ExtraiGrupo(2, "evento", "", 2).startsWith("<evento Id='ID2'>"));
  EXPECT_EQ(leitor.LeAtributo("Id"), "ID2");
  EXPECT_EQ(leitor.ExtraiGrupo(3, "ocorrencia"), "<ocorrencia><codigo>143</codigo></ocorrencia>");
  // There is no third event: the result is empty and Grupo is emptied too, so a caller that
  // ignores the failure would read blank fields.
  EXPECT_EQ(leitor.ExtraiGrupo(2, "evento", "", 3), "");
  EXPECT_EQ(leitor.Grupo, "");

  // Level 2 kept the second event after the failed extraction: level 3 is cut from it.
  EXPECT_EQ(leitor.ExtraiGrupo(3, "codigo"), "<codigo>143</codigo>");
  // Group tags are exact, letter case included.
  EXPECT_EQ(leitor.ExtraiGrupo(1, "RETORNOEVENTOS"), "");
  // The end tag may differ from the start tag; trailing blanks go.
  TLeitor outro = LeitorDe(QStringLiteral("<a><ini>1</ini><b>2</b><fim>3</fim>  \r\n</a>"));
  // Blanks around the tag names are trimmed, and the cut runs from the start of the first tag to
  // the end of the closing one, taking in what lies between.
  EXPECT_EQ(outro.ExtraiGrupo(1, " ini ", " fim "), "<ini>1</ini><b>2</b><fim>3</fim>");
  // A group holding another of its name ends at the inner closing tag.
  TLeitor aninhado = LeitorDe(QStringLiteral("<g><x>1</x><g><y>2</y></g></g>"));
  // The search stops at the first closing tag and does not count nesting, so the outer closing tag
  // is left out of the result.
  EXPECT_EQ(aninhado.ExtraiGrupo(1, "g"), "<g><x>1</x><g><y>2</y></g>");
}

// Levels run from 1 to 10. Anything else throws with the level in the message, unlike a group that
// is not found, which gives empty text.
TEST(Leitor, NivelForaDoIntervaloEhErroDoChamador) {
  TLeitor leitor = LeitorDe(QString::fromUtf8(kRetorno));
  for (int nivel : {0, 11, -1}) {
    try {
      leitor.ExtraiGrupo(nivel, "evento");
      ADD_FAILURE() << nivel;
    } catch (const dfe::EDFeException& erro) {
      EXPECT_EQ(erro.Texto(), QStringLiteral("Nível de grupo inválido: ") + QString::number(nivel));
    }
  }
  EXPECT_TRUE(leitor.ExtraiGrupo(10, "evento").isEmpty());  // level 9 is empty, no error
}

// Each content is wrapped in a field and read by its type. Text is trimmed and its entities
// decoded once, so "&amp;amp;" becomes "&amp;", while tcDigitos returns the content undecoded.
// Integers keep just their digits: "-12" reads as 12 and "1.234" as 1234. In a decimal with both
// separators the last one marks the fraction, so "1.234,56" and "1,234.56" agree. Empty dates give
// DataZero, and a date and time drops its fraction and zone without shifting the hour.
TEST(Leitor, CampoPorTipo) {
  struct Caso {
    T tipo;
    const char* conteudo;
    QVariant esperado;
  };
  // value() throws if the text is not a number, so a mistyped expectation stops the test instead
  // of being compared.
  const auto decimal = [](const char* texto) {
    return QVariant::fromValue(TNumeroDecimal::DeTexto(QString::fromLatin1(texto)).value());
  };
  const Caso casos[] = {
      {T::tcTexto, "  Sao Paulo  ", QStringLiteral("Sao Paulo")},
      {T::tcTexto, "&#x41;&#x42; &#x20AC; &#8364;", QStringLiteral("AB € €")},
      {T::tcTexto, "A &amp;amp; B", QStringLiteral("A &amp; B")},
      {T::tcDigitos, "&amp;01", QStringLiteral("&amp;01")},
      {T::tcInteiro, "-12", qlonglong(12)},
      {T::tcInteiro, "", qlonglong(0)},
      {T::tcInteiro, "abc", qlonglong(0)},
      {T::tcInteiro, "12345678901234", qlonglong(12345678901234)},
      {T::tcInteiro64, "1.234", qlonglong(1234)},
      {T::tcDecimal2, "1.234,56", decimal("1234.56")},
      {T::tcDecimal2, "1,234.56", decimal("1234.56")},
      {T::tcDecimal2, "abc", decimal("0")},
      {T::tcDecimal2, "", decimal("0")},
      {T::tcDecimal10, "0.0000000001", decimal("0.0000000001")},
      {T::tcData, "2021-05-03", QDate(2021, 5, 3)},
      {T::tcData, "", DataZero()},
      {T::tcDataCompacta, "20210503", QDate(2021, 5, 3)},
      {T::tcDataBarra, "03/05/2021", QDate(2021, 5, 3)},
      {T::tcDataDDMMAAAA, "03052021", QDate(2021, 5, 3)},
      {T::tcDataHora, "2021-05-03T10:20", QDateTime(QDate(2021, 5, 3), QTime(10, 20))},
      {T::tcDataHora, "2021-05-03T10:20:30.123-03:00", QDateTime(QDate(2021, 5, 3), QTime(10, 20, 30))},
      {T::tcDataHora, "03/05/2021T10:20:30", QDateTime(QDate(2021, 5, 3), QTime(10, 20, 30))},
      {T::tcDataHora, "03/05/2021 10:20:30", QDateTime(QDate(2021, 5, 3), QTime(10, 20, 30))},
      {T::tcDataHora, "03/05/202110:20:30", QDateTime(QDate(2021, 5, 3), QTime(10, 20, 30))},
      {T::tcDataHora, "", QDateTime(DataZero(), QTime(0, 0))},
      {T::tcDataHoraCompacta, "20210503102030", QDateTime(QDate(2021, 5, 3), QTime(10, 20, 30))},
      {T::tcHora, "23:59:58", QTime(23, 59, 58)},
      {T::tcHoraCompacta, "235958", QTime(23, 59, 58)},
  };
  for (const Caso& c : casos) {
    TLeitor leitor = LeitorDe(QStringLiteral("<g><f>") + QString::fromUtf8(c.conteudo) + QStringLiteral("</f></g>"));
    const QVariant lido = leitor.LeCampo(c.tipo, "f");
    // The type is checked by itself because QVariant can treat different numeric types as equal;
    // callers depend on getting a qlonglong, a QDate or a TNumeroDecimal.
    EXPECT_EQ(lido.typeId(), c.esperado.typeId()) << c.conteudo;
    if (c.esperado.typeId() == qMetaTypeId<TNumeroDecimal>())
      EXPECT_EQ(lido.value<TNumeroDecimal>().TextoGeral('.'), c.esperado.value<TNumeroDecimal>().TextoGeral('.'))
          << c.conteudo;
    else
      EXPECT_EQ(lido, c.esperado) << c.conteudo;
  }
}

// With FloatIsIntString set, content without a separator counts units of the type's last decimal
// place. "5" as tcDecimal2 is 5/100 = 0.05, "123456" as tcDecimal4 is 123456/10000 = 12.3456, and
// "-150" is -1.5, so the sign survives here, unlike in integer fields. Empty content is still
// zero.
TEST(Leitor, DecimaisComoInteirosDaMenorUnidade) {
  TLeitor leitor = LeitorDe(QStringLiteral("<a>5</a><b>123456</b><c>-150</c><d></d>"));
  leitor.FloatIsIntString = true;
  EXPECT_EQ(leitor.LeCampo(T::tcDecimal2, "a").value<TNumeroDecimal>().TextoGeral('.'), "0.05");
  EXPECT_EQ(leitor.LeCampo(T::tcDecimal4, "b").value<TNumeroDecimal>().TextoGeral('.'), "12.3456");
  EXPECT_EQ(leitor.LeCampo(T::tcDecimal2, "c").value<TNumeroDecimal>().TextoGeral('.'), "-1.5");
  EXPECT_TRUE(leitor.LeCampo(T::tcDecimal2, "d").value<TNumeroDecimal>().EhZero());
}

// Two kinds of failure are told apart. Types that LeCampo has no rule for raise EDFeException
// whatever the content, even "true" for tcLogico; a known type with malformed content raises
// EErroDeConversao.
TEST(Leitor, ValoresSemRegraOuMalFormadosFalham) {
  TLeitor leitor = LeitorDe(QStringLiteral("<g><ok>true</ok><d>2021-13-01</d><h>25:00:00</h><x>2021-0a-01</x></g>"));
  for (T tipo : {T::tcLogico, T::tcTextoOriginal, T::tcTextoZeros}) {
    try {
      leitor.LeCampo(tipo, " ok ");
      ADD_FAILURE() << static_cast<int>(tipo);
    } catch (const dfe::EDFeException& erro) {
      // The message carries the tag name trimmed and upper-cased, so " ok " is reported as OK,
      // followed by the content found.
      EXPECT_EQ(erro.Texto(), "Tag <OK> com conteúdo inválido. true");
    }
  }
  // A missing tag does not soften this: for a type without a rule it throws too, where tcTexto
  // would return empty text.
  EXPECT_THROW(leitor.LeCampo(T::tcLogico, "ausente"), dfe::EDFeException);
  const std::pair<T, const char*> malFormados[] = {{T::tcData, "d"}, {T::tcHora, "h"}, {T::tcData, "x"}};
  for (const auto& [tipo, tag] : malFormados) {
    try {
      leitor.LeCampo(tipo, tag);
      ADD_FAILURE() << tag;
    } catch (const EErroDeConversao& erro) {
      // Reading the same tag as tcDigitos gives its raw content, which the conversion message has
      // to include so that the bad value can be found.
      EXPECT_TRUE(erro.Texto().contains(leitor.LeCampo(T::tcDigitos, tag).toString())) << erro.Texto().toStdString();
    }
  }
}

// Field names match without regard to case or outer blanks, and a start tag may carry attributes.
// A tag that is never closed reads as empty, just like an absent one. Upper-casing "ß" yields
// "SS", so positions found in an upper-cased copy would not fit the original text.
TEST(Leitor, BuscaDoCampo) {
  TLeitor leitor = LeitorDe(QStringLiteral(
      "<ideEvento><NrRecibo>1.2.3</NrRecibo><tpAmb>1</tpAmb></ideEvento>"
      "<cod x=\"1\">  42 </cod><aberto>sem fim<STRASSE>Straße</STRASSE><nome>ß</nome><último>ok</último>"));
  EXPECT_EQ(leitor.LeCampo(T::tcTexto, "nrRecibo").toString(), "1.2.3");
  EXPECT_EQ(leitor.LeCampo(T::tcTexto, " NRRECIBO ").toString(), "1.2.3");
  EXPECT_EQ(leitor.LeCampo(T::tcInteiro, "cod").toLongLong(), 42);
  EXPECT_EQ(leitor.LeCampo(T::tcTexto, "aberto").toString(), "");
  EXPECT_EQ(leitor.LeCampo(T::tcTexto, "ausente").toString(), "");
  EXPECT_EQ(leitor.LeCampo(T::tcDecimal2, "ausente").value<TNumeroDecimal>().TextoGeral('.'), "0");
  // Letters that grow when upper-cased do not put the search out of step.
  EXPECT_EQ(leitor.LeCampo(T::tcTexto, "strasse").toString(), "Straße");
  EXPECT_EQ(leitor.LeCampo(T::tcTexto, "nome").toString(), "ß");
  EXPECT_EQ(leitor.LeCampo(T::tcTexto, "ÚLTIMO").toString(), "ok");
  // A stop tag ends the search: a field after it is not this group's.
  EXPECT_EQ(leitor.LeCampo(T::tcTexto, "tpAmb", "nrRecibo").toString(), "");
  // The stop tag comes after the field here, so it has no effect; a stop tag that does not exist
  // sets no limit either.
  EXPECT_EQ(leitor.LeCampo(T::tcTexto, "nrRecibo", "tpAmb").toString(), "1.2.3");
  EXPECT_EQ(leitor.LeCampo(T::tcTexto, "nrRecibo", "naoExiste").toString(), "1.2.3");
}

TEST(Leitor, Atributos) {
  TLeitor leitor = LeitorDe(QStringLiteral(
      "<eSocial xmlns=\"http://x\"><evtInfo Id='ID9' versao = \"S_1.2\"><a Id=\"ID10\" vazio=\"\" "
      "desc=\" a &amp; b \" aberto=\"sem fim/></evtInfo></eSocial>"));
  EXPECT_EQ(leitor.LeAtributo("Id"), "ID9");
  // A trailing "=" in the name is accepted. The second argument moves the start of the search to
  // that text, which skips ID9 and finds ID10.
  EXPECT_EQ(leitor.LeAtributo("Id=", "<a "), "ID10");
  // A starting text that is not found does not fail the read: the attribute is still found.
  EXPECT_EQ(leitor.LeAtributo(" versao ", "nada"), "S_1.2");
  EXPECT_EQ(leitor.LeAtributo("xmlns"), "http://x");
  EXPECT_EQ(leitor.LeAtributo("desc"), "a & b");
  EXPECT_EQ(leitor.LeAtributo("vazio"), "");
  // Without a closing quote the value is empty instead of running on to the end of the text.
  EXPECT_EQ(leitor.LeAtributo("aberto"), "");
  EXPECT_EQ(leitor.LeAtributo("falta"), "");
  EXPECT_EQ(leitor.LeAtributo(" "), "");

  // Positions count from 1 and 0 means not found. In "<x Id=" the name is the fourth character;
  // starting at 5 passes over that one and finds the second Id at 11.
  EXPECT_EQ(PosicaoDoAtributo("Id", "<x Id=\"1\">"), 4);
  EXPECT_EQ(PosicaoDoAtributo("Id", "<x Id =\"1\">"), 4);
  EXPECT_EQ(PosicaoDoAtributo("Id", "<x Id=\"1\" Id=\"2\">", 5), 11);
  EXPECT_EQ(PosicaoDoAtributo("Id", "<x>"), 0);
  EXPECT_EQ(TLeitor::UltimaPosicao("</a>", "<a>1</a><a>2</a>"), 13);
  EXPECT_EQ(TLeitor::UltimaPosicao("</b>", "<a>1</a>"), 0);
}

// What the writer writes the reader reads back, whatever the value's size.
TEST(Leitor, LeDeVoltaOQueOGeradorEscreveu) {
  TGerador gerador;
  // The attribute is written as part of the group name, and a leading slash closes the group.
  gerador.EscreveGrupo(QStringLiteral("evtTotal Id=\"ID1\""));
  gerador.EscreveCampo(T::tcInteiro, "", "codSusp", 1, 14, 1, QStringLiteral("12345678901234"));
  gerador.EscreveCampo(T::tcDecimal2, "", "vrBc", 1, 14, 1, QStringLiteral("123456789012.34"));
  gerador.EscreveCampo(T::tcData, "", "dtIni", 10, 10, 1, QDate(2024, 2, 29));
  gerador.EscreveCampo(T::tcDataHora, "", "dh", 19, 19, 1, QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)));
  gerador.EscreveCampo(T::tcTexto, "", "obs", 0, 100, 1, QStringLiteral("Pão & <leite> \"já\""));
  gerador.EscreveGrupo(QStringLiteral("/evtTotal"));
  // Checked before reading, so that a value the writer objected to is not mistaken for a reader
  // error.
  ASSERT_TRUE(gerador.ListaDeAlertas.isEmpty()) << gerador.ListaDeAlertas.join('|').toStdString();

  TLeitor leitor = LeitorDe(gerador.ArquivoFormatoXML);
  leitor.ExtraiGrupo(1, "evtTotal");
  EXPECT_EQ(leitor.LeAtributo("Id"), "ID1");
  EXPECT_EQ(leitor.LeCampo(T::tcInteiro, "codSusp").toLongLong(), 12345678901234);
  EXPECT_EQ(leitor.LeCampo(T::tcDecimal2, "vrBc").value<TNumeroDecimal>().TextoFixo(2, '.'), "123456789012.34");
  EXPECT_EQ(leitor.LeCampo(T::tcData, "dtIni").toDate(), QDate(2024, 2, 29));
  EXPECT_EQ(leitor.LeCampo(T::tcDataHora, "dh").toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)));
  // Markup characters come back intact, but "Pão" and "já" lose their accents. That happens in the
  // writer, since the reader returns accented text such as "Straße" unchanged.
  EXPECT_EQ(leitor.LeCampo(T::tcTexto, "obs").toString(), "Pao & <leite> \"ja\"");
}

}  // namespace
