/*
 * Checks how the XML reader finds elements and returns their content: by direct child, path, list
 * or descendant, ignoring prefix and case. Content must come back unaltered, and broken text must
 * yield what was properly closed. Each case parses a literal into a document and walks it from
 * Raiz, a level above the outermost element.
 */
#include <gtest/gtest.h>

#include "esocial/framework/ElementoXml.h"

namespace {

QString Texto(const char* xml) { return QString::fromUtf8(xml); }

}  // namespace

// A group's value is one of its own children: a value the group leaves out
// is not found in a group nested inside it.
TEST(ElementoXml, CadaGrupoVeApenasOsPropriosFilhos) {
  const TDocumentoXml documento(Texto(
      "<infoFGTS><ideEstab><tpInsc>1</tpInsc><ideLotacao><tpInsc>4</tpInsc><nrInsc>999</nrInsc></ideLotacao>"
      "</ideEstab></infoFGTS>"));
  // The path begins with infoFGTS because Raiz is the holder of the outermost element and not that
  // element.
  const TElementoXml* estab = documento.Raiz().Caminho(u"infoFGTS/ideEstab");
  ASSERT_NE(estab, nullptr);
  EXPECT_EQ(estab->Filho(u"tpInsc")->Conteudo(), "1");
  // nrInsc exists only inside ideLotacao, so it must not be found here. Descendente, used below,
  // is the search that goes to any depth.
  EXPECT_EQ(estab->Filho(u"nrInsc"), nullptr);
  EXPECT_EQ(estab->Caminho(u"ideLotacao/nrInsc")->Conteudo(), "999");
  EXPECT_EQ(documento.Raiz().Descendente(u"nrInsc")->Conteudo(), "999");
  // An empty path stays at the element itself.
  EXPECT_EQ(estab->Caminho(u""), estab);
}

TEST(ElementoXml, NomesSemPrefixoESemCaixaEAlternativas) {
  const TDocumentoXml documento(
      Texto("<ns2:retorno xmlns:ns2=\"urn:x\"><ns2:Status><CDRESPOSTA>201</CDRESPOSTA></ns2:Status>"
            "<item n=\"1\"/><item n=\"2\"></item><outro/><item n=\"3\">x</item></ns2:retorno>"));
  const TElementoXml* retorno = documento.Raiz().Filho(u"retorno");
  ASSERT_NE(retorno, nullptr);
  EXPECT_EQ(retorno->Caminho(u"status/cdResposta")->Conteudo(), "201");
  // The alternatives are tried in turn, and the name returned keeps the case of the document but
  // loses its prefix.
  EXPECT_EQ(retorno->Caminho(u"naoHa|status")->Nome(), "Status");

  const std::vector<const TElementoXml*> itens = retorno->Todos(u"item");
  ASSERT_EQ(itens.size(), 3u);
  EXPECT_EQ(itens[0]->Atributo(u"n"), "1");
  EXPECT_EQ(itens[0]->Conteudo(), "");
  EXPECT_EQ(itens[2]->Conteudo(), "x");
  EXPECT_TRUE(retorno->Todos(u"status/naoHa").empty());
}

// A document carried inside another keeps every byte (its signature covers
// them); comments, CDATA and quoted ">" never pass for tags.
TEST(ElementoXml, ConteudoFicaComoVeioEMarcacoesQueNaoSaoElementos) {
  // Line breaks, an entity, a comment and CDATA are included because any rewriting of them would
  // show in the comparison below.
  const QString interno = Texto(
      "<eSocial xmlns=\"urn:evt\"><evt Id=\"ID1\">\r\n  <a>1 &amp; 2</a><!-- <b>nao</b> -->"
      "<c><![CDATA[<d>texto</d>]]></c></evt><Signature><SignatureValue>AbC+/=</SignatureValue></Signature>"
      "</eSocial>");
  const TDocumentoXml documento(Texto("<?xml version=\"1.0\"?><tot tipo='S5001' nota=\"a > b &amp; c\">") +
                                interno + Texto("</tot>"));
  const TElementoXml* tot = documento.Raiz().Filho(u"tot");
  ASSERT_NE(tot, nullptr);
  EXPECT_EQ(tot->Conteudo(), interno);
  EXPECT_EQ(tot->Atributo(u"tipo"), "S5001");
  // Attribute values have their entities decoded, unlike Conteudo, which leaves them as written.
  // The quoted > does not end the tag.
  EXPECT_EQ(tot->Atributo(u"nota"), "a > b & c");
  EXPECT_TRUE(tot->TemAtributo(u"nota"));
  EXPECT_FALSE(tot->TemAtributo(u"Id"));

  const TElementoXml* evt = tot->Caminho(u"eSocial/evt");
  ASSERT_NE(evt, nullptr);
  EXPECT_EQ(evt->Atributo(u"Id"), "ID1");
  EXPECT_EQ(evt->Filho(u"b"), nullptr);
  EXPECT_EQ(evt->Filho(u"c")->Filhos().size(), 0u);
  EXPECT_EQ(evt->Filho(u"c")->Conteudo(), "<![CDATA[<d>texto</d>]]>");
}

// What the government sends broken is read as far as it is whole.
TEST(ElementoXml, TextoMalFormadoDaOQueFechou) {
  // The stray </x> closes nothing, and neither r nor e has an end, so r is not reported even
  // though its children are whole.
  const TDocumentoXml cortado(Texto("<r><a>1</a><b><c>2</c></x><d>3</d></b><e>4"));
  const TElementoXml& raiz = cortado.Raiz();
  EXPECT_EQ(raiz.Filho(u"r"), nullptr);  // never closed

  // When </r> arrives, b and c are still open. They are dropped, r closes normally, and reading
  // goes on to find d after it.
  const TDocumentoXml semFechamento(Texto("<r><a>1</a><b><c>2</r><d>4</d>"));
  const TElementoXml* r = semFechamento.Raiz().Filho(u"r");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Filho(u"a")->Conteudo(), "1");
  EXPECT_EQ(r->Filho(u"b"), nullptr);
  EXPECT_EQ(semFechamento.Raiz().Filho(u"d")->Conteudo(), "4");

  // Text with no complete element gives an empty root and does not throw, even when it stops
  // inside a tag or a comment.
  for (const char* texto : {"", "texto sem marcas", "<", "<a", "<!-- sem fim", "a < b"})
    EXPECT_TRUE(TDocumentoXml(Texto(texto)).Raiz().Filhos().empty()) << texto;
}
