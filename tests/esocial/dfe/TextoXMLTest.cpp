#include <gtest/gtest.h>

#include "esocial/dfe/Acentos.h"
#include "esocial/dfe/CaracteresXML.h"
#include "esocial/dfe/Entidades.h"

namespace {

using namespace dfe;

QString DeUcs4(char32_t c) { return QString::fromUcs4(&c, 1); }

TEST(Acentos, MetadeSuperiorDoLatin1ViraLetraBase) {
  QString superior;
  for (char16_t c = 0xC0; c <= 0xFF; ++c) superior += QChar(c);
  EXPECT_EQ(TiraAcentos(superior),
            "AAAAAAACEEEEIIII"
            "DNOOOOOx0UUUUYbB"
            "aaaaaaaceeeeiiii"
            "onooooo/0uuuuyby");
}

TEST(Acentos, ForaDoAsciiImprimivelViraUmBrancoPorCaractere) {
  struct Caso {
    QString texto;
    QString esperado;
  };
  const Caso casos[] = {
      {QStringLiteral("Rua 1º andar"), QStringLiteral("Rua 1  andar")},  // º is U+00BA
      {QString(QChar(0x80)) + QChar(0xA0) + QChar(0xBF), QStringLiteral("   ")},
      {QStringLiteral("Preço €5 — ok"), QStringLiteral("Preco  5   ok")},
      {QStringLiteral("a") + DeUcs4(0x1F600) + QStringLiteral("b"), QStringLiteral("a b")},
      {QStringLiteral("A\bB\tC"), QStringLiteral("A B C")},
      {QStringLiteral("linha\r\noutra"), QStringLiteral("linha\r\noutra")},
      {QStringLiteral("~ !\"#"), QStringLiteral("~ !\"#")},
      {QString(QChar(0xD800)) + QStringLiteral("x"), QStringLiteral(" x")},
  };
  for (const Caso& c : casos) EXPECT_EQ(TiraAcentos(c.texto), c.esperado) << c.texto.toStdString();
}

TEST(CaracteresXML, EscapaTextoEAtributo) {
  EXPECT_EQ(EscapaTextoXML(QStringLiteral("a & b < c > d \" e ' f &amp;")),
            "a &amp; b &lt; c &gt; d &quot; e &#39; f &amp;amp;");
  EXPECT_EQ(EscapaTextoXML(QStringLiteral("linha\tcom\nquebra")), "linha\tcom\nquebra");
  EXPECT_EQ(EscapaAtributoXML(QStringLiteral("x=\"1\" & y\tz\r\n")), "x=&quot;1&quot; &amp; y&#9;z&#13;&#10;");
}

TEST(CaracteresXML, ProibidosNoXmlViramBranco) {
  struct Caso {
    QString texto;
    QString esperado;
  };
  const QString par = DeUcs4(0x1F600);
  const Caso casos[] = {
      {QStringLiteral("A\bB\x01" "C\x1F"), QStringLiteral("A B C ")},
      {QStringLiteral("tab\tlf\ncr\r"), QStringLiteral("tab\tlf\ncr\r")},
      {QString(QChar(0xFFFE)) + QChar(0xFFFF) + QChar(0xFFFD), QStringLiteral("  ") + QChar(0xFFFD)},
      {QStringLiteral("x") + QChar(0xD83D) + QStringLiteral("y"), QStringLiteral("x y")},
      {QStringLiteral("x") + QChar(0xDE00) + QChar(0xD83D), QStringLiteral("x  ")},
      {QStringLiteral("ok ") + par + QStringLiteral(" São"), QStringLiteral("ok ") + par + QStringLiteral(" São")},
  };
  for (const Caso& c : casos) EXPECT_EQ(TiraCaracteresProibidosXML(c.texto), c.esperado) << c.texto.toStdString();
}

TEST(Entidades, DecodificaUmaVezCadaReferencia) {
  struct Caso {
    const char* texto;
    QString esperado;
  };
  const Caso casos[] = {
      {"&#x41;&#x42; &#x20AC; &#8364;", QStringLiteral("AB € €")},
      {"A &amp;amp; B", QStringLiteral("A &amp; B")},
      {"&amp;lt;tag&amp;gt;", QStringLiteral("&lt;tag&gt;")},
      {"&lt;a&gt; &quot;b&quot; d&#39;agua", QStringLiteral("<a> \"b\" d'agua")},
      {"&#xe7;&#xE3;o &#231;", QStringLiteral("ção ç")},
      {"&#x1F600;", DeUcs4(0x1F600)},
      {"x&#xZZ;y &#x;z &#xD800;", QStringLiteral("xZZy z D800")},
      {"sem ponto e virgula &#x41 fim", QStringLiteral("sem ponto e virgula &#x41 fim")},
      {"R&D &copy;", QStringLiteral("R&D &copy;")},
      {"<![CDATA[<b>&amp;</b>]]>  ", QStringLiteral("<b>&amp;</b>")},
      {"d&apos;água", QStringLiteral("d'água")},
      // Text around and between sections is decoded; a section is not.
      {"antes &amp; <![CDATA[<meio> & ]]>&lt; <![CDATA[&amp;]]>", QStringLiteral("antes & <meio> & < &amp;")},
      {"aberto <![CDATA[&lt;fim", QStringLiteral("aberto &lt;fim")},
      {"  texto  \r\n", QStringLiteral("texto")},
  };
  for (const Caso& c : casos) EXPECT_EQ(DecodificaEntidades(QString::fromUtf8(c.texto)), c.esperado) << c.texto;
}

}  // namespace
