#include <gtest/gtest.h>

#include <QDateTime>
#include <functional>

#include "esocial/framework/Gerador.h"
#include "foundation/DataZero.h"
#include "foundation/Moeda.h"

namespace {

using T = TTipoCampoXML;

struct Campo {
  T tipo;
  qint16 minimo;
  qint16 maximo;
  qint16 ocorrencia;
  QVariant valor;
};

// One element written at the top of a fresh writer: its XML and its alerts.
struct Escrito {
  QString xml;
  QStringList alertas;
};

Escrito Escreve(const Campo& c, const std::function<void(TGeradorOpcoes&)>& ajusta = {}) {
  TGerador gerador;
  if (ajusta) ajusta(gerador.Opcoes);
  gerador.EscreveCampo(c.tipo, QString(), QStringLiteral("e"), c.minimo, c.maximo, c.ocorrencia, c.valor);
  return {gerador.ArquivoFormatoXML, gerador.ListaDeAlertas};
}

QString Alerta(const QString& mensagem) { return QStringLiteral("TAG: ID:/e() - ") + mensagem + QLatin1Char('.'); }

TEST(Gerador, CadaTipoEscreveSeuFormato) {
  struct Caso {
    Campo campo;
    const char* xml;
  };
  const QDateTime momento(QDate(2021, 5, 3), QTime(7, 8, 9));
  const Caso casos[] = {
      {{T::tcTexto, 0, 60, 1, QStringLiteral("  Texto  ")}, "<e>Texto</e>"},
      {{T::tcTextoZeros, 5, 10, 1, QStringLiteral("42")}, "<e>00042</e>"},
      {{T::tcInteiro, 3, 5, 1, 7}, "<e>007</e>"},
      {{T::tcInteiro, 3, 5, 1, QStringLiteral(" 7 ")}, "<e>007</e>"},
      {{T::tcInteiro, 0, 5, 0, 0}, ""},
      {{T::tcInteiro, 0, 5, 1, 0}, "<e>0</e>"},
      {{T::tcInteiro, 1, 14, 1, QStringLiteral("12345678901234")}, "<e>12345678901234</e>"},
      {{T::tcInteiro64, 1, 19, 1, qlonglong(9223372036854775807)}, "<e>9223372036854775807</e>"},
      {{T::tcDecimal2, 1, 14, 0, 0.0}, ""},
      {{T::tcDecimal2, 1, 14, 1, 0.0}, "<e>0.00</e>"},
      {{T::tcDecimal2, 1, 14, 1, 2.675}, "<e>2.68</e>"},
      {{T::tcDecimal2, 1, 14, 1, -1.005}, "<e>-1.01</e>"},
      {{T::tcDecimal2, 1, 14, 1, QStringLiteral("1.234,56")}, "<e>1234.56</e>"},
      {{T::tcDecimal2, 1, 14, 1, QVariant::fromValue(Moeda::DeTexto(u"1234.5678").value())}, "<e>1234.57</e>"},
      {{T::tcDecimal1, 1, 5, 1, 12.25}, "<e>12.3</e>"},
      {{T::tcDecimal4, 1, 8, 1, QStringLiteral("0,12345")}, "<e>0.1235</e>"},
      {{T::tcDecimal7, 1, 8, 1, 1}, "<e>1.0000000</e>"},
      {{T::tcDecimal10, 1, 12, 1, QStringLiteral("1e-10")}, "<e>0.0000000001</e>"},
      {{T::tcData, 10, 10, 1, QDate(2021, 5, 3)}, "<e>2021-05-03</e>"},
      {{T::tcData, 10, 10, 0, DataZero()}, ""},
      {{T::tcData, 10, 10, 0, QDate()}, ""},
      {{T::tcData, 10, 10, 1, QStringLiteral("03/05/2021")}, "<e>2021-05-03</e>"},
      {{T::tcDataCompacta, 8, 8, 1, QDate(2021, 5, 3)}, "<e>20210503</e>"},
      {{T::tcDataBarra, 10, 10, 1, QDate(2021, 5, 3)}, "<e>03/05/2021</e>"},
      {{T::tcDataDDMMAAAA, 8, 8, 1, QDate(2021, 5, 3)}, "<e>03052021</e>"},
      {{T::tcDataHora, 19, 19, 1, momento}, "<e>2021-05-03T07:08:09</e>"},
      {{T::tcDataHora, 19, 19, 0, QDateTime(DataZero(), QTime(10, 0))}, ""},
      {{T::tcDataHoraCompacta, 14, 14, 1, momento}, "<e>20210503070809</e>"},
      {{T::tcHora, 8, 8, 1, QTime(23, 5, 0)}, "<e>23:05:00</e>"},
      {{T::tcHora, 8, 8, 0, QTime(0, 0)}, ""},
      {{T::tcHoraCompacta, 6, 6, 1, momento}, "<e>070809</e>"},
      {{T::tcLogico, 4, 5, 1, true}, "<e>true</e>"},
      {{T::tcLogico, 4, 5, 0, false}, "<e>false</e>"},
      {{T::tcDigitos, 1, 5, 1, QStringLiteral("01234")}, "<e>01234</e>"},
      {{T::tcTexto, 0, 5, -1, QStringLiteral("x")}, ""},
  };
  for (const Caso& c : casos) {
    const Escrito e = Escreve(c.campo);
    EXPECT_EQ(e.xml, c.xml) << c.xml;
    EXPECT_TRUE(e.alertas.isEmpty()) << c.xml << ": " << e.alertas.join('|').toStdString();
  }
}

TEST(Gerador, VerificaPresencaETamanhoNaOrdem) {
  struct Caso {
    Campo campo;
    const char* xml;
    QString alerta;  // empty: none
  };
  const QString maior = QStringLiteral("Tamanho maior que o máximo permitido");
  const QString menor = QStringLiteral("Tamanho menor que o mínimo permitido");
  const Caso casos[] = {
      {{T::tcTexto, 1, 10, 1, QStringLiteral("123456789012")}, "<e>123456789012</e>", maior + " [123456789012]"},
      {{T::tcTexto, 1, 10, 1, QStringLiteral("   ")}, "<e/>", QStringLiteral("Nenhum valor informado")},
      {{T::tcTexto, 0, 10, 1, QString()}, "<e/>", QString()},
      {{T::tcTexto, 1, 10, 0, QString()}, "", QString()},
      {{T::tcTexto, 3, 10, 1, QStringLiteral("ab")}, "<e>ab</e>", menor + " [ab]"},
      {{T::tcTexto, 3, 10, 0, QStringLiteral("ab")}, "<e>ab</e>", menor + " [ab]"},
      // The length counts the text before treatment: "São  Paulo" has ten characters.
      {{T::tcTexto, 1, 9, 1, QStringLiteral("São  Paulo")}, "<e>Sao Paulo</e>", maior + " [São  Paulo]"},
      // Decimals: the separator has its own room in both limits.
      {{T::tcDecimal2, 1, 14, 1, QStringLiteral("123456789012.34")}, "<e>123456789012.34</e>", QString()},
      {{T::tcDecimal2, 1, 14, 1, QStringLiteral("1234567890123.45")}, "<e>1234567890123.45</e>",
       maior + " [1234567890123.45]"},
      {{T::tcDecimal2, 4, 14, 1, 1.5}, "<e>01.50</e>", QString()},
      {{T::tcInteiro, 1, 2, 1, 123}, "<e>123</e>", maior + " [123]"},
      {{T::tcData, 10, 10, 1, DataZero()}, "<e/>", QStringLiteral("Nenhum valor informado")},
  };
  for (const Caso& c : casos) {
    const Escrito e = Escreve(c.campo);
    EXPECT_EQ(e.xml, c.xml) << c.xml;
    if (c.alerta.isEmpty())
      EXPECT_TRUE(e.alertas.isEmpty()) << c.xml << ": " << e.alertas.join('|').toStdString();
    else
      EXPECT_EQ(e.alertas, QStringList{Alerta(c.alerta)}) << c.xml;
  }
}

TEST(Gerador, ConteudoInvalidoEscreveZeroEAvisa) {
  struct Caso {
    Campo campo;
    const char* xml;
    QStringList alertas;
  };
  const QString invalido = Alerta(QStringLiteral("Conteúdo inválido"));
  const QString nenhum = Alerta(QStringLiteral("Nenhum valor informado"));
  const Caso casos[] = {
      {{T::tcInteiro, 1, 20, 1, QStringLiteral("abc")}, "<e>0</e>", {invalido}},
      {{T::tcInteiro, 1, 20, 1, QStringLiteral("12,5")}, "<e>0</e>", {invalido}},
      {{T::tcInteiro, 1, 30, 1, QStringLiteral("99999999999999999999")}, "<e>0</e>", {invalido}},
      {{T::tcInteiro, 1, 20, 0, QStringLiteral("abc")}, "", {invalido}},
      {{T::tcInteiro, 1, 20, 1, QStringLiteral("  ")}, "<e>0</e>", {}},
      {{T::tcInteiro, 1, 20, 1, QVariant()}, "<e>0</e>", {}},
      {{T::tcDecimal2, 1, 14, 1, QStringLiteral("abc")}, "<e>0.00</e>", {invalido}},
      {{T::tcDecimal2, 1, 14, 1, QDate(2021, 1, 1)}, "<e>0.00</e>", {invalido}},
      {{T::tcDecimal2, 1, 14, 1, QString()}, "<e>0.00</e>", {}},
      {{T::tcDigitos, 1, 5, 1, QStringLiteral("12a")}, "<e>12a</e>", {invalido}},
      {{T::tcDigitos, 1, 5, 1, QString()}, "<e/>", {invalido, nenhum}},
      {{T::tcData, 10, 10, 1, QStringLiteral("31/02/2021")}, "<e/>", {invalido, nenhum}},
      {{T::tcLogico, 4, 5, 1, QStringLiteral("talvez")}, "<e>false</e>", {invalido}},
  };
  for (const Caso& c : casos) {
    const Escrito e = Escreve(c.campo);
    EXPECT_EQ(e.xml, c.xml) << c.xml;
    EXPECT_EQ(e.alertas, c.alertas) << c.xml << ": " << e.alertas.join('|').toStdString();
  }
}

TEST(Gerador, TratamentoDoTexto) {
  struct Caso {
    QString texto;
    const char* xml;
    std::function<void(TGeradorOpcoes&)> ajusta;
  };
  const Caso casos[] = {
      {QStringLiteral("São  Paulo & Cia"), "<e>Sao Paulo &amp; Cia</e>", {}},
      {QStringLiteral("Rua 1º andar"), "<e>Rua 1 andar</e>", {}},
      {QStringLiteral("A\bB"), "<e>A B</e>", {}},
      {QStringLiteral("já &amp; <b> \"x\" 'y'"), "<e>ja &amp;amp; &lt;b&gt; &quot;x&quot; &#39;y&#39;</e>", {}},
      {QStringLiteral("um\r\ndois\rtres\nquatro"), "<e>umdoistresquatro</e>", {}},
      {QStringLiteral("um \r\n dois"), "<e>um  dois</e>", {}},
      {QStringLiteral("um\r\ndois"), "<e>um|dois</e>", [](TGeradorOpcoes& o) { o.QuebraLinha = "|"; }},
      {QStringLiteral("um\r\ndois"), "<e>um\ndois</e>", [](TGeradorOpcoes& o) { o.QuebraLinha = "\n"; }},
      {QStringLiteral("São  Paulo\x01\b"), "<e>São  Paulo</e>",
       [](TGeradorOpcoes& o) {
         o.RetirarAcentos = false;
         o.RetirarEspacos = false;
       }},
      {QStringLiteral("A\bB\x1F" "C") + QChar(0xFFFF) + QStringLiteral("€"), "<e>A B C €</e>",
       [](TGeradorOpcoes& o) { o.RetirarAcentos = false; }},
      {QStringLiteral("a\tb"), "<e>a\tb</e>", [](TGeradorOpcoes& o) { o.RetirarAcentos = false; }},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Escreve({T::tcTexto, 0, 100, 1, c.texto}, c.ajusta).xml, QString::fromUtf8(c.xml)) << c.xml;
}

TEST(Gerador, OpcoesDeFormato) {
  const auto suprime = [](TGeradorOpcoes& o) { o.SuprimirDecimais = true; };
  EXPECT_EQ(Escreve({T::tcDecimal2, 1, 3, 1, 150.0}, suprime).xml, "<e>150</e>");
  EXPECT_EQ(Escreve({T::tcDecimal2, 1, 3, 1, 150.0}, suprime).alertas, QStringList());
  EXPECT_EQ(Escreve({T::tcDecimal2, 1, 5, 1, 1.5}, suprime).xml, "<e>1.50</e>");
  EXPECT_EQ(Escreve({T::tcDecimal2, 1, 3, 1, 1.5}, suprime).alertas.size(), 1);

  EXPECT_EQ(Escreve({T::tcDecimal2, 1, 14, 1, 1.5}, [](TGeradorOpcoes& o) { o.DecimalChar = ','; }).xml,
            "<e>1,50</e>");
  EXPECT_EQ(Escreve({T::tcTexto, 0, 5, 1, QString()}, [](TGeradorOpcoes& o) { o.TagVaziaNoFormatoResumido = false; })
                .xml,
            "<e></e>");

  TGerador gerador;
  gerador.EscreveCampo(T::tcTexto, " ", " cod ", 0, 10, 1, QString(), QString(), true, QStringLiteral(" x=\"1\" "));
  gerador.EscreveCampo(T::tcTexto, "", "cod", 0, 10, 1, QStringLiteral("a&b"), QString(), false, "x=\"2\"");
  EXPECT_EQ(gerador.ArquivoFormatoXML, "<cod x=\"1\"/><cod x=\"2\">a&b</cod>");
}

TEST(Gerador, AlertaSegueOFormatoComOCaminhoDosGrupos) {
  TGerador gerador;
  gerador.Opcoes.FormatoAlerta = QStringLiteral("[%TAGNIVEL%] %ID% %TAG% %DESCRICAO% %MSG% %TAG%");
  gerador.EscreveGrupo(QStringLiteral("a"));
  gerador.AdicionaAlerta(QStringLiteral("ID1"), QStringLiteral("t"), QStringLiteral("  Descrição "),
                         QStringLiteral("valor %MSG% 100%"));
  gerador.AdicionaAlerta(QStringLiteral("ID1"), QStringLiteral("t"), QString(), QStringLiteral("   "));
  EXPECT_EQ(gerador.ListaDeAlertas, QStringList{"[<a>] ID1 t Descrição valor %MSG% 100% t"});
}

TEST(Gerador, GruposCaminhoENivel) {
  TGerador gerador;
  gerador.Opcoes.IdentarXML = true;
  gerador.EscreveGrupo(QStringLiteral("?xml version=\"1.0\" encoding=\"UTF-8\"?"), QString(), false);
  gerador.EscreveGrupo(QStringLiteral("eSocial xmlns=\"http://www.esocial.gov.br/schema/evt\""));
  gerador.EscreveGrupo(QStringLiteral("g"));
  gerador.EscreveCampo(T::tcTexto, "", "t", 1, 2, 1, QStringLiteral("x"));
  gerador.EscreveGrupo(QStringLiteral("detVerbas"));
  gerador.EscreveGrupo(QStringLiteral("infoX"));
  // Names only: neither the declaration nor the attributes of a group.
  EXPECT_EQ(gerador.CaminhoDeGrupos(), "<eSocial><g><detVerbas><infoX>");
  gerador.EscreveGrupo(QStringLiteral("/infoX"));
  gerador.EscreveGrupo(QStringLiteral("/detVerbas"));
  // Closing a det group cuts the path back to what it was before the first det.
  EXPECT_TRUE(gerador.CaminhoDeGrupos().endsWith("<g>"));
  gerador.EscreveGrupo(QStringLiteral("/g"));
  gerador.EscreveGrupo(QStringLiteral("/eSocial"));
  // A group opened with attributes closes by its name.
  EXPECT_EQ(gerador.CaminhoDeGrupos(), "");
  EXPECT_EQ(gerador.Opcoes.NivelIdentacao, 0);
  EXPECT_EQ(gerador.ArquivoFormatoXML,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt\">\r\n"
            "   <g>\r\n"
            "      <t>x</t>\r\n"
            "      <detVerbas>\r\n"
            "         <infoX>\r\n"
            "         </infoX>\r\n"
            "      </detVerbas>\r\n"
            "   </g>\r\n"
            "</eSocial>\r\n");

  // Unbalanced closings take the level below 0 without harm.
  TGerador solto;
  solto.Opcoes.IdentarXML = true;
  solto.EscreveGrupo(QStringLiteral("/a"));
  solto.EscreveCampo(T::tcTexto, "", "t", 0, 2, 1, QStringLiteral("x"));
  EXPECT_EQ(solto.ArquivoFormatoXML, "</a>\r\n<t>x</t>\r\n");
  EXPECT_EQ(solto.Opcoes.NivelIdentacao, -1);
}

TEST(Gerador, SomenteValidarEscreveSoOsGruposEGuardaOsAlertas) {
  TGerador gerador;
  gerador.Opcoes.SomenteValidar = true;
  gerador.EscreveGrupo(QStringLiteral("g"));
  gerador.EscreveCampo(T::tcTexto, "", "t", 1, 3, 1, QStringLiteral("longo demais"));
  gerador.EscreveCampo(T::tcTexto, "", "r", 1, 3, 1, QString());
  gerador.EscreveCampo(T::tcDecimal2, "", "v", 1, 14, 1, 1.0);
  gerador.AcrescentaXML(QStringLiteral("<!-- fim -->"));
  gerador.EscreveGrupo(QStringLiteral("/g"));
  EXPECT_EQ(gerador.ArquivoFormatoXML, "<g><!-- fim --></g>");
  EXPECT_EQ(gerador.ListaDeAlertas,
            (QStringList{"TAG:<g> ID:/t() - Tamanho maior que o máximo permitido [longo demais].",
                         "TAG:<g> ID:/r() - Nenhum valor informado."}));
}

TEST(Gerador, DataVaziaSoNoDiaZero) {
  EXPECT_TRUE(DataVazia(1899, 12, 30));
  EXPECT_FALSE(DataVazia(1899, 12, 31));
  EXPECT_FALSE(DataVazia(1900, 1, 1));
  EXPECT_FALSE(DataVazia(0, 0, 0));
}

}  // namespace
